#pragma once

#include "tasks/catalogue.h"

#include <QChar>
#include <QString>

#include <optional>

// A number as a pupil types it: its value, how many decimals they gave, and
// the unit after it, if any ("mm", "cm²", "°" …, as they wrote it).
struct TypedNumber
{
    double value = 0;
    int decimals = 0;
    QString unit;
    // Read with a separator that the language of the window also writes
    // between thousands ("13,065" in English): it may mean another number.
    std::optional<double> otherReading;
};

// Digits with a decimal comma or point (either, whatever the language), a
// sign, and blanks or a unit after them ("12,5 mm", "3.4cm²"); none when
// the text holds no such number. decimalPoint is the window's language's
// own; the other separator followed by exactly three digits could be a
// thousands separator there, and is noted as a second reading.
std::optional<TypedNumber> readTypedNumber(const QString &typed, QChar decimalPoint);

// What a typed answer is, against the number the task asks for.
enum class AnswerVerdict { Empty, Right, NoNumber, Ambiguous, WrongUnit, Slip, TooLarge, TooSmall };

struct AnswerCheck
{
    AnswerVerdict verdict = AnswerVerdict::Empty;
    const char *slip = nullptr; // the slip's reason, in the context "Tasks"
    // Right as the figure's own result line shows it, outside what the
    // numbers given make: the sentence then says why the two differ.
    bool fromFigure = false;
    double worked = 0; // the number asked for, from the numbers given
    std::optional<TypedNumber> typed;
};

// The numbers a pupil can get from the numbers given as printed: the least
// and the most the answer takes while each given number runs through what
// its rounding allows, widened by half a unit of the precision asked.
struct AnswerRange
{
    double least = 0, most = 0;
    bool holds(double value) const;
};
AnswerRange answerRange(const Task &task, const TaskGivens &givens);

// A typed answer against the task, the numbers it gave and the figure as it
// is (whose own result line may show the number asked for).
AnswerCheck checkAnswer(const Task &task, const TaskGivens &givens, const TaskView &view, const QString &typed,
                        QChar decimalPoint);

// Why an answer is not right, in the window's language; empty for none.
QString answerReason(const Task &task, const AnswerCheck &check, const QString &typed);

// What a right answer adds to the task's sentence: why the figure's own
// line may differ from what the numbers given make; empty for nothing.
QString answerNote(const Task &task, const AnswerCheck &check);

// The unit a task asks in, as a text writes it after a number ("mm", "cm²", "°").
QString unitText(TaskUnit unit);
