#pragma once

#include "model/proofplace.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The lesson this program is: the lesson script's block it applies.
constexpr int StartLessonNo = 35;

// The design's handle table has 61 entries, 0 to 60; this lesson uses
// 0 to 3, 6 to 8, 11 and 12 (and a press looks at 10).
constexpr int HandleCount = 61;

// Handle table entries the lesson gives a meaning.
enum HandleSlot : int {
    HandleCentre = 0,
    HandleA = 1,
    HandleB = 2,
    HandleF = 3,
    SlotIncircle = 6,
    SlotOuterBC = 7,
    SlotOuterAC = 8,
    SlotSpare = 10, // never set in this lesson: (0, 0); a press examines it with 11 and 12
    SlotInnerAFC = 11,
    SlotInnerBFC = 12,
};

// C is no entry of the table: it stands above F, on the Thales circle or,
// set free, at a height of its own. The keyboard and a press name it so.
constexpr int HandleC = HandleCount;

// The state of one lesson, under the names the lesson's design gives them.
// The window owns exactly one; nothing of it is global, so any number of
// windows can live side by side.
struct LessonState
{
    int LessonNo = 0;
    bool Updating = false;
    QStringList LessonScript;
    int ScriptCursor = 0;
    QString AppliedBlock;
    std::array<QPoint, HandleCount> HandlePoints{};
    int LastHandle = 0;
    int GrabbedHandle = 0;
    bool Dragging = false;
    double ViewScale = 0;
    int ShiftX = 0;
    bool ShowSquares = false;
    bool ShowMmPaper = false;
    bool ShowAxes = false;
    bool SimRunning = false;
    bool SimForward = true;
    int SimStep = 0;
    int TB1Value = 0;
    int TB2Value = 0;
    int TB3Value = 0;
    int TB4Value = 0;
    int TB6Value = 0;
    int TB7Value = 0;
    int TB8Value = 0;
    // Beyond the design, both off at the start: the places C took, kept as
    // its trace while TraceC is on, and C set free off the circle.
    bool TraceC = false;
    bool FreeC = false;
    std::optional<int> FreeApexY; // C's y while free and off the circle; none: on it
    std::vector<QPoint> ApexTrace; // unshifted, as the handles
    ProofPlace ProofShown; // the proof walked through on the figure, none at the start

    bool operator==(const LessonState &) const = default;

    QPoint &A() { return HandlePoints[HandleA]; }
    QPoint &B() { return HandlePoints[HandleB]; }
    QPoint &F() { return HandlePoints[HandleF]; }
    const QPoint &A() const { return HandlePoints[HandleA]; }
    const QPoint &B() const { return HandlePoints[HandleB]; }
    const QPoint &F() const { return HandlePoints[HandleF]; }
};
