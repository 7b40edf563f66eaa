#pragma once

#include "render/paintcontext.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// A worksheet holds from 1 to this many exercise figures.
constexpr int MaxWorksheetFigures = 24;

// The x of A, B and F of count figures, drawn from seed: the same seed gives
// the same figures. Each fits a drawing area of the design size (826 x 661):
// AB from 160 to 460 pixels, F well inside AB.
std::vector<std::array<int, 3>> worksheetFigures(int count, std::uint32_t seed);

// The task below a figure, two lines: its lengths, and what to find.
QStringList worksheetTask(const std::array<int, 3> &figure, bool lunes);

// Writes an A4 PDF in German: the figures with their tasks and without
// result lines, two a page, then "Lösungen": each figure's points and the
// result lines the program gives for them with the same ticks. Written
// beside the target and renamed into place; false with a message naming the
// path when it cannot be written.
bool writeWorksheet(const QString &path, const std::vector<std::array<int, 3>> &figures, TickStates ticks,
                    QString *error);
