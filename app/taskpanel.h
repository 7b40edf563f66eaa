#pragma once

#include <QObject>
#include <QString>

#include <memory>

class LessonController;
class Remembered;
namespace Ui {
class TFInter;
class TaskForm;
}

// The window's tasks: the button that opens them in place of the
// description, and the panel that shows the task, its hint, the number a
// pupil types, the mark while it is met and the count of tasks met. It
// only shows what the lesson's sitting says; the grade chosen last is
// remembered for the next run. The panel's controls are built the first
// time the tasks open.
class TaskPanel : public QObject
{
    Q_OBJECT

public:
    TaskPanel(Ui::TFInter &ui, LessonController &lesson, Remembered &remembered);
    ~TaskPanel() override;

private:
    void buildForm();
    void show();
    void showTask();
    void showList();
    void showChoices();
    void showMark();

    Ui::TFInter &ui_;
    LessonController &lesson_;
    Remembered &remembered_;
    std::unique_ptr<Ui::TaskForm> form_;
    QString descriptionCaption_; // the description's own caption, back when the tasks close
};
