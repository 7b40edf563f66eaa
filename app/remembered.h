#pragma once

#include "model/options.h"
#include "model/taskplace.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QSettings;

// What the program remembers between runs, in its own file in the
// desktop's configuration folder ($XDG_CONFIG_HOME/zedazud/zedazud.conf):
// the figures last opened or saved, the folder each file dialog was last
// left in, the kind of file last saved (a worksheet's grade with it), the
// colours chosen for the figure and the grade of the tasks chosen last.
// Nothing of the figure itself is kept. Each change writes its own key
// alone, so that two windows that change different things both keep them.
// A file that cannot be read or is not ours is ignored, left as it is and
// said so: what is remembered then lasts until the program ends.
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

    // The simulation's delay and step set last; none before.
    std::optional<int> simDelay() const { return simDelay_; }
    std::optional<int> simStep() const { return simStep_; }
    void setSimDelay(int delay);
    void setSimStep(int step);

    // The grade the tasks were last chosen for; 7–8 before.
    TaskGrade taskGrade() const { return taskGrade_; }
    void setTaskGrade(TaskGrade grade);

    // A settings file that cannot be read or written is said once: to the
    // reporter when one is set, else when it is.
    void setReporter(std::function<void(const QString &)> reporter);
    QString problem() const { return problem_; }

private:
    void load();
    void store(const QString &key, const QVariant &value) const;
    void storeRecent(const std::function<QStringList(QStringList)> &change);
    void checkWritten(const QSettings &settings) const;
    void report(const QString &problem) const;

    QString file_;
    bool writable_ = true;
    QStringList recent_;
    QString folders_[2];
    QString saveKind_;
    FigurePalette palette_ = FigurePalette::Design;
    TaskGrade taskGrade_ = TaskGrade::Grade7to8;
    std::optional<int> simDelay_, simStep_;
    std::function<void(const QString &)> reporter_;
    mutable QString problem_;
    mutable bool reported_ = false;
};
