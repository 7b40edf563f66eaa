#pragma once

#include <QString>

#include <map>
#include <memory>
#include <utility>

class Panel;
class QRect;
class QTableWidget;
namespace Ui {
class ResultTable;
}

// The table SG1 in the drawing area's bottom panel P18. The panel shows only
// when "Tabelle anzeigen" is ticked, so the table and its neighbours are built
// the first time it shows; until then the lesson's writes to it are kept here
// and handed over when it is built.
class ResultTable
{
public:
    ResultTable();
    ~ResultTable();

    void setRowCount(int rows);
    void setCell(int column, int row, const QString &text);

    // The table, built into panel now if it is not yet.
    QTableWidget *table(Panel *panel);

private:
    std::unique_ptr<Ui::ResultTable> ui_;
    // What the lesson wrote before the table was built: -1 keeps the design's rows.
    int rows_ = -1;
    std::map<std::pair<int, int>, QString> cells_;
};

// Writes one cell of a built table, making its item when it has none.
void writeCell(QTableWidget *table, int column, int row, const QString &text);
