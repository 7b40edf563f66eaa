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
    if (index < 0 || index >= lines.size())
        throw ListIndexError(index);
    return lines[index];
}

namespace {

// The controls of one track-bar slot, as the tags "#1" … "#15" set them.
struct SlotControls
{
    const char *tag;
    const char *trackBar;
    const char *valueLabel;
    const char *captionLabel;
    int LessonState::*value;
    const char *valueSuffix;
};

const SlotControls Slots[] = {
    {"#1", "TB1", "L7", "L2", &LessonState::TB1Value, ""},
    {"#2", "TB2", "L8", "L3", &LessonState::TB2Value, ""},
    {"#3", "TB3", "L10", "L9", &LessonState::TB3Value, ""},
    {"#4", "TB4", "L12", "L11", &LessonState::TB4Value, ""},
    {"#10", "TB6", "L15", "L14", &LessonState::TB6Value, ""},
    {"#12", "TB7", "L18", "L17", &LessonState::TB7Value, ""},
    {"#15", "TB8", "tb8y", "tb8x", &LessonState::TB8Value, "°"},
};

enum SlotIndex { Slot1, Slot2, Slot3, Slot4, Slot6, Slot7, Slot8 };

// Script numbers may be anything a 32-bit integer holds; sizes made from
// them saturate instead of overflowing.
int saturated(long long value)
{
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
    const QString line = lineAt(state_.LessonScript, state_.ScriptCursor);
    ++state_.ScriptCursor;
    return line;
}

int ScriptReader::ReadScriptInt()
{
    current_ = ReadScriptLine();
    return TextToInt(current_);
}

void ScriptReader::trackBarTag(int slot)
{
    const SlotControls &s = Slots[slot];
    const int max = ReadScriptInt();
    const int min = ReadScriptInt();
    const int frequency = ReadScriptInt();
    const int position = ReadScriptInt();
    const QString caption = ReadScriptLine();
    target_.setTrackBar(QString::fromLatin1(s.trackBar), max, min, frequency, position);
    state_.*s.value = position;
    target_.setText(QString::fromLatin1(s.valueLabel), QString::number(position) + QString::fromUtf8(s.valueSuffix));
    target_.setText(QString::fromLatin1(s.captionLabel), caption);
}

void ScriptReader::runTagSection()
{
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
    auto text = [this] { return ReadScriptLine(); };
    auto check = [&t](const char *control, bool checked) { t.setChecked(QString::fromLatin1(control), checked); };
    // A figure part's caption is the part's own, translated where the part
    // is declared; the script gives its source.
    auto caption = [&t, &text](const char *control) {
        const QString line = text();
        const FigurePart *part = figurePartOf(QString::fromLatin1(control));
        t.setText(QString::fromLatin1(control),
                  part ? QCoreApplication::translate("Options", line.toUtf8().constData()) : line);
    };
    auto captions = [&caption](std::initializer_list<const char *> controls) {
        for (const char *control : controls)
            caption(control);
    };

    using Action = std::function<void()>;
    const std::pair<const char *, Action> table[] = {
        {"#H", [&] { t.setHelpContext(ReadScriptInt()); }},
        {"#1", [&] { trackBarTag(Slot1); }},
        {"#2", [&] { trackBarTag(Slot2); }},
        {"#3", [&] { trackBarTag(Slot3); }},
        {"#4",
         [&] {
             const int rows = ReadScriptInt();
             t.setHeight(QStringLiteral("P20"), saturated(rows * 48LL));
             t.setVisible(QStringLiteral("TB6"), rows > 1);
             trackBarTag(Slot4);
         }},
        {"#RX",
         [&] {
             t.setHeight(QStringLiteral("P13"), ReadScriptInt());
             captions({"r1", "R2", "R3", "R4", "R5"});
         }},
        {"#R6", [&] { caption("R6"); }},
        {"#13",
         [&] {
             const int height = ReadScriptInt();
             t.setWidth(QStringLiteral("E1"), 116);
             t.setLeft(QStringLiteral("E1"), 48);
             for (const char *edit : {"E2", "E3"}) {
                 t.setWidth(QString::fromLatin1(edit), 100);
                 t.setLeft(QString::fromLatin1(edit), 64);
             }
             t.setHeight(QStringLiteral("P25"), height);
             captions({"L4", "E1", "L5", "E2", "L19", "E3"});
         }},
        {"#14", [&] { captions({"L13", "E4"}); }},
        {"#10", [&] { trackBarTag(Slot6); }},
        {"#12", [&] { trackBarTag(Slot7); }},
        {"#15", [&] { trackBarTag(Slot8); }},
        {"#5",
         [&] {
             caption("CB1");
             t.setHeight(QStringLiteral("P19"), ReadScriptInt());
         }},
        {"#12S", [&] { caption("L18"); }},
        {"#1S", [&] { ReadScriptInt(); }},
        {"#6", [&] { caption("CB2"); }},
        {"#7", [&] { caption("CB3"); }},
        {"#8", [&] { caption("CB4"); }},
        {"#8b", [&] { caption("CB5"); }},
        {"#8c", [&] { caption("CB6"); }},
        {"#9", [&] { t.setHeight(QStringLiteral("P29"), ReadScriptInt()); }},
        {"#11",
         [&] {
             caption("D1");
             const int width = ReadScriptInt();
             t.setWidth(QStringLiteral("D1"), width);
             t.setLeft(QStringLiteral("D1"), saturated(163LL - width));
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
        {"#C1", [&] { check("CB1", true); }},
        {"#C1a", [&] { check("CB1", false); }},
        {"#C2", [&] { check("CB2", true); }},
        {"#C2a", [&] { check("CB2", false); }},
        {"#C3", [&] { check("CB3", true); }},
        {"#C4a", [&] { check("CB4", true); }},
        {"#C4b", [&] { check("CB4", false); }},
        {"#C4",
         [&] {
             check("CB4", true);
             check("CB5", true);
         }},
        {"#C5", [&] { check("CB5", true); }},
        {"#C6", [&] { check("CB6", true); }},
        {"#R1", [&] { check("r1", true); }},
        {"#R2", [&] { check("R2", true); }},
        {"#L5", [&] { caption("L15"); }},
        {"#L6", [&] { caption("L18"); }},
        {"#L4", [&] { caption("L12"); }},
        {"#L3", [&] { caption("L10"); }},
        {"#L2", [&] { caption("L8"); }},
        {"#L1", [&] { caption("L7"); }},
        {"#L21a",
         [&] {
             check("CB7", false);
             t.setVisible(QStringLiteral("P18"), false);
         }},
        {"#L21b",
         [&] {
             check("CB7", true);
             t.setVisible(QStringLiteral("P18"), true);
         }},
        {"#L22",
         [&] {
             for (int column = 0; column < 9; ++column)
                 t.setCell(QStringLiteral("SG1"), column, 0, text());
         }},
        {"#R",
         [&] {
             t.setHeight(QStringLiteral("P13"), 90);
             captions({"r1", "R2", "R3", "R4", "R5"});
         }},
        {"#Sa",
         [&] {
             t.setVisible(QStringLiteral("S14"), true);
             state_.ShowAxes = true;
         }},
        {"#Sb",
         [&] {
             t.setVisible(QStringLiteral("S14"), true);
             state_.ShowAxes = false;
         }},
        {"#D10",
         [&] {
             t.setVisible(QStringLiteral("S10"), false);
             state_.ShowSquares = false;
         }},
        {"#D16",
         [&] {
             t.setVisible(QStringLiteral("S16"), false);
             state_.ShowMmPaper = false;
         }},
    };
    for (const auto &[tag, action] : table) {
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
        if (line.startsWith(u'['))
            return;
        target_.appendDescription(line);
    }
}
