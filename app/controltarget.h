#pragma once

#include "lesson/script.h"

class QWidget;
class ResultTable;

// Carries out a lesson script on a control tree, finding each control by
// its design name below the root. The root holds the help context; the
// memo "M2" holds the description. The result table, when given, takes the
// writes to its grid whether it is built yet or not.
class ControlTreeTarget : public ScriptTarget
{
public:
    explicit ControlTreeTarget(QWidget *root, ResultTable *resultTable = nullptr);

    void setText(const QString &control, const QString &text) override;
    void setVisible(const QString &control, bool visible) override;
    void setHeight(const QString &control, int height) override;
    void setWidth(const QString &control, int width) override;
    void setLeft(const QString &control, int left) override;
    void setChecked(const QString &control, bool checked) override;
    void setTrackBar(const QString &control, int max, int min, int frequency, int position) override;
    void setCell(const QString &grid, int column, int row, const QString &text) override;
    void setRowCount(const QString &grid, int rows) override;
    void setHelpContext(int context) override;
    void clearDescription() override;
    void appendDescription(const QString &line) override;

private:
    template<typename T = QWidget>
    T *control(const QString &name) const;

    QWidget *root_;
    ResultTable *resultTable_;
};
