#include "app/taskpanel.h"

#include "app/remembered.h"
#include "control/lessoncontroller.h"
#include "toolkit/application.h"

#include "ui_taskpanel.h"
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
    lesson_.chooseTaskGrade(remembered_.taskGrade());
    ui_.PAufgabe->buildOnFirstShow([this](Panel *) { buildForm(); });
    connect(ui_.BAufgaben, &QPushButton::toggled, &lesson_, &LessonController::openTasks);
    connect(&lesson_, &LessonController::tasksChanged, this, &TaskPanel::show);
    show();
}

TaskPanel::~TaskPanel() = default;

void TaskPanel::buildForm()
{
    form_ = std::make_unique<Ui::TaskForm>();
    form_->setupUi(ui_.PAufgabe);
    applyFontHeights(ui_.PAufgabe);
    for (int grade = 0; grade < TaskGradeCount; ++grade)
        form_->CBKlasse->addItem(tasksText(gradeCaption(TaskGrade(grade))));
    connect(form_->CBKlasse, &QComboBox::activated, this, [this](int index) {
        remembered_.setTaskGrade(TaskGrade(index));
        lesson_.chooseTaskGrade(TaskGrade(index));
    });
    connect(form_->BWeiter, &QPushButton::clicked, &lesson_, &LessonController::nextTask);
    connect(form_->BTipp, &QPushButton::clicked, &lesson_, &LessonController::showTaskHint);
    const auto answer = [this] { lesson_.answerTask(form_->EAntwort->text()); };
    connect(form_->BPruefen, &QPushButton::clicked, this, answer);
    connect(form_->EAntwort, &QLineEdit::returnPressed, this, answer);
}

void TaskPanel::show()
{
    const bool open = lesson_.tasks().isOpen();
    ui_.BAufgaben->setChecked(open);
    // The tasks stand where the description stood; it comes back as it was.
    for (QWidget *description : {static_cast<QWidget *>(ui_.M2), static_cast<QWidget *>(ui_.P10),
                                 static_cast<QWidget *>(ui_.P30Right)})
        description->setVisible(!open);
    ui_.PAufgabe->setVisible(open);
    if (open && ui_.P16->text() != tr("Aufgaben"))
        descriptionCaption_ = ui_.P16->text();
    ui_.P16->setText(open ? tr("Aufgaben") : descriptionCaption_);
    if (open)
        showTask();
}

void TaskPanel::showTask()
{
    const TaskSitting &tasks = lesson_.tasks();
    form_->CBKlasse->setCurrentIndex(static_cast<int>(tasks.grade()));
    form_->LAufgabe->setText(tr("Aufgabe %1 von %2:").arg(tasks.index() + 1).arg(tasks.count()) + QLatin1Char('\n')
                             + tasks.text());
    const bool asksNumber = tasks.task().asksNumber();
    form_->EAntwort->setVisible(asksNumber);
    form_->BPruefen->setVisible(asksNumber);
    if (tasks.typed().isEmpty())
        form_->EAntwort->clear();
    form_->LTipp->setText(tasks.hintShown() ? tr("Tipp: %1").arg(tasksText(tasks.task().hint)) : QString());
    form_->LGeloest->setText(tr("Gelöst: %1 von %2").arg(tasks.metCount()).arg(tasks.count()));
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
    form_->LMarke->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour));
    if (form_->LMarke->text() == sentence)
        return;
    form_->LMarke->setText(sentence);
    // A screen reader speaks the sentence as it changes.
    form_->LMarke->setAccessibleName(sentence.isEmpty() ? tr("Noch nicht gelöst") : sentence);
}
