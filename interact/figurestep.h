#pragma once

#include "model/history.h"
#include "model/lessonstate.h"
#include "model/options.h"
#include "model/proofplace.h"
#include "model/readouttext.h"
#include "model/taskplace.h"

#include <QSize>

#include <array>
#include <optional>

// What a pupil changes of the figure, as one step of the undo history:
// the points A, B and F, the ticked boxes, the slots and the grids, C's
// trace and freedom (its trace's places are no step), and the proof shown
// with its step. The rest follows from
// these when the figure is painted.
struct FigureStep
{
    std::array<QPoint, 3> points{}; // A, B, F
    TickStates ticks{};
    std::array<int, 7> slotValues{}; // TB1Value … TB8Value, in the order of Slot
    bool squares = false, mmPaper = false, axes = false;
    bool traceC = false, freeC = false;
    std::optional<int> freeApexY;
    ProofPlace proof; // the proof shown and its step
    // Beside a figure opened with its own tasks: the tasks just before the
    // open (on the figure before it) or just after (on the figure it
    // brought), both marked with the open's number. An undo or a redo from
    // one of the two to the other brings its tasks back; any other step
    // keeps the tasks. No change of its own: the figure tells steps apart.
    std::optional<TaskPlace> tasks;
    int taskOpen = 0;

    bool operator==(const FigureStep &other) const
    {
        return points == other.points && ticks == other.ticks && slotValues == other.slotValues
               && squares == other.squares && mmPaper == other.mmPaper && axes == other.axes
               && traceC == other.traceC && freeC == other.freeC && freeApexY == other.freeApexY
               && proof == other.proof;
    }
};

// The step the lesson shows now, with the boxes ticked as given.
FigureStep figureStepOf(const LessonState &state, const TickStates &ticks);

// Puts the step's points, slots and grids back into the lesson state; the
// ticks are the window's boxes.
void putFigureStep(LessonState &state, const FigureStep &step);

// A, B and F back at their start for a drawing area of this size, C on the
// circle above F and its trace gone, the rest of the figure as it is: a
// fresh start without a new lesson.
void placeStartPoints(LessonState &state, QSize paintBox);

// The figure's steps as a pupil takes them: whatever changed since the last
// step ends as one step when the change is done (a drag released, a key, a
// box, a slot, a run of the simulation stopped).
class FigureHistory
{
public:
    // The figure is now as given; a change since the last step is a step.
    void stepDone(const FigureStep &now)
    {
        if (now == last_)
            return;
        steps_.record(last_);
        last_ = now;
        // A step taken after undoing past the saved figure leaves it behind.
        if (saved_ && *saved_ > position_)
            saved_.reset();
        if (position_ < StepsKept) {
            ++position_;
        } else if (saved_ && --*saved_ < 0) {
            saved_.reset(); // the oldest step went, and with it the saved figure
        }
    }
    // The figure to show for an undo or a redo, which is then the last step.
    std::optional<FigureStep> undo() { return moved(take(steps_.undo(last_)), -1); }
    std::optional<FigureStep> redo() { return moved(take(steps_.redo(last_)), +1); }
    // The tasks as the figure now has them, kept with it for the open
    // numbered taskOpen (before it, and after it).
    void keepTasks(const TaskPlace &place, int taskOpen)
    {
        last_.tasks = place;
        last_.taskOpen = taskOpen;
    }
    // The figure as it is now, as the history holds it.
    const FigureStep &current() const { return last_; }
    // A new lesson begins with no steps before it.
    void beginAt(const FigureStep &now)
    {
        steps_.clear();
        last_ = now;
        position_ = 0;
        saved_ = 0;
    }
    // The figure as it is now is the one saved (or opened); whether it is
    // still, after the steps since or undone back to it.
    void markSaved() { saved_ = position_; }
    bool atSaved() const { return saved_ && *saved_ == position_; }
    bool canUndo() const { return steps_.canUndo(); }
    bool canRedo() const { return steps_.canRedo(); }
    // Every step, the last one too, changed by change.
    template<typename Change>
    void transform(Change change)
    {
        steps_.transform(change);
        last_ = change(last_);
    }

private:
    static constexpr int StepsKept = 1000; // as many as the undo history keeps

    std::optional<FigureStep> take(std::optional<FigureStep> step)
    {
        if (step)
            last_ = *step;
        return step;
    }
    std::optional<FigureStep> moved(std::optional<FigureStep> step, int by)
    {
        if (step)
            position_ += by;
        return step;
    }

    UndoHistory<FigureStep, StepsKept> steps_;
    FigureStep last_;
    int position_ = 0;          // how many steps there are to undo
    std::optional<int> saved_ = 0; // where the figure saved is; none: gone
};
