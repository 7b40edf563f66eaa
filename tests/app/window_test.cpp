#include "window_fixture.h"

#include "app/controltarget.h"
#include "app/resulttable.h"
#include "toolkit/panel.h"

#include "model/view.h"
#include "render/picture.h"
#include "toolkit/colors.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>

namespace {

const QStringList Description = {
    "Satz des Thales und Möndchen des Hippokrates",
    " ",
    "Der Winkel über dem Durchmesser eines Kreises ist ein Rechter.",
    "Die Summe der Flächeninhalte der beiden Möndchen über den Katheten ist gleich dem Flächeninhalt des "
    "rechtwinkligen Dreiecks.",
    " ",
    "Größe des Durchmessers AB durch Verschieben der Punkte A, B einstellen.",
    "Lage des Punktes F durch linken Mausklick und Mausbewegung verändern.",
};

QStringList memoLines(QPlainTextEdit *memo)
{
    return memo->toPlainText().split('\n');
}

// Maximises the window and waits until the drawing area took the new size.
void maximise(TFInter &window)
{
    const QSize before = window.findChild<QWidget *>("P12")->size();
    window.showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<QWidget *>("P12")->size() != before; }));
}

void restore(TFInter &window)
{
    window.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<QWidget *>("P12")->size() == QSize(826, 661); }));
}

TEST_F(WindowTest, StartsWithLessonThirtyFive)
{
    // As the title bar shows it: the mark of changes stands for none yet.
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle().remove(QStringLiteral("[*]")), "Zirkelwerk: Satz des Thales");
    EXPECT_EQ(window->size(), QSize(1001, 690));
    EXPECT_EQ(window->helpContext(), 314);
    EXPECT_EQ(window->lesson().state().LessonNo, 35);
    // The description ends where the next block of the script begins.
    EXPECT_FALSE(control<QPlainTextEdit>("M2")->toPlainText().contains("Koordinatenachsen"));
    EXPECT_EQ(window->lesson().state().AppliedBlock, "35");
    EXPECT_EQ(window->lesson().state().SimStep, 1);
    EXPECT_FALSE(window->lesson().state().Updating);
    EXPECT_EQ(window->lesson().topics(), QStringList({"Satz des Thales und Möndchen des Hippokrates"}));

    auto *title = control<QLabel>("P14");
    EXPECT_EQ(title->text(), "Satz des Thales und Möndchen des Hippokrates");
    EXPECT_TRUE(title->font().bold());
    EXPECT_TRUE(title->font().italic());
    EXPECT_EQ(title->font().pixelSize(), 16);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(clNavy));
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);

    EXPECT_EQ(control<QPushButton>("D2")->text(), "Simulation");
    EXPECT_EQ(control<QSpinBox>("Rx1")->value(), 1);
    EXPECT_EQ(control<QSpinBox>("rx2")->value(), 1);
    EXPECT_EQ(memoLines(control<QPlainTextEdit>("M2")), Description);
}

// A script that ends inside its block stops the reset, not the window: the
// message is told once, the picture is painted and the handlers work on.
TEST_F(WindowTest, AResetWhoseScriptEndsTooSoonIsToldAndTheWindowGoesOn)
{
    editState([](LessonState &s) {
        s.LessonScript = {"[", "Thema", "[35", "1", "#5", "Inkreis"};
        s.AppliedBlock.clear();
    });
    window->Neuwert();
    EXPECT_EQ(errors, QStringList({"List index out of bounds (6)"}));
    EXPECT_FALSE(window->lesson().state().Updating);
    EXPECT_EQ(pixel(5, 5), clWhite & 0xFFFFFF);
    control<QCheckBox>("CB3")->setChecked(!control<QCheckBox>("CB3")->isChecked());
    EXPECT_EQ(errors.size(), 1);
}

// The lesson script captions the six boxes; the command line's --show and
// the screen reader name them by the same words.
TEST_F(WindowTest, TheBoxesCarryTheCaptionsTheirNamesElsewhereUse)
{
    const char *const expected[] = {"Inkreis", "Außenkreise", "Innenkreise", "Möndchen", "Innenwinkel", "Ergebnisse"};
    for (int box = 0; box < TickBoxCount; ++box) {
        const QString name = QStringLiteral("CB%1").arg(box + 1);
        EXPECT_EQ(control<QCheckBox>(name.toLatin1().constData())->text(), QString::fromUtf8(expected[box])) << box;
        EXPECT_STREQ(figurePart(box).caption, expected[box]);
    }
    // The script ticks at the start what the parts' table says.
    for (const FigurePart &part : FigureParts)
        EXPECT_EQ(control<QCheckBox>(part.control)->isChecked(), part.startTicked) << part.control;
    EXPECT_EQ(control<QCheckBox>("CBSpur")->text(), QString::fromUtf8(TraceCaption));
    EXPECT_EQ(control<QCheckBox>("CBFrei")->text(), QString::fromUtf8(FreeCaption));
}

TEST_F(WindowTest, ColumnShowsOnlyTheLessonsGroups)
{
    for (const char *name :
         {"P22", "P28", "P19", "PApex", "PFarben", "P30", "PAufgaben", "PBeweise", "P14", "P12", "PaintBox1", "S14"})
        EXPECT_TRUE(control(name)->isVisibleTo(window.get())) << name;
    for (const char *name : {"P23", "P24", "P21", "P20", "P25", "P15", "P27", "P13", "P29", "P9", "P18", "ListBox1",
                             "SpeedButton1", "S10", "S16"})
        EXPECT_FALSE(control(name)->isVisibleTo(window.get())) << name;

    // Hidden panels take no room: spacer, simulation, check boxes, the two
    // boxes of C, the colours, the description, and at the foot "Aufgaben",
    // "Beweis" and "Neu beginnen".
    EXPECT_EQ(control("P28")->geometry(), QRect(0, 8, 175, 80));
    EXPECT_EQ(control("P19")->geometry(), QRect(0, 88, 175, 116));
    EXPECT_EQ(control("PApex")->geometry(), QRect(0, 204, 175, 20));
    EXPECT_EQ(control("PFarben")->geometry(), QRect(0, 224, 175, 20));
    EXPECT_EQ(control("P30")->geometry(), QRect(0, 244, 175, 661 - 244 - 30 - 30 - 34));
    EXPECT_EQ(control("PAufgaben")->geometry(), QRect(0, 661 - 34 - 30 - 30, 175, 30));
    EXPECT_EQ(control("PBeweise")->geometry(), QRect(0, 661 - 34 - 30, 175, 30));
    EXPECT_EQ(control("PNeu")->geometry(), QRect(0, 661 - 34, 175, 34));
    EXPECT_EQ(control("PaintBox1")->size(), QSize(826, 661));
    EXPECT_EQ(control("S14")->x(), 1001); // beyond the bar at the design width
}

TEST_F(WindowTest, CheckBoxesCarryTheScriptsCaptionsAndTicks)
{
    const char *captions[] = {"Inkreis", "Außenkreise", "Innenkreise", "Möndchen", "Innenwinkel", "Ergebnisse"};
    for (int i = 0; i < 6; ++i) {
        auto *box = control<QCheckBox>(QString("CB%1").arg(i + 1).toLatin1().constData());
        EXPECT_EQ(box->text(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(box->isChecked(), i >= 4) << captions[i];
        EXPECT_TRUE(box->isVisibleTo(window.get()));
    }
}

// The description is read, not edited or dragged: a quick drag across it
// selects nothing, so there is nothing a drag could carry off.
TEST_F(WindowTest, AQuickDragAcrossTheDescriptionSelectsNothing)
{
    auto *memo = control<QPlainTextEdit>("M2");
    ASSERT_FALSE(memo->toPlainText().isEmpty());
    QWidget *text = memo->viewport();
    QTest::mousePress(text, Qt::LeftButton, {}, QPoint(4, 6));
    QTest::mouseMove(text, QPoint(text->width() - 4, text->height() / 2));
    QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(text->width() - 4, text->height() / 2));
    EXPECT_FALSE(memo->textCursor().hasSelection());
}

TEST_F(WindowTest, VerdanaResolvesToDejaVuSans)
{
    const QFontInfo info(control("CB1")->font());
    EXPECT_EQ(info.family(), "DejaVu Sans");
    EXPECT_EQ(info.pixelSize(), 12);
    EXPECT_EQ(QFontInfo(control("L6")->font()).pixelSize(), 11);
}

TEST_F(WindowTest, DrawingAreaStartsWhite)
{
    EXPECT_EQ(window->shownPicture().size(), QSize(826, 661));
    EXPECT_EQ(pixel(2, 2), clWhite & 0xFFFFFF);
    EXPECT_EQ(pixel(825, 660), clWhite & 0xFFFFFF);
    const QImage shown = control<PaintBox>("PaintBox1")->grab().toImage();
    EXPECT_EQ(shown.pixel(825, 400) & 0xFFFFFF, clWhite & 0xFFFFFF);
}

TEST_F(WindowTest, ResizeResetsButAppliesTheBlockOnlyOnce)
{
    editState([](LessonState &s) { s.F().setX(400); });
    control<QCheckBox>("CB1")->setChecked(true);
    control<QCheckBox>("CB6")->setChecked(false);
    window->S2C();

    maximise(*window);
    const QSize box = control<PaintBox>("PaintBox1")->size();
    LessonState expected;
    placeStartHandles(expected, box);
    EXPECT_EQ(window->lesson().state().F(), expected.F());
    EXPECT_EQ(window->shownPicture().size(), control("P12")->size());
    EXPECT_FALSE(window->lesson().state().SimRunning);
    EXPECT_EQ(control<QPushButton>("D2")->text(), "Simulation");
    EXPECT_TRUE(control<QCheckBox>("CB1")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("CB6")->isChecked());
    EXPECT_EQ(window->lesson().state().ScriptCursor, 4); // behind the mask line: the block was not applied again
    EXPECT_EQ(memoLines(control<QPlainTextEdit>("M2")), Description);

    restore(*window);
    EXPECT_EQ(window->lesson().state().F(), QPoint(281, 512));
    EXPECT_EQ(window->lesson().state().HandlePoints[0], QPoint(331, 331));
    EXPECT_EQ(window->lesson().state().ShiftX, 50);
}

// F11 is the projector view: the drawing area takes the screen but for the
// title panel and the control column, and the pupil's figure stays, scaled
// to it; F11 or Esc bring back the design size and the figure to the pixel.
TEST_F(WindowTest, FullScreenViewKeepsTheFigureScaledAndBringsItBack)
{
    PaintBox *box = control<PaintBox>("PaintBox1");
    control<QCheckBox>("CB4")->setChecked(true);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier); // F at 291
    const QImage before = window->shownPicture().copy();
    for (Qt::Key leaveKey : {Qt::Key_F11, Qt::Key_Escape}) {
        QTest::keyClick(box, Qt::Key_Escape); // nothing while not full screen
        EXPECT_FALSE(window->isFullScreen());
        QTest::keyClick(box, Qt::Key_F11);
        const QSize screen = window->screen()->geometry().size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isFullScreen() && window->size() == screen; }));
        EXPECT_EQ(control("P12")->size(), screen - QSize(1001 - 826, 690 - 661));
        // The design's 400 units span the drawing area's smaller side: 661
        // pixels then, the full screen's now; F stays at its place of them.
        const double grown = double(std::min(box->width(), box->height())) / 661;
        EXPECT_EQ(window->lesson().state().F().x(), std::lround(291 * grown));
        EXPECT_TRUE(control<QCheckBox>("CB4")->isChecked());
        EXPECT_EQ(window->shownPicture().size(), control("P12")->size());

        QTest::keyClick(box, leaveKey);
        ASSERT_TRUE(QTest::qWaitFor([&] { return control("P12")->size() == QSize(826, 661); }));
        EXPECT_FALSE(window->isFullScreen());
        EXPECT_EQ(window->size(), QSize(1001, 690));
        EXPECT_EQ(window->lesson().state().F(), QPoint(291, 512));
        EXPECT_EQ(window->shownPicture(), before);
    }
    // Neither the way there nor back is a step: Ctrl+Z undoes the key's move.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->lesson().state().F(), QPoint(281, 512));
}

TEST_F(WindowTest, TickFromCodeRepaintsLikeAClick)
{
    editState([](LessonState &s) { s.ShowSquares = true; }); // not painted yet
    EXPECT_EQ(pixel(50, 1), clWhite & 0xFFFFFF);
    control<QCheckBox>("CB2")->setChecked(true);
    EXPECT_EQ(pixel(50, 1), clSilver & 0xFFFFFF);
}

TEST_F(WindowTest, ScriptErrorReachesTheMessageAndTheResetStillRepaints)
{
    editState([](LessonState &s) {
        s.LessonScript = {"[", "Thema", "[35", "10000101001", "#5", "Inkreis"};
        s.AppliedBlock.clear();
    });
    maximise(*window);
    ASSERT_EQ(errors, QStringList({"List index out of bounds (6)"}));
    EXPECT_FALSE(window->lesson().state().Updating);
    EXPECT_EQ(window->shownPicture().size(), control("P12")->size());
    // The window keeps working.
    restore(*window);
    EXPECT_EQ(window->lesson().state().F(), QPoint(281, 512));
}

// On the screen, over the picture: the picture itself (and so an export)
// keeps no grid, and the next paint takes it away.
TEST_F(WindowTest, DarstellungButtonDrawsTheGridStraightOntoTheArea)
{
    const auto shown = [&](int x, int y) {
        QCoreApplication::processEvents();
        const QPoint at = control<PaintBox>("PaintBox1")->mapTo(window.get(), QPoint(x, y));
        return window->screen()->grabWindow(window->winId()).toImage().pixel(at) & 0xFFFFFF;
    };
    editState([](LessonState &s) { s.ShowSquares = true; });
    auto *button = control<QPushButton>("D1");
    button->click();
    EXPECT_EQ(button->text(), "Darstellung");
    EXPECT_EQ(shown(50, 1), clSilver & 0xFFFFFF);
    EXPECT_EQ(shown(50, 4), clWhite & 0xFFFFFF); // a gap of the dots keeps the picture
    EXPECT_EQ(pixel(50, 1), clWhite & 0xFFFFFF);
    editState([](LessonState &s) { s.ShowSquares = false; });
    window->lesson().refresh();
    EXPECT_EQ(shown(50, 1), clWhite & 0xFFFFFF);
}

TEST_F(WindowTest, TableStripShrinksThePaintBoxWithoutAReset)
{
    editState([](LessonState &s) { s.F().setX(300); });
    control<QCheckBox>("CB7")->setChecked(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return control<PaintBox>("PaintBox1")->height() == 661 - 118; }));
    window->lesson().refresh();
    EXPECT_EQ(window->shownPicture().size(), QSize(826, 661));
    EXPECT_EQ(window->lesson().state().F().x(), 300);
}

// The table strip and the polyhedra panel show their design when they first
// show: the table's size, cells and texts, the combo box's items.
TEST_F(WindowTest, HiddenPanelsShowTheirDesign)
{
    control<QCheckBox>("CB7")->setChecked(true);
    auto *table = control<QTableWidget>("SG1");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->parentWidget(), control("P18"));
    EXPECT_EQ(table->geometry(), QRect(12, 6, 661, 105));
    EXPECT_EQ(table->columnCount(), 9);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnWidth(8), 70);
    EXPECT_EQ(table->rowHeight(5), 16);
    EXPECT_EQ(control<QLabel>("L20")->text(), "In farbige Zellen können \nWerte eingegeben werden.");
    auto *copy = control<QPushButton>("D3");
    EXPECT_EQ(copy->text(), "Tabelle kopieren");
    EXPECT_EQ(QFontInfo(copy->font()).pixelSize(), 12);
    control<QCheckBox>("CB7")->setChecked(false);
    control<QCheckBox>("CB7")->setChecked(true);
    EXPECT_EQ(window->findChildren<QTableWidget *>().size(), 1);

    control("P9")->show();
    auto *bodies = control<QComboBox>("Co2");
    ASSERT_NE(bodies, nullptr);
    EXPECT_TRUE(bodies->isVisible());
    EXPECT_EQ(bodies->count(), 11);
    EXPECT_EQ(bodies->currentText(), "Würfel");
    EXPECT_EQ(bodies->itemText(10), "Pyramide und Prisma");
    EXPECT_EQ(bodies->geometry(), QRect(56, 1, 165, 22));
}

// What the lesson writes into the table before it is built is there when it
// is: the row count, and the cells within it.
TEST(ResultTableTest, KeepsWritesUntilBuilt)
{
    Panel panel;
    ResultTable kept;
    kept.setCell(2, 0, "a");
    kept.setCell(1, 4, "cut away");
    kept.setRowCount(3);
    kept.setCell(0, 2, "b");
    kept.setCell(9, 0, "beyond the columns");
    QTableWidget *table = kept.table(&panel);
    EXPECT_EQ(table->objectName(), "SG1");
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 2)->text(), "a");
    EXPECT_EQ(table->item(2, 0)->text(), "b");
    int filled = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            filled += table->item(row, column) != nullptr;
    EXPECT_EQ(filled, 2);

    kept.setRowCount(6);
    kept.setCell(3, 5, "c");
    EXPECT_EQ(table->item(5, 3)->text(), "c");
    EXPECT_EQ(kept.table(&panel), table);
}

// Paint after paint, with the clear rows of the last paint taken over and
// only the changed blocks copied, the drawing area shows exactly what a
// fresh paint of the same state gives: through drags, steps of the
// simulation, ticks set and unset, and the grid drawn outside the paint cycle.
TEST_F(WindowTest, EveryPaintShowsWhatAFreshPaintGives)
{
    const auto fresh = [&] {
        PictureSource source{window->lesson().state(), control("P12")->size(), control<PaintBox>("PaintBox1")->size(), window->lesson().ticks()};
        return renderPicture(source).image;
    };
    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        const QRect box(control<PaintBox>("PaintBox1")->mapTo(window.get(), QPoint(0, 0)), control<PaintBox>("PaintBox1")->size());
        return window->screen()->grabWindow(window->winId()).toImage().copy(box);
    };
    const auto same = [](const QImage &a, const QImage &b) {
        if (a.size() != b.size())
            return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                    return false;
        return true;
    };
    QCheckBox *boxes[] = {control<QCheckBox>("CB1"), control<QCheckBox>("CB2"), control<QCheckBox>("CB3"), control<QCheckBox>("CB4"), control<QCheckBox>("CB5"), control<QCheckBox>("CB6")};
    for (int step = 0; step < 40; ++step) {
        switch (step % 5) {
        case 0:
            boxes[step % 6]->toggle();
            break;
        case 1:
            editState([step](LessonState &e) { e.F().setX(e.A().x() + 7 + (step * 37) % (e.B().x() - e.A().x())); });
            window->lesson().refresh();
            break;
        case 2:
            window->Timer1Timer();
            break;
        case 3:
            editState([step](LessonState &e) { e.A().setX(60 + step); });
            window->lesson().refresh();
            break;
        case 4:
            if (step == 14)
                window->B1C();
            window->Timer1Timer();
            break;
        }
        EXPECT_TRUE(same(window->shownPicture(), fresh())) << "step " << step;
        EXPECT_TRUE(same(onScreen().convertToFormat(QImage::Format_RGB32), window->shownPicture())) << "step " << step;
    }
}

// The controls the script and the controller reach are found as the window
// is built: a control tree that lacks one, or has it as another kind, fails
// there and names it.
TEST(ControlTree, AControlTheTreeLacksFailsWhenTheWindowIsBuilt)
{
    QWidget empty;
    ControlTreeTarget bare(&empty);
    try {
        bare.findControls();
        ADD_FAILURE() << "an empty tree was taken";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "the control tree has no fitting CB1");
    }
    TFInter window;
    ControlTreeTarget whole(&window);
    EXPECT_NO_THROW(whole.findControls());
    window.findChild<QWidget *>("TB1")->setObjectName("TB1-weg");
    auto *label = new QLabel(&window);
    label->setObjectName("TB1"); // a label where a track bar belongs
    EXPECT_THROW(whole.findControls(), std::logic_error);
}

} // namespace

