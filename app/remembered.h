#pragma once

#include "model/options.h"
#include "model/taskplace.h"

#include <QString>
#include <QStringList>

// What the program remembers between runs, in its own file in the
// desktop's configuration folder ($XDG_CONFIG_HOME/zedazud/zedazud.conf):
// the figures last opened or saved, the folder each file dialog was last
// left in, the kind of file last saved (a worksheet's grade with it), the
// colours chosen for the figure and the grade of the tasks chosen last.
// Nothing of the figure itself is kept. A file that
// cannot be read or is not ours is ignored and left as it is: what is
// remembered then lasts until the program ends.
class Remembered
{
public:
    static constexpr int MostRecentFigures = 8;

    enum class Dialog { OpenFigure, Save };

    explicit Remembered(const QString &file = defaultFile());

    static QString defaultFile();

    // Newest first, each an absolute path once.
    QStringList recentFigures() const { return recent_; }
    void addRecentFigure(const QString &path);
    void forgetRecentFigure(const QString &path);
    void clearRecentFigures();

    // The folder the dialog was last left in, while it is still there;
    // empty otherwise.
    QString folder(Dialog dialog) const;
    void setFolderOf(Dialog dialog, const QString &chosenFile);

    // The kind of file the save dialog chose last, by its key; empty before.
    QString saveKind() const { return saveKind_; }
    void setSaveKind(const QString &key);

    // The palette chosen last; the designed colours before.
    FigurePalette palette() const { return palette_; }
    void setPalette(FigurePalette palette);

    // The grade the tasks were last chosen for; 7–8 before.
    TaskGrade taskGrade() const { return taskGrade_; }
    void setTaskGrade(TaskGrade grade);

private:
    void load();
    void store() const;

    QString file_;
    bool writable_ = true;
    QStringList recent_;
    QString folders_[2];
    QString saveKind_;
    FigurePalette palette_ = FigurePalette::Design;
    TaskGrade taskGrade_ = TaskGrade::Grade7to8;
};
