#include "tasks/answer.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

std::optional<TypedNumber> readTypedNumber(const QString &typed)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?)(\\d*)(?:[.,](\\d*))?\\s*(?:mm|cm|cm²|cm2|°)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = number.match(typed);
    const QString whole = match.captured(2), fraction = match.captured(3);
    if (!match.hasMatch() || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    const QString text = match.captured(1) + (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.')
                         + fraction + QLatin1Char('0');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return TypedNumber{value, static_cast<int>(fraction.size())};
}

AnswerCheck checkAnswer(const Task &task, const TaskView &view, const QString &typed)
{
    if (typed.trimmed().isEmpty() || !task.asksNumber())
        return {};
    const std::optional<TypedNumber> number = readTypedNumber(typed);
    if (!number)
        return {AnswerVerdict::NoNumber};
    // The last digit typed is the pupil's rounding; the task's tolerance
    // covers the rounding of the numbers it gives.
    const double tolerance = std::max(task.tolerance, std::pow(10.0, -std::min(number->decimals, 6)));
    const auto near = [&](double expected) { return std::fabs(number->value - expected) <= tolerance + 1e-9; };
    const double expected = task.answer(view);
    if (near(expected))
        return {AnswerVerdict::Right};
    for (const TaskSlip &slip : task.slips) {
        if (slip.value && near(slip.value(view)))
            return {AnswerVerdict::Slip, slip.reason};
    }
    return {number->value > expected ? AnswerVerdict::TooLarge : AnswerVerdict::TooSmall};
}

QString answerReason(const AnswerCheck &check, const QString &typed)
{
    const QString shown = typed.trimmed();
    switch (check.verdict) {
    case AnswerVerdict::Empty:
    case AnswerVerdict::Right:
        return {};
    case AnswerVerdict::NoNumber:
        return QCoreApplication::translate("Tasks", "„%1“ ist keine Zahl. Schreibe nur die Zahl, zum Beispiel 12,5.")
            .arg(shown);
    case AnswerVerdict::Slip:
        return QCoreApplication::translate("Tasks", check.slip);
    case AnswerVerdict::TooLarge:
        return QCoreApplication::translate("Tasks", "%1 ist zu groß. Rechne noch einmal nach.").arg(shown);
    case AnswerVerdict::TooSmall:
        return QCoreApplication::translate("Tasks", "%1 ist zu klein. Rechne noch einmal nach.").arg(shown);
    }
    return {};
}
