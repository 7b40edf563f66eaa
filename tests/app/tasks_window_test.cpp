// The tasks in the real window: opened in place of the description, met
// by dragging and by typing, kept in a figure's file, and never drawn into
// the figure. The numbers expected are worked out here from the handles.

#include "window_fixture.h"

#include "app/figurefiles.h"
#include "interact/figurefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

class Tasks : public WindowTest
{
protected:
    const LessonState &state() const { return window->lesson().state(); }
    // As read: the no-break spaces that keep numbers with their units as spaces.
    QString mark() const { return control<QLabel>("LMarke")->text().replace(QChar(0x00A0), QLatin1Char(' ')); }
    // The task as the pupil reads it: the list's heading (without its tick)
    // over the task's text.
    QString task() const
    {
        const QString heading = control<QComboBox>("CBAufgabe")->currentText().remove(QStringLiteral("✓ "));
        return heading + QStringLiteral(":\n") + control<QLabel>("LAufgabe")->text();
    }
    QString solved() const { return control<QLabel>("LGeloest")->text(); }

    void openTasks(int grade)
    {
        control<QPushButton>("BAufgaben")->click();
        auto *grades = control<QComboBox>("CBKlasse");
        grades->setCurrentIndex(grade);
        emit grades->activated(grade);
    }
    void next(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            control<QPushButton>("BWeiter")->click();
    }
    // Drags F with the mouse to x (view pixels, unshifted).
    void dragFTo(int x)
    {
        auto *box = control<PaintBox>("PaintBox1");
        const QPoint shift(state().ShiftX, 0);
        QTest::mousePress(box, Qt::LeftButton, {}, state().F() + shift);
        QTest::mouseMove(box, QPoint(x, state().F().y()) + shift);
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(x, state().F().y()) + shift);
    }
    void type(const QString &answer)
    {
        auto *edit = control<QLineEdit>("EAntwort");
        edit->setText(answer);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // A number the task's text gives, after its name: "AF = 91 mm", the
    // number kept with its unit by a no-break space, so that no line of
    // the panel breaks between them.
    double given(const char *name) const
    {
        const QRegularExpression number(QString::fromLatin1(name) + QStringLiteral(" = ([0-9]+(?:,[0-9]+)?)\u00a0mm"));
        const QString found = number.match(task()).captured(1);
        EXPECT_FALSE(found.isEmpty()) << name << " in " << task().toStdString();
        return QString(found).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
};

TEST_F(Tasks, TheTasksStandWhereTheDescriptionStoodAndLeaveItAsItWas)
{
    auto *memo = control<QPlainTextEdit>("M2");
    const QString description = memo->toPlainText();
    const QString caption = control<QLabel>("P16")->text();
    openTasks(0);
    EXPECT_FALSE(memo->isVisibleTo(window.get()));
    EXPECT_TRUE(control("PAufgabe")->isVisibleTo(window.get()));
    EXPECT_EQ(control<QLabel>("P16")->text(), QStringLiteral("Aufgaben"));
    EXPECT_EQ(task(), QStringLiteral("Aufgabe 1 von 8:\nVerschiebe F so, dass α = 30° ist."));
    EXPECT_EQ(solved(), QStringLiteral("Gelöst: 0 von 8"));
    EXPECT_FALSE(control("EAntwort")->isVisibleTo(window.get())) << "this task asks for no number";
    EXPECT_TRUE(control<QLabel>("LTipp")->text().isEmpty());
    control<QPushButton>("BTipp")->click();
    EXPECT_TRUE(control<QLabel>("LTipp")->text().startsWith(QStringLiteral("Tipp: Je näher F an B")));

    control<QPushButton>("BAufgaben")->click();
    EXPECT_TRUE(memo->isVisibleTo(window.get()));
    EXPECT_FALSE(control("PAufgabe")->isVisibleTo(window.get()));
    EXPECT_EQ(memo->toPlainText(), description);
    EXPECT_EQ(control<QLabel>("P16")->text(), caption);
}

TEST_F(Tasks, DraggingFToTheMiddleMeetsTheIsoscelesTaskAndDraggingAwayMissesIt)
{
    openTasks(0);
    next();
    ASSERT_TRUE(task().endsWith(QStringLiteral("Mache das Dreieck gleichschenklig.")));
    const QImage before = window->shownPicture();
    const int middle = (state().A().x() + state().B().x()) / 2;
    dragFTo(middle);
    // The sentence quotes the legs as the result lines show them: C on the
    // circle of radius AB div 2 above F, CF² = AF · FB there. The start
    // figure's AB is odd, so the legs differ, and the sentence says that
    // the pixels allow no nearer place.
    const int ab = state().B().x() - state().A().x(), af = state().F().x() - state().A().x();
    const double h = std::sqrt(double(af) * (ab / 2 * 2 - af));
    const auto legText = [](double pixels) {
        return QString::number(std::round(pixels / 2 * 10) / 10).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    const QString ac = legText(std::hypot(h, af)), bc = legText(std::hypot(h, ab - af));
    EXPECT_TRUE(mark().startsWith(QStringLiteral("✓ Richtig: AC = %1 mm und BC = %2 mm.").arg(ac, bc)))
        << mark().toStdString();
    EXPECT_EQ(mark().contains(QStringLiteral("So nah, wie es die Pixel erlauben.")), ac != bc);
    EXPECT_EQ(control<QLabel>("LMarke")->accessibleName(), control<QLabel>("LMarke")->text());
    EXPECT_EQ(solved(), QStringLiteral("Gelöst: 1 von 8"));
    dragFTo(middle + 30);
    EXPECT_TRUE(mark().isEmpty());
    EXPECT_EQ(solved(), QStringLiteral("Gelöst: 1 von 8")) << "met once in this sitting";
    // Undo goes back to the figure that met it.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(mark().isEmpty());
    // A fresh start keeps the task.
    control<QPushButton>("NeuBeginnen")->click();
    EXPECT_TRUE(task().endsWith(QStringLiteral("Mache das Dreieck gleichschenklig.")));
    EXPECT_EQ(window->shownPicture(), before) << "the tasks draw nothing into the figure";
}

// CF² = AF · FB, from the numbers the task gives.
TEST_F(Tasks, TheHeightTypedIsCheckedAgainstTheFigureShown)
{
    openTasks(1);
    next(2);
    ASSERT_TRUE(control("EAntwort")->isVisibleTo(window.get()));
    const double af = given("AF"), fb = given("FB");
    EXPECT_EQ(af, (state().F().x() - state().A().x()) / 2.0);
    const double cf = std::sqrt(af * fb);
    type(QString::number(af * fb, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    EXPECT_EQ(mark(), QStringLiteral("Das ist AF · FB, also CF². Ziehe noch die Wurzel daraus."));
    type(QString::number(cf + 3, 'f', 1));
    EXPECT_TRUE(mark().endsWith(QStringLiteral("ist zu groß. Rechne noch einmal nach."))) << mark().toStdString();
    type(QString::number(cf, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    EXPECT_TRUE(mark().startsWith(QStringLiteral("✓ Richtig"))) << mark().toStdString();
    // The figure moves under the answer: the task's numbers and the verdict
    // stay; new numbers come only when the pupil asks for them.
    dragFTo(state().F().x() + 40);
    EXPECT_EQ(given("AF"), af);
    EXPECT_TRUE(mark().startsWith(QStringLiteral("✓ Richtig"))) << mark().toStdString();
    control<QPushButton>("BNeueZahlen")->click();
    EXPECT_EQ(given("AF"), af + 20);
    EXPECT_FALSE(mark().startsWith(QStringLiteral("✓")));
    EXPECT_EQ(solved(), QStringLiteral("Gelöst: 0 von 8")) << "the answer as it now stands is wrong";
}

// A question is answered by choosing; a teacher goes back, jumps through
// the list, sees the ticks and begins the count again.
TEST_F(Tasks, AQuestionIsAnsweredByChoosingAndTheListMarksWhatIsMet)
{
    openTasks(2);
    next();
    ASSERT_TRUE(task().contains(QStringLiteral("Schiebe F auf den Mittelpunkt M.")));
    QTest::mouseClick(control<QCheckBox>("CB4"), Qt::LeftButton);
    dragFTo((state().A().x() + state().B().x()) / 2);
    auto *choices = control<QComboBox>("CBWahl");
    ASSERT_TRUE(choices->isVisibleTo(window.get()));
    EXPECT_EQ(choices->currentIndex(), -1) << "nothing chosen yet";
    EXPECT_TRUE(mark().isEmpty()) << "not met before it is answered: " << mark().toStdString();
    const auto choose = [&](int index) {
        choices->setCurrentIndex(index);
        emit choices->activated(index);
    };
    choose(1);
    EXPECT_EQ(mark(), QStringLiteral("Das stimmt nicht. Sieh dir die Figur noch einmal an."));
    choose(0);
    EXPECT_TRUE(mark().startsWith(QStringLiteral("✓ Richtig: Liegt F auf M"))) << mark().toStdString();
    auto *list = control<QComboBox>("CBAufgabe");
    EXPECT_EQ(list->itemText(1), QStringLiteral("✓ Aufgabe 2 von 8"));
    EXPECT_EQ(list->itemText(0), QStringLiteral("Aufgabe 1 von 8"));
    EXPECT_EQ(control<QLabel>("LAufgabe")->accessibleName(), QStringLiteral("Aufgabe 2 von 8: ") + control<QLabel>("LAufgabe")->text());
    control<QPushButton>("BZurueck")->click();
    EXPECT_TRUE(task().startsWith(QStringLiteral("Aufgabe 1 von 8:")));
    EXPECT_FALSE(control<QPushButton>("BZurueck")->isEnabled());
    list->setCurrentIndex(1);
    emit list->activated(1);
    EXPECT_EQ(choices->currentIndex(), 0) << "the answer is kept";
    control<QPushButton>("BVonVorn")->click();
    EXPECT_EQ(solved(), QStringLiteral("Gelöst: 0 von 8"));
    EXPECT_EQ(choices->currentIndex(), -1);
}

TEST_F(Tasks, AFigureFileOpensOnItsTaskAndTheGradeIsRemembered)
{
    openTasks(2);
    next();
    const FigureFile kept = window->lesson().figureFile();
    ASSERT_TRUE(kept.task);
    EXPECT_EQ(kept.task->grade, TaskGrade::Grade9to10);
    EXPECT_EQ(kept.task->index, 1);
    const auto read = readFigureText(figureText(kept));
    ASSERT_TRUE(std::holds_alternative<FigureFile>(read));
    EXPECT_EQ(std::get<FigureFile>(read), kept);

    window = std::make_unique<TFInter>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(control("PAufgabe")->isVisibleTo(window.get())) << "the window opens on the description";
    EXPECT_EQ(window->findChild<QComboBox *>(QStringLiteral("CBKlasse")), nullptr) << "built when first opened";
    control<QPushButton>("BAufgaben")->click();
    EXPECT_EQ(control<QComboBox>("CBKlasse")->currentIndex(), 2) << "the grade chosen last";
    EXPECT_EQ(task(), QStringLiteral("Aufgabe 1 von 8:\nZeige mit den Möndchen, dass ihre Summe so groß ist wie das "
                                     "Dreieck: Schalte „Möndchen“ ein und berechne den Flächeninhalt des Dreiecks aus "
                                     "AC = 145\u00a0mm und BC = 180,2\u00a0mm, in cm²."));
    control<QPushButton>("BAufgaben")->click();
    window->lesson().openFigure(std::get<FigureFile>(read));
    EXPECT_TRUE(control("PAufgabe")->isVisibleTo(window.get()));
    EXPECT_TRUE(task().startsWith(QStringLiteral("Aufgabe 2 von 8:\nSchiebe F auf den Mittelpunkt M.")));
}

// Saved while the tasks are open, a figure keeps them and a worksheet
// carries them; saved after they are closed, neither does.
TEST_F(Tasks, WhatIsSavedWhileTheTasksAreOpenCarriesThem)
{
    QTemporaryDir folder;
    const auto sheetText = [&](const QString &name) {
        const QString pdf = folder.filePath(name);
        EXPECT_TRUE(bool(window->exportWorksheet(pdf, 7, 3)));
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const auto keptTask = [&](const QString &name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(bool(window->exports().writeFigure(path)));
        const auto read = readFigureFile(path);
        return std::holds_alternative<FigureFile>(read) ? std::get<FigureFile>(read).task : std::nullopt;
    };
    openTasks(1);
    next(3);
    EXPECT_TRUE(sheetText(QStringLiteral("open.pdf")).contains(QStringLiteral("Aufgaben am Computer")));
    const std::optional<TaskPlace> kept = keptTask(QStringLiteral("open.zedazud"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->grade, TaskGrade::Grade8to9);
    EXPECT_EQ(kept->index, 3);
    control<QPushButton>("BAufgaben")->click();
    EXPECT_FALSE(sheetText(QStringLiteral("closed.pdf")).contains(QStringLiteral("Aufgaben am Computer")));
    EXPECT_FALSE(keptTask(QStringLiteral("closed.zedazud")));
}

} // namespace
