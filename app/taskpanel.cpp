#include "app/taskpanel.h"

#include "numtext/numtext.h"

#include "app/remembered.h"
#include "control/lessoncontroller.h"
#include "toolkit/application.h"
#include "toolkit/closedlist.h"

#include "ui_taskpanel.h"
#include "ui_tfinter.h"

#include <QCoreApplication>

namespace {

QString tasksText(const char *source)
{
    return QCoreApplication::translate("Tasks", source);
}

// A list showing these items with one of them current (none: -1); the
// items are set anew only when they changed, so that an open list stays.
void showItems(QComboBox *list, const QStringList &items, int current)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    if (shown != items) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentIndex(current);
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
    offerListsOnlyWhenOpen(ui_.PAufgabe);
    shareColumnWidth(form_->WAufgabe);
    for (int grade = 0; grade < TaskGradeCount; ++grade)
        form_->CBKlasse->addItem(tasksText(gradeCaption(TaskGrade(grade))));
    connect(form_->CBKlasse, &QComboBox::activated, this, [this](int index) {
        remembered_.setTaskGrade(TaskGrade(index));
        lesson_.chooseTaskGrade(TaskGrade(index));
    });
    connect(form_->CBAufgabe, &QComboBox::activated, &lesson_, &LessonController::goToTask);
    connect(form_->BWeiter, &QPushButton::clicked, &lesson_, &LessonController::nextTask);
    connect(form_->BZurueck, &QPushButton::clicked, &lesson_, &LessonController::previousTask);
    connect(form_->BTipp, &QPushButton::clicked, &lesson_, &LessonController::showTaskHint);
    connect(form_->BNeueZahlen, &QPushButton::clicked, &lesson_, &LessonController::renewTaskNumbers);
    connect(form_->BVonVorn, &QPushButton::clicked, &lesson_, &LessonController::beginTasksAgain);
    const auto answer = [this] { lesson_.answerTask(form_->EAntwort->text()); };
    connect(form_->BPruefen, &QPushButton::clicked, this, answer);
    connect(form_->EAntwort, &QLineEdit::returnPressed, this, answer);
    connect(form_->CBWahl, &QComboBox::activated, &lesson_, &LessonController::chooseTaskAnswer);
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
    // The list above says which task of how many it is; a screen reader
    // hears it with the text.
    form_->LAufgabe->setText(tasks.text());
    form_->LAufgabe->setAccessibleName(
        tr("Aufgabe %1 von %2").arg(tasks.index() + 1).arg(tasks.count()) + QStringLiteral(": ") + tasks.text());
    const bool asksNumber = tasks.task().asksNumber();
    form_->EAntwort->setVisible(asksNumber);
    form_->BPruefen->setVisible(asksNumber);
    form_->BNeueZahlen->setVisible(tasks.task().given[0].value != nullptr);
    if (form_->EAntwort->text() != tasks.typed())
        form_->EAntwort->setText(tasks.typed());
    showChoices();
    form_->LTipp->setText(tasks.hintShown() ? tr("Tipp: %1").arg(withUnitsKept(tasksText(tasks.task().hint))) : QString());
    form_->BZurueck->setEnabled(tasks.index() > 0);
    form_->BWeiter->setEnabled(tasks.index() + 1 < tasks.count());
    form_->LGeloest->setText(tr("Gelöst: %1 von %2").arg(tasks.metCount()).arg(tasks.count()));
    showList();
    showMark();
}

// The grade's tasks to go to, each with a tick once met.
void TaskPanel::showList()
{
    const TaskSitting &tasks = lesson_.tasks();
    QStringList items;
    for (int i = 0; i < tasks.count(); ++i)
        items << (tasks.wasMet(i) ? QStringLiteral("✓ ") : QString())
                     + tr("Aufgabe %1 von %2").arg(i + 1).arg(tasks.count());
    showItems(form_->CBAufgabe, items, tasks.index());
}

// A question's answers to choose from, the one chosen shown; none chosen,
// the list asks for one.
void TaskPanel::showChoices()
{
    const Task &task = lesson_.tasks().task();
    form_->CBWahl->setVisible(task.asksChoice());
    QStringList choices;
    for (int i = 0; i < task.choiceCount(); ++i)
        choices << tasksText(task.choices[i]);
    showItems(form_->CBWahl, choices, lesson_.tasks().chosen());
}

// The mark a class sees from the back of the room: a tick and the sentence
// while the task is met, the reason a number typed is not right, or nothing.
void TaskPanel::showMark()
{
    const TaskSitting &tasks = lesson_.tasks();
    QString sentence;
    QString colour = QStringLiteral("#a00000");
    if (tasks.met()) {
        sentence = QStringLiteral("✓ ") + tasks.sentence();
        colour = QStringLiteral("#006400");
    } else {
        sentence = tasks.reason();
    }
    form_->LMarke->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour));
    if (form_->LMarke->text() == sentence)
        return;
    form_->LMarke->setText(sentence);
    if (!sentence.isEmpty())
        form_->SAufgabe->ensureWidgetVisible(form_->LMarke);
    // A screen reader speaks the sentence as it changes.
    form_->LMarke->setAccessibleName(sentence.isEmpty() ? tr("Noch nicht gelöst") : sentence);
}
