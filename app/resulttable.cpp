#include "app/resulttable.h"

#include "ui_resulttable.h"

#include <QTableWidget>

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
