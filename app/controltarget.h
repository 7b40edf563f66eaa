#pragma once

#include "lesson/script.h"

#include <array>

class QWidget;
class ResultTable;

// Carries out a lesson script on a control tree, finding each control by
// its design name below the root once, as the window is built (findControls:
// a control the tree lacks fails there). The root holds the help context;
// the memo M2 holds the description. The result table, when given, takes the
// writes to its grid whether it is built yet or not.
class ControlTreeTarget : public ScriptTarget
{
public:
    explicit ControlTreeTarget(QWidget *root, ResultTable *resultTable = nullptr);

    void setText(Control control, const QString &text) override;
    void setVisible(Control control, bool visible) override;
    void setHeight(Control control, int height) override;
    void setWidth(Control control, int width) override;
    void setLeft(Control control, int left) override;
    void setChecked(Control control, bool checked) override;
    void setTrackBar(Control control, int max, int min, int frequency, int position) override;
    void setCell(Control grid, int column, int row, const QString &text) override;
    void setRowCount(Control grid, int rows) override;
    void setHelpContext(int context) override;
    void clearDescription() override;
    void appendDescription(const QString &line) override;

    // Finds every control below the root; throws std::logic_error naming
    // the first the tree lacks, or one of another kind than it is used as.
    void findControls();

private:
    template<typename T = QWidget>
    T *control(Control control) const;

    QWidget *root_;
    ResultTable *resultTable_;
    std::array<QWidget *, ControlCount> controls_{};
};
