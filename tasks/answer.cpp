/*
 * Judges what a pupil typed as the answer to a task and words the reply. checkAnswer reads the
 * text into a number and a unit, converts it into the task's unit, and compares it first with the
 * range of right answers and then with the known slips. answerReason and answerNote turn the
 * resulting AnswerCheck into sentences, so they need the check made for that same task. Ranges are
 * used instead of single values because the numbers given are themselves rounded.
 */
#include "tasks/answer.h"

#include "numtext/numtext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Keeps a value that lies exactly on the edge of a range from failing through floating-point
// error.
constexpr double Slack = 1e-9;

// Half of the last digit's place: 0.5 for no decimals, 0.05 for one. More than six decimals count
// as six, so a long typed fraction cannot shrink the tolerance without end.
double halfUnit(int decimals)
{
    return 0.5 * std::pow(10.0, -std::clamp(decimals, 0, 6));
}

// The kinds of unit a pupil may write, and each unit's factor into the
// unit a task of that kind asks in (mm, cm², °).
enum class UnitKind { None, Length, Area, Angle };

struct UnitOf
{
    UnitKind kind = UnitKind::None;
    double factor = 1;
};

// No unit at all is a known case, with the kind None and the factor 1; nullopt means a word that
// is not in the table. Upper and lower case count alike, so "MM" is read as mm.
std::optional<UnitOf> unitOf(const QString &unit)
{
    struct Known
    {
        const char *name;
        UnitOf unit;
    };
    static const Known known[] = {
        {"", {}},
        {"mm", {UnitKind::Length, 1}},
        {"cm", {UnitKind::Length, 10}},
        {"dm", {UnitKind::Length, 100}},
        {"m", {UnitKind::Length, 1000}},
        {"mm²", {UnitKind::Area, 0.01}},
        {"cm²", {UnitKind::Area, 1}},
        {"dm²", {UnitKind::Area, 100}},
        {"m²", {UnitKind::Area, 10000}},
        {"°", {UnitKind::Angle, 1}},
    };
    // "cm2" as a keyboard without ² writes it.
    QString written = unit;
    if (written.endsWith(QLatin1Char('2')))
        written.back() = QChar(0x00b2);
    for (const Known &k : known) {
        if (written.compare(QString::fromUtf8(k.name), Qt::CaseInsensitive) == 0)
            return k.unit;
    }
    return std::nullopt;
}

UnitKind kindOf(TaskUnit unit)
{
    switch (unit) {
    case TaskUnit::Millimetre:
        return UnitKind::Length;
    case TaskUnit::SquareCentimetre:
        return UnitKind::Area;
    case TaskUnit::Degree:
        return UnitKind::Angle;
    case TaskUnit::None:
        break;
    }
    return UnitKind::None;
}

// The least and the most of f over the box of the numbers given, each
// within half a unit of its last printed digit. Every answer and slip of
// the catalogue grows or shrinks steadily with each number given, so its
// bounds lie at the box's corners.
template<typename F>
AnswerRange rangeOver(const Task &task, const TaskGivens &givens, F f)
{
    // The limits start the wrong way round so that the first corner sets both.
    AnswerRange range{INFINITY, -INFINITY};
    // Bit i of corner decides whether given i is raised or lowered: corner 2 lowers the first and
    // raises the second. A given of 30 without decimals is tried as 29.5 and 30.5. Where a given
    // has no value, its bit changes nothing and corners merely repeat.
    for (int corner = 0; corner < 4; ++corner) {
        TaskGivens at = givens;
        for (int i = 0; i < 2; ++i) {
            if (task.given[i].value)
                at[i] += (corner >> i & 1 ? 1 : -1) * halfUnit(task.given[i].decimals);
        }
        const double value = f(at);
        range.least = std::min(range.least, value);
        range.most = std::max(range.most, value);
    }
    return range;
}

QString tasksText(const char *source)
{
    return QCoreApplication::translate("Tasks", source);
}

QString wrongUnitReason(TaskUnit asked, const QString &unit)
{
    switch (asked) {
    case TaskUnit::Millimetre:
        return QCoreApplication::translate("Tasks", "„%1“ ist keine Einheit für Längen. Gib die Länge in mm an.").arg(unit);
    case TaskUnit::SquareCentimetre:
        return QCoreApplication::translate("Tasks", "„%1“ ist keine Einheit für Flächeninhalte. Gib den Flächeninhalt in cm² an.").arg(unit);
    case TaskUnit::Degree:
        return QCoreApplication::translate("Tasks", "„%1“ ist keine Einheit für Winkel. Gib den Winkel in Grad an, zum Beispiel 30°.").arg(unit);
    case TaskUnit::None:
        break;
    }
    // Reached for a task that asks for a bare number: there even a known unit such as mm is wrong.
    return QCoreApplication::translate("Tasks", "Schreibe die Zahl ohne „%1“.").arg(unit);
}

} // namespace

std::optional<TypedNumber> readTypedNumber(const QString &typed, QChar decimalPoint)
{
    // The groups are sign, whole digits, separator, fraction and unit. Only one separator fits and
    // a unit cannot start with a digit, so "1.234,5" and "12 345" do not match, while "5 cm2"
    // does.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?)(\\d*)(?:([.,])(\\d*))?\\s*((?:[^\\d\\s.,+-]\\S*)?)\\s*$"));
    const QRegularExpressionMatch match = number.match(typed);
    const QString whole = match.captured(2), separator = match.captured(3), fraction = match.captured(4);
    if (!match.hasMatch() || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    const QString text = match.captured(1) + (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.')
                         + fraction + QLatin1Char('0');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    TypedNumber read{value, static_cast<int>(fraction.size()), match.captured(5), std::nullopt};
    // "13,065" where a comma also parts thousands: 13.065 or 13065.
    const bool thousands = separator.size() == 1 && separator[0] != decimalPoint && fraction.size() == 3
                           && !whole.isEmpty() && whole.size() <= 3 && whole[0] != QLatin1Char('0');
    // The second reading is kept only if the separator is not the expected decimal point and one
    // to three digits, not starting with 0, stand before exactly three. "0,125" and "1234,567"
    // therefore have one reading.
    if (thousands)
        read.otherReading = (match.captured(1) + whole + fraction).toDouble();
    return read;
}

bool AnswerRange::holds(double value) const
{
    return value >= least - Slack && value <= most + Slack;
}

// Two roundings add up here, that of the numbers given and that of the answer. If the answer is
// twice a given 30 without decimals, the range is 59 to 61, and an answer asked to one decimal
// widens it to 58.95 to 61.05.
AnswerRange answerRange(const Task &task, const TaskGivens &givens)
{
    AnswerRange range = rangeOver(task, givens, task.answer);
    range.least -= halfUnit(task.decimals);
    range.most += halfUnit(task.decimals);
    return range;
}

AnswerCheck checkAnswer(const Task &task, const TaskGivens &givens, const TaskView &view, const QString &typed,
                        QChar decimalPoint)
{
    if (typed.trimmed().isEmpty() || !task.asksNumber())
        return {};
    AnswerCheck check;
    // Worked out before the text is read, so that each verdict below carries it.
    check.worked = task.answer(givens);
    check.typed = readTypedNumber(typed, decimalPoint);
    if (!check.typed) {
        check.verdict = AnswerVerdict::NoNumber;
        return check;
    }
    // An ambiguous number ends the check before its unit is looked at, since no single value could
    // be compared.
    if (check.typed->otherReading) {
        check.verdict = AnswerVerdict::Ambiguous;
        return check;
    }
    const std::optional<UnitOf> unit = unitOf(check.typed->unit);
    if (!unit) {
        check.verdict = AnswerVerdict::NoNumber;
        return check;
    }
    // A number without a unit passes and is taken in the unit the task asks for.
    if (unit->kind != UnitKind::None && unit->kind != kindOf(task.unit)) {
        check.verdict = AnswerVerdict::WrongUnit;
        return check;
    }
    const double value = check.typed->value * unit->factor;
    // task.shown may be unset, so it is tested before the call. A value read off the figure counts
    // as right within half of the answer's last digit, even outside the range from the rounded
    // numbers.
    const bool shownRight = task.shown && std::fabs(value - task.shown(view)) <= halfUnit(task.decimals) + Slack;
    if (answerRange(task, givens).holds(value) || shownRight) {
        check.verdict = AnswerVerdict::Right;
        // True only when the figure's value alone made the answer right; answerNote depends on it.
        check.fromFigure = !answerRange(task, givens).holds(value);
        return check;
    }
    // A slip is what a likely wrong step makes of the numbers given, within
    // the rounding of the digits typed.
    const double typedHalf = halfUnit(check.typed->decimals) * unit->factor;
    // Slips come after the test for a right answer, so a value that fits both is right, and the
    // first matching slip gives the reason. The tolerance is scaled with the unit: "1,5 cm" is 15
    // mm, give or take 0.5 mm.
    for (const TaskSlip &slip : task.slips) {
        if (!slip.value)
            continue;
        const AnswerRange range = rangeOver(task, givens, slip.value);
        if (value >= range.least - typedHalf - Slack && value <= range.most + typedHalf + Slack) {
            check.verdict = AnswerVerdict::Slip;
            check.slip = slip.reason;
            return check;
        }
    }
    check.verdict = value > check.worked ? AnswerVerdict::TooLarge : AnswerVerdict::TooSmall;
    return check;
}

QString unitText(TaskUnit unit)
{
    switch (unit) {
    case TaskUnit::Millimetre:
        return QStringLiteral("mm");
    case TaskUnit::SquareCentimetre:
        return QStringLiteral("cm²");
    case TaskUnit::Degree:
        return QStringLiteral("°");
    case TaskUnit::None:
        break;
    }
    return {};
}

// check.typed is read only for Ambiguous and WrongUnit, two verdicts checkAnswer gives after a
// number was read. A check built by other means must fill it for these too.
QString answerReason(const Task &task, const AnswerCheck &check, const QString &typed)
{
    const QString shown = typed.trimmed();
    switch (check.verdict) {
    case AnswerVerdict::Empty:
    case AnswerVerdict::Right:
        return {};
    case AnswerVerdict::NoNumber:
        return QCoreApplication::translate("Tasks", "„%1“ ist keine Zahl. Schreibe nur die Zahl, zum Beispiel 12,5.").arg(shown);
    case AnswerVerdict::Ambiguous: {
        // The first reading is shown with as many decimals as were typed, the second as a whole
        // number: "13,065" gives 13.065 with three decimals and 13065 with none.
        const int decimals = check.typed->decimals;
        // Passing the three texts in one arg call keeps a "%2" inside the typed text from being
        // replaced in turn.
        return QCoreApplication::translate("Tasks", "„%1“ lässt sich zweifach lesen: als %2 oder als %3. Schreibe die Zahl ohne "
                         "Tausendertrennzeichen.")
            .arg(shown, DecimalText(check.typed->value, 1, decimals), DecimalText(*check.typed->otherReading, 1, 0));
    }
    case AnswerVerdict::WrongUnit:
        return wrongUnitReason(task.unit, check.typed->unit);
    case AnswerVerdict::Slip:
        return tasksText(check.slip);
    case AnswerVerdict::TooLarge:
        return QCoreApplication::translate("Tasks", "%1 ist zu groß. Rechne noch einmal nach.").arg(shown);
    case AnswerVerdict::TooSmall:
        return QCoreApplication::translate("Tasks", "%1 ist zu klein. Rechne noch einmal nach.").arg(shown);
    }
    return {};
}

QString answerNote(const Task &task, const AnswerCheck &check)
{
    if (check.verdict != AnswerVerdict::Right || !check.fromFigure)
        return {};
    // A unit stays on the number's line; a degree sign follows it directly.
    const QString gap = task.unit == TaskUnit::Degree ? QString() : QString(QChar(0x00a0));
    // The value from the rounded numbers is shown to the decimals the task asks for, not to those
    // the pupil typed.
    const QString worked = DecimalText(check.worked, 1, task.decimals) + gap + unitText(task.unit);
    return QCoreApplication::translate("Tasks", "Das ist die Zahl, die die Figur zeigt: Sie rechnet mit den ungerundeten Längen. Aus den "
                     "gerundeten Zahlen der Aufgabe kommt %1 heraus.")
        .arg(worked);
}
