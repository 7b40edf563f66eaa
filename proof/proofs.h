#pragma once

#include "model/lessonstate.h"
#include "model/options.h"
#include "model/proofplace.h"
#include "tasks/taskview.h"

#include <QString>

#include <optional>
#include <vector>

// What a proof reads of the figure, in the result lines' units and
// rounding: millimetres to one decimal, degrees to one, square centimetres
// to two. The legs, the acute angles and the lunes are the result lines'
// own numbers (the task view's); the rest is worked out here the same way.
struct ProofFigure
{
    TaskView shown;
    double ma = 0, mb = 0, mc = 0;          // M to A, B and C
    double atA = 0, atB = 0;                // the angles of ABC at A and at B
    double besideCA = 0, besideCB = 0;      // the parts of γ beside CA (A, C, M) and CB
    double gamma = 90;                      // the angle at C
    double halfDiscAC = 0, halfDiscBC = 0;  // π · AC² / 8 and π · BC² / 8
    double halfDiscAB = 0;                  // π · AB² / 8, the Thales half disc
    double segmentAC = 0, segmentBC = 0;    // the Thales circle's segments over AC and BC
    double triangle = 0;                    // AC · BC / 2
};

// The proof's numbers of a settled lesson state (a defined figure).
ProofFigure proofFigureOf(const LessonState &state, const TickStates &ticks);

// One step: its sentence in the window's language with the figure's
// numbers, and the parts it marks.
struct ProofStep
{
    QString sentence;
    std::vector<ProofMark> marks;
    bool breaks = false; // here the argument does not hold for this figure (C off the circle)
};

// How a step's sentence gives its numbers: filled in from the figure as
// the result lines write them, as gaps for a worksheet's pupil to fill, or
// as a worksheet's key writes numbers (every decimal of its kind).
enum class ProofNumbers { Filled, Gaps, Key };

// The step (0 to proofStepCount − 1) of the proof on this figure.
ProofStep proofStep(Proof proof, int step, const ProofFigure &figure, ProofNumbers numbers = ProofNumbers::Filled);

// The proof's name, as the window offers it.
QString proofName(Proof proof);

// The step a lesson state shows, as it stands now; none outside a proof or
// on a figure too short for a triangle.
std::optional<ProofStep> proofStepShown(const LessonState &state, const TickStates &ticks);
