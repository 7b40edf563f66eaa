#include "app/taskpanel.h"

#include "app/remembered.h"
#include "control/lessoncontroller.h"

#include "ui_tfinter.h"

#include <QCoreApplication>

namespace {

QString tasksText(const char *source)
{
    return QCoreApplication::translate("Tasks", source);
}

} // namespace

TaskPanel::TaskPanel(Ui::TFInter &ui, LessonController &lesson, Remembered &remembered)
    : QObject(ui.PAufgabe)
    , ui_(ui)
    , lesson_(lesson)
    , remembered_(remembered)
    , descriptionCaption_(ui.P16->text())
{
    for (int grade = 0; grade < TaskGradeCount; ++grade)
        ui_.CBKlasse->addItem(tasksText(gradeCaption(TaskGrade(grade))));
    lesson_.chooseTaskGrade(remembered_.taskGrade());
    connectControls();
    show();
}

void TaskPanel::connectControls()
{
    connect(ui_.BAufgaben, &QPushButton::toggled, &lesson_, &LessonController::openTasks);
    connect(ui_.CBKlasse, &QComboBox::activated, this, [this](int index) {
        remembered_.setTaskGrade(TaskGrade(index));
        lesson_.chooseTaskGrade(TaskGrade(index));
    });
    connect(ui_.BWeiter, &QPushButton::clicked, &lesson_, &LessonController::nextTask);
    connect(ui_.BTipp, &QPushButton::clicked, &lesson_, &LessonController::showTaskHint);
    const auto answer = [this] { lesson_.answerTask(ui_.EAntwort->text()); };
    connect(ui_.BPruefen, &QPushButton::clicked, this, answer);
    connect(ui_.EAntwort, &QLineEdit::returnPressed, this, answer);
    connect(&lesson_, &LessonController::tasksChanged, this, &TaskPanel::show);
}

void TaskPanel::show()
{
    const TaskSitting &tasks = lesson_.tasks();
    const bool open = tasks.isOpen();
    ui_.BAufgaben->setChecked(open);
    // The tasks stand where the description stood; it comes back as it was.
    for (QWidget *description : {static_cast<QWidget *>(ui_.M2), static_cast<QWidget *>(ui_.P10),
                                 static_cast<QWidget *>(ui_.P30Right)})
        description->setVisible(!open);
    ui_.PAufgabe->setVisible(open);
    if (open && ui_.P16->text() != tr("Aufgaben"))
        descriptionCaption_ = ui_.P16->text();
    ui_.P16->setText(open ? tr("Aufgaben") : descriptionCaption_);
    ui_.CBKlasse->setCurrentIndex(static_cast<int>(tasks.grade()));
    if (!open)
        return;
    ui_.LAufgabe->setText(tr("Aufgabe %1 von %2:").arg(tasks.index() + 1).arg(tasks.count()) + QLatin1Char('\n')
                          + tasks.text());
    const bool asksNumber = tasks.task().asksNumber();
    ui_.EAntwort->setVisible(asksNumber);
    ui_.BPruefen->setVisible(asksNumber);
    if (tasks.typed().isEmpty())
        ui_.EAntwort->clear();
    ui_.LTipp->setText(tasks.hintShown() ? tr("Tipp: %1").arg(tasksText(tasks.task().hint)) : QString());
    ui_.LGeloest->setText(tr("Gelöst: %1 von %2").arg(tasks.metCount()).arg(tasks.count()));
    showMark();
}

// The mark a class sees from the back of the room: a tick and the sentence
// while the task is met, the reason a number typed is not right, or nothing.
void TaskPanel::showMark()
{
    const TaskSitting &tasks = lesson_.tasks();
    QString sentence;
    QString colour = QStringLiteral("#a00000");
    if (tasks.met()) {
        sentence = QStringLiteral("✓ ") + tasksText(tasks.task().done);
        colour = QStringLiteral("#006400");
    } else {
        sentence = answerReason(tasks.answer(), tasks.typed());
    }
    ui_.LMarke->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour));
    if (ui_.LMarke->text() == sentence)
        return;
    ui_.LMarke->setText(sentence);
    // A screen reader speaks the sentence as it changes.
    ui_.LMarke->setAccessibleName(sentence.isEmpty() ? tr("Noch nicht gelöst") : sentence);
}
