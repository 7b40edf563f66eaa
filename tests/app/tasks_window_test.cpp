// The tasks in the real window: opened in place of the description, met
// by dragging and by typing, kept in a figure's file, and never drawn into
// the figure. The numbers expected are worked out here from the handles.

#include "window_fixture.h"

#include "app/figurefiles.h"
#include "interact/figurefile.h"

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
    QString mark() const { return control<QLabel>("LMarke")->text(); }
    QString task() const { return control<QLabel>("LAufgabe")->text(); }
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
    // A number the task's text gives, after its name: "AF = 91 mm".
    double given(const char *name) const
    {
        const QRegularExpression number(QString::fromLatin1(name) + QStringLiteral(" = ([0-9]+(?:,[0-9]+)?) "));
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
    EXPECT_TRUE(mark().startsWith(QStringLiteral("✓ Richtig: AC und BC sind gleich lang."))) << mark().toStdString();
    EXPECT_EQ(control<QLabel>("LMarke")->accessibleName(), mark());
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
    // The figure moves under the answer: the numbers given follow, the mark goes.
    dragFTo(state().F().x() + 40);
    EXPECT_EQ(given("AF"), af + 20);
    EXPECT_FALSE(mark().startsWith(QStringLiteral("✓")));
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
                                     "AC = 145 mm und BC = 180,2 mm, in cm²."));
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
