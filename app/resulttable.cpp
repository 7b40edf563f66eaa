#include "app/resulttable.h"

#include "ui_resulttable.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// Paints one cell of the table SG1 below its header row.
void SG1DrawCell(QPainter *painter, const QRect &rect, const QString &text)
{
    painter->save();
    painter->fillRect(rect, Qt::white);
    painter->setPen(Qt::black);
    painter->setClipRect(rect);
    painter->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    painter->setPen(Qt::white);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

// The header row keeps the table's own look on grey.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.row() == 0) {
            painter->fillRect(option.rect, QColor(0xF0, 0xF0, 0xF0));
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        SG1DrawCell(painter, option.rect, index.data().toString());
    }
};

} // namespace

ResultTable::ResultTable() = default;

ResultTable::~ResultTable() = default;

void ResultTable::setRowCount(int rows)
{
    if (ui_) {
        ui_->SG1->setRowCount(rows);
        return;
    }
    // As the table would: rows cut away lose their cells.
    rows_ = rows;
    std::erase_if(cells_, [rows](const auto &cell) { return cell.first.first >= rows; });
}

void ResultTable::setCell(int column, int row, const QString &text)
{
    if (ui_)
        writeCell(ui_->SG1, column, row, text);
    else
        cells_[{row, column}] = text;
}

QTableWidget *ResultTable::table(Panel *panel)
{
    if (!ui_) {
        ui_ = std::make_unique<Ui::ResultTable>();
        ui_->setupUi(panel);
        // The design file sets the row count before the row height; rows
        // made again take the height.
        const int rows = rows_ >= 0 ? rows_ : ui_->SG1->rowCount();
        ui_->SG1->setRowCount(0);
        ui_->SG1->setRowCount(rows);
        for (const auto &[place, text] : cells_)
            writeCell(ui_->SG1, place.second, place.first, text);
        cells_.clear();
        ui_->SG1->setItemDelegate(new CellDelegate(ui_->SG1));
    }
    return ui_->SG1;
}

void writeCell(QTableWidget *table, int column, int row, const QString &text)
{
    // A cell outside the table is not there to write.
    if (row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return;
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setText(text);
}
