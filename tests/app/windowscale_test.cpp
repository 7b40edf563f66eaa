#include "app/tfinter.h"
#include "app/windowscale.h"

#include <gtest/gtest.h>

namespace {

// openbox's frame: a pixel at the sides and the bottom, a title bar of 20.
const QMargins Openbox(1, 20, 1, 1);
const ScreenRoom Projector{QRect(0, 0, 1280, 800), Openbox};
const ScreenRoom Panel{QRect(0, 0, 1920, 1080), Openbox};

// 1001 × 690 with its frame in 1280 × 800: at most 1278 / 1001 = 1.27
// across and 779 / 690 = 1.129 down; on the panel 1059 / 690 = 1.534.
TEST(WindowScale, FitIsTheLargestScaleInHundredthsAtWhichTheFrameFits)
{
    ASSERT_EQ(TFInter::DesignSize, QSize(1001, 690));
    EXPECT_DOUBLE_EQ(fittingScale(Projector, TFInter::DesignSize), 1.12);
    EXPECT_DOUBLE_EQ(fittingScale(Panel, TFInter::DesignSize), 1.53);
    EXPECT_DOUBLE_EQ(fittingScale({QRect(0, 0, 1003, 711), Openbox}, TFInter::DesignSize), 1.0);
}

TEST(WindowScale, TheScaleAskedForTheScreenAndTheNote)
{
    struct Case
    {
        const char *what;
        WindowStart start;
        std::optional<ScreenRoom> room;
        double screenFactor;
        double scale;
        const char *noteHas; // empty: no note
    };
    const Case cases[] = {
        {"fit on the projector", {std::nullopt, true, {}}, Projector, 1, 1.12, ""},
        {"fit on the panel", {std::nullopt, true, {}}, Panel, 1, 1.53, ""},
        {"1.5 fits the panel", {1.5, false, {}}, Panel, 1, 1.5, ""},
        {"1.5 is too large for the projector", {1.5, false, {}}, Projector, 1, 1.12, "--scale 1,5 passt"},
        {"the note names the screen and the factor", {1.5, false, {}}, Projector, 1, 1.12, "(1280 × 800); es öffnet sich mit dem größten Faktor, der passt: 1,12."},
        {"a screen scaled by 2 leaves half", {std::nullopt, true, {}}, Panel, 2, 0.765, ""},
        {"a scale below the least that works is raised to it", {0.75, false, {}}, Projector, 1, 1, ""},
        {"a scaled screen's own factor counts toward the least", {0.75, false, {}}, Panel, 2, 0.75, ""},
        {"no screen to measure: fit keeps 1", {std::nullopt, true, {}}, std::nullopt, 1, 1, "nicht zu erfahren"},
        {"no screen to measure: 1.5 stays", {1.5, false, {}}, std::nullopt, 1, 1.5, ""},
        {"a screen scaled by 0.5 is scaled back to the design", {std::nullopt, false, {}}, Panel, 0.5, 2,
         "QT_SCALE_FACTOR 0,5"},
        {"so without a screen to measure", {std::nullopt, false, {}}, std::nullopt, 0.5, 2, "QT_SCALE_FACTOR 0,5"},
        {"fit on a screen smaller than the window keeps its size and says so", {std::nullopt, true, {}},
         ScreenRoom{QRect(0, 0, 640, 480), Openbox}, 1, 1, "(640 × 480) ist kleiner als das Fenster"},
    };
    for (const Case &c : cases) {
        const WindowScale chosen = chooseWindowScale(c.start, TFInter::DesignSize, c.room, c.screenFactor);
        EXPECT_DOUBLE_EQ(chosen.scale, c.scale) << c.what;
        if (*c.noteHas)
            EXPECT_TRUE(chosen.note.contains(QString::fromUtf8(c.noteHas))) << c.what << ": " << chosen.note.toStdString();
        else
            EXPECT_TRUE(chosen.note.isEmpty()) << c.what << ": " << chosen.note.toStdString();
        EXPECT_EQ(chosen.place.has_value(), c.room.has_value()) << c.what;
        EXPECT_GE(chosen.scale * c.screenFactor, 1 - 1e-9) << c.what << ": never below the design's size";
    }
}

// At 1.12 the window is 1122 × 773 pixels, 1124 × 794 with its frame: 78
// pixels free at either side of the projector and 3 above and below. Its
// inside then begins at 79, 23 on the screen: 71, 21 of its own pixels.
TEST(WindowScale, TheWindowSitsInTheMiddleFrameAndAll)
{
    EXPECT_EQ(centredPlace(Projector, TFInter::DesignSize, 1.12), QPoint(71, 21));
    // Too large to fit: its frame starts at the corner of the free area.
    EXPECT_EQ(centredPlace({QRect(0, 30, 800, 600), Openbox}, TFInter::DesignSize, 1), QPoint(1, 50));
}

// The scale is chosen before the application exists; its note is in the
// language chosen all the same, with that language's decimal separator.
TEST(WindowScale, TheNoteSpeaksTheLanguageChosen)
{
    const WindowScale chosen =
        chooseWindowScale({1.5, false, {}}, TFInter::DesignSize, Projector, 1, Language::English);
    EXPECT_EQ(chosen.note, "zedazud: With --scale 1.5 the window does not fit the screen (1280 × 800); it opens with "
                           "the largest factor that fits: 1.12.\n");
}

} // namespace
