/*
 * Runs a lesson block as a small command language: a tag line names an action and the lines after
 * it are that action's operands. The cursor lives in the LessonState, so a reader goes on where
 * its caller left off. runTagSection feeds lines to runTag, whose table changes the window through
 * ScriptTarget and the state directly; runDescriptionSection then takes the text that follows.
 * Nothing marks where an operand list ends, so an action that reads one line too many or too few
 * shifts the meaning of what follows.
 */
#include "lesson/script.h"

#include "model/options.h"
#include "numtext/numtext.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

ListIndexError::ListIndexError(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")")
{
}

const QString &lineAt(const QStringList &lines, int index)
{
    // A script that breaks off in the middle of a tag ends here as an exception instead of an
    // access outside the list.
    if (index < 0 || index >= lines.size())
        throw ListIndexError(index);
    return lines[index];
}

namespace {

// The controls of one track-bar slot, as the tags "#1" … "#15" set them.
struct SlotControls
{
    const char *tag;
    Control trackBar;
    Control valueLabel;
    Control captionLabel;
    // A pointer to member, so that one function can store the position of whichever slot it is
    // given.
    int LessonState::*value;
    const char *valueSuffix;
};

// Indexed by SlotIndex, so the rows must stay in the order of its values.
const SlotControls Slots[] = {
    {"#1", Control::TB1, Control::L7, Control::L2, &LessonState::TB1Value, ""},
    {"#2", Control::TB2, Control::L8, Control::L3, &LessonState::TB2Value, ""},
    {"#3", Control::TB3, Control::L10, Control::L9, &LessonState::TB3Value, ""},
    {"#4", Control::TB4, Control::L12, Control::L11, &LessonState::TB4Value, ""},
    {"#10", Control::TB6, Control::L15, Control::L14, &LessonState::TB6Value, ""},
    {"#12", Control::TB7, Control::L18, Control::L17, &LessonState::TB7Value, ""},
    {"#15", Control::TB8, Control::tb8y, Control::tb8x, &LessonState::TB8Value, "°"},
};

// Row numbers, not slot numbers: there is no Slot5, so Slot6 is 4 and Slot8 is 6.
enum SlotIndex { Slot1, Slot2, Slot3, Slot4, Slot6, Slot7, Slot8 };

// Script numbers may be anything a 32-bit integer holds; sizes made from
// them saturate instead of overflowing.
int saturated(long long value)
{
    // 50,000,000 rows of 48 make 2,400,000,000, which becomes 2,147,483,647. Callers must compute
    // in long long, or the overflow happens before the clamp.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

ScriptReader::ScriptReader(LessonState &state, ScriptTarget &target)
    : state_(state)
    , target_(target)
{
}

QString ScriptReader::ReadScriptLine()
{
    // lineAt throws before the cursor moves, so after a failed read it still names the absent
    // line.
    const QString line = lineAt(state_.LessonScript, state_.ScriptCursor);
    ++state_.ScriptCursor;
    return line;
}

int ScriptReader::ReadScriptInt()
{
    // Replacing current_ is visible to runTag, which is still comparing it, and to the loop in
    // runTagSection.
    current_ = ReadScriptLine();
    return TextToInt(current_);
}

void ScriptReader::trackBarTag(int slot)
{
    const SlotControls &s = Slots[slot];
    // Each operand has its own statement because the order in which call arguments are evaluated
    // is not fixed, while the script's order is: maximum, minimum, frequency, position, caption.
    const int max = ReadScriptInt();
    const int min = ReadScriptInt();
    const int frequency = ReadScriptInt();
    const int position = ReadScriptInt();
    const QString caption = ReadScriptLine();
    target_.setTrackBar(s.trackBar, max, min, frequency, position);
    state_.*s.value = position;
    target_.setText(s.valueLabel, QString::number(position) + QString::fromUtf8(s.valueSuffix));
    target_.setText(s.captionLabel, caption);
}

void ScriptReader::runTagSection()
{
    // The closing "[" goes through runTag too, where it matches no tag. A line such as "[36" does
    // not end this section.
    do {
        current_ = ReadScriptLine();
        runTag();
    } while (current_ != QLatin1String("["));
}

// Every tag of the table is compared, in the table's order, with the current
// line, which an integer operand replaces: a tag later in the table may
// therefore match an operand read by an earlier one.
void ScriptReader::runTag()
{
    ScriptTarget &t = target_;
    // Leaves current_ alone, unlike ReadScriptInt, so a caption that looks like a tag is not run
    // as one.
    auto text = [this] { return ReadScriptLine(); };
    auto check = [&t](Control control, bool checked) { t.setChecked(control, checked); };
    // A figure part's caption is the part's own, translated where the part
    // is declared; the script gives its source.
    auto caption = [&t, &text](Control control) {
        const QString line = text();
        const FigurePart *part = figurePartOf(controlName(control));
        // translate gives back its source text when there is no translation, so the script's
        // caption then appears as written.
        t.setText(control,
                  part ? QCoreApplication::translate("Options", line.toUtf8().constData()) : line);
    };
    // The order of the controls is the order of their lines in the script.
    auto captions = [&caption](std::initializer_list<Control> controls) {
        for (const Control control : controls)
            caption(control);
    };

    using Action = std::function<void()>;
    // Built anew on each call, as the actions hold references to this call's locals and must not
    // outlive it.
    const std::pair<const char *, Action> table[] = {
        {"#H", [&] { t.setHelpContext(ReadScriptInt()); }},
        {"#1", [&] { trackBarTag(Slot1); }},
        {"#2", [&] { trackBarTag(Slot2); }},
        {"#3", [&] { trackBarTag(Slot3); }},
        {"#4",
         [&] {
             // The row count comes before the five lines of the slot itself. Three rows give a
             // height of 144 and show TB6; one row gives 48 and hides it.
             const int rows = ReadScriptInt();
             t.setHeight(Control::P20, saturated(rows * 48LL));
             t.setVisible(Control::TB6, rows > 1);
             trackBarTag(Slot4);
         }},
        {"#RX",
         [&] {
             t.setHeight(Control::P13, ReadScriptInt());
             captions({Control::r1, Control::R2, Control::R3, Control::R4, Control::R5});
         }},
        {"#R6", [&] { caption(Control::R6); }},
        {"#13",
         [&] {
             const int height = ReadScriptInt();
             t.setWidth(Control::E1, 116);
             t.setLeft(Control::E1, 48);
             // Both layouts end at the same right edge: 48 + 116 and 64 + 100 are 164.
             for (const Control edit : {Control::E2, Control::E3}) {
                 t.setWidth(edit, 100);
                 t.setLeft(edit, 64);
             }
             t.setHeight(Control::P25, height);
             captions({Control::L4, Control::E1, Control::L5, Control::E2, Control::L19, Control::E3});
         }},
        {"#14", [&] { captions({Control::L13, Control::E4}); }},
        {"#10", [&] { trackBarTag(Slot6); }},
        {"#12", [&] { trackBarTag(Slot7); }},
        {"#15", [&] { trackBarTag(Slot8); }},
        {"#5",
         [&] {
             // Here the caption precedes the number; swapping the two calls would read each from
             // the other's line.
             caption(Control::CB1);
             t.setHeight(Control::P19, ReadScriptInt());
         }},
        {"#12S", [&] { caption(Control::L18); }},
        {"#1S", [&] { ReadScriptInt(); }},
        {"#6", [&] { caption(Control::CB2); }},
        {"#7", [&] { caption(Control::CB3); }},
        {"#8", [&] { caption(Control::CB4); }},
        {"#8b", [&] { caption(Control::CB5); }},
        {"#8c", [&] { caption(Control::CB6); }},
        {"#9", [&] { t.setHeight(Control::P29, ReadScriptInt()); }},
        {"#11",
         [&] {
             caption(Control::D1);
             const int width = ReadScriptInt();
             t.setWidth(Control::D1, width);
             // Keeps the right edge at 163 whatever the width: a width of 100 puts the left edge
             // at 63.
             t.setLeft(Control::D1, saturated(163LL - width));
         }},
        {"#G",
         [&] {
             state_.ShowSquares = true;
             state_.ShowMmPaper = false;
         }},
        {"#U",
         [&] {
             state_.ShowSquares = false;
             state_.ShowMmPaper = false;
         }},
        {"#M", [&] { state_.ShowMmPaper = true; }},
        {"#C1", [&] { check(Control::CB1, true); }},
        {"#C1a", [&] { check(Control::CB1, false); }},
        {"#C2", [&] { check(Control::CB2, true); }},
        {"#C2a", [&] { check(Control::CB2, false); }},
        {"#C3", [&] { check(Control::CB3, true); }},
        {"#C4a", [&] { check(Control::CB4, true); }},
        {"#C4b", [&] { check(Control::CB4, false); }},
        {"#C4",
         [&] {
             // setChecked acts like a click, so the handlers of both boxes run, CB4's first.
             check(Control::CB4, true);
             check(Control::CB5, true);
         }},
        {"#C5", [&] { check(Control::CB5, true); }},
        {"#C6", [&] { check(Control::CB6, true); }},
        {"#R1", [&] { check(Control::r1, true); }},
        {"#R2", [&] { check(Control::R2, true); }},
        {"#L5", [&] { caption(Control::L15); }},
        {"#L6", [&] { caption(Control::L18); }},
        {"#L4", [&] { caption(Control::L12); }},
        {"#L3", [&] { caption(Control::L10); }},
        {"#L2", [&] { caption(Control::L8); }},
        {"#L1", [&] { caption(Control::L7); }},
        {"#L21a",
         [&] {
             check(Control::CB7, false);
             t.setVisible(Control::P18, false);
         }},
        {"#L21b",
         [&] {
             check(Control::CB7, true);
             t.setVisible(Control::P18, true);
         }},
        {"#L22",
         [&] {
             // Takes nine lines, one for each column of row 0; an empty cell still needs its line.
             for (int column = 0; column < 9; ++column)
                 t.setCell(Control::SG1, column, 0, text());
         }},
        {"#R",
         [&] {
             // The same captions as "#RX", but with a fixed height, so no number line may follow
             // the tag.
             t.setHeight(Control::P13, 90);
             captions({Control::r1, Control::R2, Control::R3, Control::R4, Control::R5});
         }},
        {"#Sa",
         [&] {
             t.setVisible(Control::S14, true);
             state_.ShowAxes = true;
         }},
        {"#Sb",
         [&] {
             t.setVisible(Control::S14, true);
             state_.ShowAxes = false;
         }},
        {"#D10",
         [&] {
             t.setVisible(Control::S10, false);
             state_.ShowSquares = false;
         }},
        {"#D16",
         [&] {
             t.setVisible(Control::S16, false);
             state_.ShowMmPaper = false;
         }},
    };
    for (const auto &[tag, action] : table) {
        // The whole line must match, case included: "#C1a" does not run "#C1", and a line that
        // matches no tag does nothing.
        if (current_ == QLatin1String(tag))
            action();
    }
}

void ScriptReader::runDescriptionSection()
{
    target_.clearDescription();
    for (;;) {
        QString line = ReadScriptLine();
        if (line.isEmpty())
            line = QStringLiteral(" ");
        // Unlike in the tag section, a "[" at the start is enough, so no description line can
        // begin with one. The cursor is already past this line.
        if (line.startsWith(u'['))
            return;
        target_.appendDescription(line);
    }
}
