#pragma once

#include "interact/figurestep.h"
#include "interact/slots.h"
#include "model/options.h"
#include "model/taskplace.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <variant>
#include <vector>

// A figure as its file keeps it: what the pupil set, with every place in
// the lesson's design units (the 400 × 400 square the view maps onto the
// drawing area), so that the file opens at any size of the window.
struct FigureFile
{
    std::array<double, 3> x{}; // A, B and F along the base line
    std::optional<double> freeApexY; // a free C off the circle: its y
    TickStates ticks{};
    bool traceC = false, freeC = false;
    std::array<int, SlotCount> slotValues{};
    bool squares = false, mmPaper = false, axes = false;
    std::vector<QPointF> trace; // the places C took while traced
    std::optional<TaskPlace> task; // the tasks where the figure was kept
    ProofPlace proof;              // the proof shown and its step
    // The simulation's "Verzögerung" (ms a step) and "Schrittweite"
    // (pixels a step), where the figure was kept with them.
    std::optional<int> delay, step;

    bool operator==(const FigureFile &) const = default;
};

// The file's extension, and its format's version: a file of a newer one is
// refused, not guessed at.
inline const QString FigureSuffix = QStringLiteral("zedazud");
constexpr int FigureFormatVersion = 1;
// The simulation's settings as the window's boxes take them.
constexpr int LeastSimDelay = 1, MostSimDelay = 50, MostSimStep = 20;
// Larger files are no figure of ours (a full trace takes about 200 kB).
constexpr qint64 MostFigureBytes = 1024 * 1024;

// The figure as the file's text: JSON, UTF-8.
QByteArray figureText(const FigureFile &figure);
// The figure a file's text holds, or why it holds none (a German sentence
// without the file's name).
std::variant<FigureFile, QString> readFigureText(const QByteArray &text);

// The figure shown now (its step and C's trace, in view pixels of this
// scale), and back.
FigureFile figureFileOf(const FigureStep &step, const std::vector<QPoint> &trace, double viewScale);
FigureStep figureStepAt(const FigureFile &figure, double viewScale);
std::vector<QPoint> traceAt(const FigureFile &figure, double viewScale);

// How far the figure must move along AB, in whole view pixels of this
// scale, to lie with its arc and lunes within left … right (design units),
// as little as it takes, or centred there where it is wider; 0: it lies
// there already. Whole pixels, so that its lengths stay to the pixel.
int fittingShift(const FigureFile &figure, double left, double right, double viewScale);
// The figure's points (A, B, F, C's trace) moved that many pixels along AB.
void shiftAlong(FigureStep &step, std::vector<QPoint> &trace, int pixels);
