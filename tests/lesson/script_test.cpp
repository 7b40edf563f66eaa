/*
 * Runs short lesson scripts through the topic list, the block search, the block mask and the
 * script reader. A script is a list of lines in LessonState, and ScriptCursor marks how far it has
 * been read. Tags and their operands change the state and call a RecordingTarget, so the tests
 * compare both. A tag section ends at a line "[" and a description at "[#]"; a section that lacks
 * its end raises ListIndexError.
 */
#include "lesson/reset.h"
#include "lesson/script.h"
#include "recordingtarget.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Runs a tag section over the given lines (a final "[" is added).
struct TagRun
{
    LessonState state;
    RecordingTarget target;

    // The section runs to its end here, so a test can look at state and target as soon as the
    // object exists.
    explicit TagRun(QStringList lines)
    {
        state.LessonScript = lines << "[";
        ScriptReader(state, target).runTagSection();
    }
};

// "beta" and "BETA" count as one topic, and the spelling met first is kept. The cursor ends at 6,
// just behind "[35" at index 5.
TEST(TopicList, SortsWithoutCaseAndDropsDuplicates)
{
    LessonState state;
    state.LessonScript = {"[", "beta", "Alpha", "BETA", "", "[35"};
    EXPECT_EQ(listeerstellen(state), QStringList({" ", "Alpha", "beta"}));
    EXPECT_EQ(state.ScriptCursor, 6);
}

// The number must match as a whole: the block "[3" comes first and is passed over for lesson 35.
// The cursor stops at 6, the line after the mask, and a lesson without a block gives an empty
// result.
TEST(FindBlock, ReadsTheMaskBehindTheHeader)
{
    LessonState state;
    state.LessonNo = 35;
    state.LessonScript = {"[", "T", "[3", "000", "[35", "10000101001", "["};
    EXPECT_EQ(findBlock(state), QString("10000101001"));
    EXPECT_EQ(state.ScriptCursor, 6);
    state.LessonNo = 36;
    EXPECT_FALSE(findBlock(state).has_value());
}

TEST(ApplyBlock, ShowsThePanelsOfTheMask)
{
    LessonState state;
    state.LessonNo = 35;
    // The script has no tags and no description text, so the recorded calls come from the mask.
    state.LessonScript = {"[", "[#]"};
    state.ScriptCursor = 0;
    RecordingTarget target;
    applyBlock(state, target, "10000101001");
    // The first filter would also let through a line such as "rows SG1=10"; the second leaves just
    // the visibility calls. The mask has four ones but yields two such calls, so a one does not
    // always show a panel.
    const QStringList shown = target.calls.filter("=1").filter("visible");
    EXPECT_EQ(shown, QStringList({"visible P28=1", "visible P19=1"}));
    EXPECT_TRUE(target.calls.contains("visible P9=0"));
    EXPECT_TRUE(target.calls.contains("visible P13=0"));
    EXPECT_TRUE(target.calls.contains("rows SG1=6"));
    EXPECT_EQ(state.AppliedBlock, "35");
}

// With the mask of 11 characters above, P13 is hidden; here the ones at positions 12 and 13 show
// P13 and P15.
TEST(ApplyBlock, LongMasksReachTheRadioAndTablePanels)
{
    LessonState state;
    state.LessonScript = {"[", "[#]"};
    RecordingTarget target;
    applyBlock(state, target, "0000000000011");
    EXPECT_TRUE(target.calls.contains("visible P13=1"));
    EXPECT_TRUE(target.calls.contains("visible P15=1"));
}

// The operands follow the tag in the order of setTrackBar's parameters, then comes the caption.
// The fourth number, 30, is the position: it is stored as TB8Value and shown with a degree sign.
TEST(ScriptTags, TrackBarTagsSetRangeValueAndLabels)
{
    TagRun run({"#15", "90", "-10", "5", "30", "Winkel"});
    EXPECT_EQ(run.target.calls,
              QStringList({"trackbar TB8=90,-10,5,30", "text tb8y=30°", "text tb8x=Winkel"}));
    EXPECT_EQ(run.state.TB8Value, 30);
}

// The first operand is the number of rows, at 48 pixels each: 1 gives 48 and 4 gives 192. TB6 is
// hidden with one row and visible with four.
TEST(ScriptTags, RowsOfTheFourthSlot)
{
    TagRun one({"#4", "1", "10", "0", "1", "3", "a"});
    EXPECT_TRUE(one.target.calls.contains("height P20=48"));
    EXPECT_TRUE(one.target.calls.contains("visible TB6=0"));
    TagRun four({"#4", "4", "10", "0", "1", "3", "a"});
    EXPECT_TRUE(four.target.calls.contains("height P20=192"));
    EXPECT_TRUE(four.target.calls.contains("visible TB6=1"));
    EXPECT_EQ(four.state.TB4Value, 3);
}

// The right edge stays at 163, so a width of 105 puts the left edge at 163 - 105 = 58.
TEST(ScriptTags, ButtonKeepsItsRightEdge)
{
    TagRun run({"#11", "Zeichnen", "105"});
    EXPECT_EQ(run.target.calls, QStringList({"text D1=Zeichnen", "width D1=105", "left D1=58"}));
}

// 48 times 2147483647, and 163 minus -2147483648, both exceed the int range and stop at its
// maximum instead of wrapping.
TEST(ScriptTags, SizesFromExtremeNumbersSaturate)
{
    TagRun rows({"#4", "2147483647", "10", "0", "1", "3", "a", "#11", "x", "-2147483648"});
    EXPECT_TRUE(rows.target.calls.contains("height P20=2147483647"));
    EXPECT_TRUE(rows.target.calls.contains("left D1=2147483647"));
}

// Case and surrounding blanks matter: the first three lines do nothing, and unknown text such as
// "Kommentar" is passed over without an error.
TEST(ScriptTags, OnlyExactTagsAct)
{
    TagRun run({"#c5", "#C5 ", " #C5", "#C5", "Kommentar", "#C6"});
    EXPECT_EQ(run.target.calls, QStringList({"checked CB5=1", "checked CB6=1"}));
}

TEST(ScriptTags, MalformedIntegersReadAsZero)
{
    TagRun run({"#H", "3l4", "#9", ""});
    EXPECT_EQ(run.target.helpContext, 0);
    EXPECT_TRUE(run.target.calls.contains("height P29=0"));
}

// The cursor stops at 2, just behind the operand, so "#C1" is never reached. The help context is
// not among the recorded calls, which therefore stay empty.
TEST(ScriptTags, AnIntegerOperandBecomesTheCurrentLine)
{
    // The operand "[" of "#H" ends the section although it was read as an operand.
    LessonState state;
    state.LessonScript = {"#H", "[", "#C1", "["};
    RecordingTarget target;
    ScriptReader(state, target).runTagSection();
    EXPECT_EQ(state.ScriptCursor, 2);
    EXPECT_TRUE(target.calls.isEmpty());
}

TEST(ScriptTags, AnOperandMayMatchALaterTag)
{
    // "#9" reads "#C1" as its integer operand; "#C1" stands later in the table and acts too.
    TagRun run({"#9", "#C1"});
    // As a number "#C1" is malformed and reads as 0, hence the height.
    EXPECT_EQ(run.target.calls, QStringList({"height P29=0", "checked CB1=1"}));
}

// The tags "#G" and "#M" set their flags independently, so both grids can be on, unlike with the
// toggle functions. The three tags that follow them in the last script leave both flags off.
TEST(ScriptTags, GridFlagsAndToolButtons)
{
    TagRun squares({"#G"});
    EXPECT_TRUE(squares.state.ShowSquares);
    TagRun paper({"#G", "#M"});
    EXPECT_TRUE(paper.state.ShowMmPaper);
    EXPECT_TRUE(paper.state.ShowSquares);
    TagRun hidden({"#G", "#M", "#D10", "#D16", "#Sa"});
    EXPECT_FALSE(hidden.state.ShowSquares);
    EXPECT_FALSE(hidden.state.ShowMmPaper);
    EXPECT_TRUE(hidden.state.ShowAxes);
    EXPECT_EQ(hidden.target.calls, QStringList({"visible S10=0", "visible S16=0", "visible S14=1"}));
}

// "#L22" takes nine lines as cells and "#R" five as captions. A wrong count would shift the
// reading of everything behind it.
TEST(ScriptTags, TableRowAndRadioCaptions)
{
    TagRun run({"#L22", "a", "b", "c", "d", "e", "f", "g", "h", "i", "#R", "1", "2", "3", "4", "5", "#L21b"});
    EXPECT_EQ(run.target.calls.filter("cell").size(), 9);
    EXPECT_EQ(run.target.calls.first(), "cell SG1[0,0]=a");
    EXPECT_TRUE(run.target.calls.contains("height P13=90"));
    EXPECT_TRUE(run.target.calls.contains("text R5=5"));
    EXPECT_TRUE(run.target.calls.contains("checked CB7=1"));
    EXPECT_TRUE(run.target.calls.contains("visible P18=1"));
}

// The end mark is consumed: it stands at index 3, the cursor ends at 4, and "danach" is left
// unread.
TEST(ScriptDescription, EmptyLinesShowAsOneBlank)
{
    LessonState state;
    state.LessonScript = {"Erste", "", "Letzte", "[#]", "danach"};
    RecordingTarget target;
    ScriptReader(state, target).runDescriptionSection();
    EXPECT_EQ(target.description, QStringList({"Erste", " ", "Letzte"}));
    EXPECT_EQ(state.ScriptCursor, 4);
}

TEST(ScriptErrors, ReadingPastTheEndRaisesTheListIndexError)
{
    LessonState tags;
    tags.LessonScript = {"#5", "Inkreis"};
    RecordingTarget target;
    // Caught by hand because the message is checked too; FAIL covers the case that nothing is
    // thrown. The message names the first index past the two lines.
    try {
        ScriptReader(tags, target).runTagSection();
        FAIL() << "no error";
    } catch (const ListIndexError &error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (2)");
    }

    LessonState description;
    description.LessonScript = {"eine Zeile"};
    EXPECT_THROW(ScriptReader(description, target).runDescriptionSection(), ListIndexError);
    // Lines read before the error have already reached the target.
    EXPECT_EQ(target.description, QStringList({"eine Zeile"}));
}

} // namespace
