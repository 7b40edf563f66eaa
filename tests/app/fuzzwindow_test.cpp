// The fuzz targets reuse one window and put it back between inputs; a
// window put back must be a new window in all that can be seen or read, or
// an input would find what an earlier one left.
#include "window_fixture.h"

#include "app/controltarget.h"
#include "fuzz/fuzzwindow.h"
#include "model/view.h"

#include <QCheckBox>

namespace {

// What an input's events and script commands can do, a good deal of each.
void useHard(TFInter &w)
{
    const int baseY = baseLineY(w.lesson().state().ViewScale);
    w.PB1MD(Qt::LeftButton, {}, w.lesson().state().B().x(), baseY);
    w.PB1MM({}, w.lesson().state().B().x() + 120, baseY);
    w.PB1MD(Qt::LeftButton, {}, w.lesson().state().A().x(), baseY); // a second press mid-drag
    w.PB1MM({}, -3000, 9000);
    w.PB1KeyDown(Qt::Key_A, {});
    w.PB1KeyDown(Qt::Key_Right, Qt::ShiftModifier);
    w.findChild<QSpinBox *>("Rx1")->setValue(7);
    w.findChild<QSpinBox *>("rx2")->setValue(33);
    w.S2C();
    for (int i = 0; i < 5; ++i)
        w.Timer1Timer();
    for (const char *box : {"CB1", "CB3", "CB4", "CB6"})
        w.findChild<QCheckBox *>(box)->toggle();
    w.findChild<QWidget *>("P12")->resize(1500, 80);

    ControlTreeTarget script(&w);
    script.findControls();
    script.setText(Control::D2, "Los");
    script.setText(Control::L2, "x");
    script.setVisible(Control::CB2, false);
    script.setVisible(Control::P18, true);
    script.setHeight(Control::P13, 90);
    script.setWidth(Control::CB5, 3);
    script.setLeft(Control::D1, 400);
    script.setChecked(Control::CB5, false);
    script.setTrackBar(Control::TB1, 5, 2, 1, 4);
    script.setCell(Control::SG1, 1, 1, "Zelle");
    script.setRowCount(Control::SG1, 9);
    script.setHelpContext(4711);
    script.clearDescription();
    script.appendDescription("Etwas anderes");
    w.findChild<QCheckBox *>("CB2")->toggle(); // a step after the reset,
    w.lesson().undo();                              // undone: one to redo
}

TEST(FuzzWindow, PutBackItIsANewWindowInAllThatShows)
{
    TFInter fresh;
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    TFInter &used = reusedFuzzWindow(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&used));
    for (int round = 0; round < 2; ++round) {
        useHard(used);
        ASSERT_NE(used.lesson().state(), fresh.lesson().state()) << "the input changed the lesson";
        reusedFuzzWindow(true);
        QCoreApplication::processEvents();

        EXPECT_EQ(used.lesson().state(), fresh.lesson().state()) << round;
        EXPECT_EQ(used.shownPicture(), fresh.shownPicture()) << round;
        EXPECT_EQ(used.grab().toImage(), fresh.grab().toImage()) << round << ": every control as it shows";
        EXPECT_EQ(used.findChild<QPlainTextEdit *>("M2")->toPlainText(),
                  fresh.findChild<QPlainTextEdit *>("M2")->toPlainText());
        EXPECT_EQ(used.helpContext(), fresh.helpContext());
        EXPECT_EQ(used.lesson().selectedHandle(), fresh.lesson().selectedHandle());
        EXPECT_FALSE(used.lesson().timerActive());
        EXPECT_FALSE(used.lesson().canUndo() || used.lesson().canRedo()) << round << ": no steps to undo";
        ASSERT_EQ(used.lastReadouts().size(), fresh.lastReadouts().size());
        for (std::size_t i = 0; i < fresh.lastReadouts().size(); ++i)
            EXPECT_EQ(used.lastReadouts()[i].text, fresh.lastReadouts()[i].text);
    }
}

} // namespace
