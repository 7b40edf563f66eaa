#pragma once

#include "tasks/catalogue.h"

#include <QString>

#include <optional>

// A number as a pupil types it, and how many decimals they gave.
struct TypedNumber
{
    double value = 0;
    int decimals = 0;
};

// Digits with a decimal comma or point (either, whatever the language), a
// sign, and blanks or a unit after them ("12,5 mm", "3.4cm²"); none when
// the text holds no such number.
std::optional<TypedNumber> readTypedNumber(const QString &typed);

// What a typed answer is, against the number the figure shown asks for.
enum class AnswerVerdict { Empty, Right, NoNumber, Slip, TooLarge, TooSmall };

struct AnswerCheck
{
    AnswerVerdict verdict = AnswerVerdict::Empty;
    const char *slip = nullptr; // the slip's reason, in the context "Tasks"
};

AnswerCheck checkAnswer(const Task &task, const TaskView &view, const QString &typed);

// Why an answer is wrong, in the window's language; empty for none.
QString answerReason(const AnswerCheck &check, const QString &typed);
