#include "control/lessoncontroller.h"

#include "interact/drag.h"
#include "interact/keys.h"
#include "interact/options.h"
#include "interact/simulation.h"
#include "lesson/reset.h"
#include "model/view.h"
#include "thales/readouts.h"
#include "thales/settle.h"
#include "thales/summary.h"

#include <QCoreApplication>

#include <cmath>

#include <QScopedValueRollback>

// While at least one of these lives, refresh() and stepDone() return at once. It counts rather
// than flags, so a hold taken inside another does not end the outer one, and the destructor
// releases it even when a script block throws.
class LessonController::Hold
{
public:
    explicit Hold(LessonController &lesson)
        : lesson_(lesson)
    {
        ++lesson_.held_;
    }
    ~Hold() { --lesson_.held_; }
    // A copy would lower the count a second time without having raised it.
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

private:
    LessonController &lesson_;
};

LessonController::LessonController(ScriptTarget &shell, QObject *parent)
    : QObject(parent)
    , shell_(shell)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LessonController::tick);
}

QPoint LessonController::focusPoint() const
{
    return handlePlace(state_, gesture_.selected()) + QPoint(state_.ShiftX, 0);
}

QString LessonController::description(const std::vector<ReadoutText> &readouts) const
{
    const auto caption = [](const char *text) { return QCoreApplication::translate("Options", text); };
    QStringList shown;
    for (int box = 0; box < TickBoxCount; ++box) {
        if (ticks_[box])
            shown << caption(figurePart(box).caption);
    }
    if (state_.TraceC)
        shown << caption(TraceCaption);
    if (state_.FreeC)
        shown << caption(FreeCaption);
    return figureDescription(state_, shown, readouts);
}

void LessonController::begin(const QStringList &script, const TickStates &ticks, int delay)
{
    state_ = LessonState{};
    // Stays set until reset() finishes, so nothing before the first layout becomes a step.
    state_.Updating = true;
    state_.LessonScript = script;
    topics_ = listeerstellen(state_);
    topicIndex_ = 0;
    state_.SimStep = 1;
    state_.LessonNo = StartLessonNo;
    ticks_ = ticks;
    delay_ = delay;
}

std::optional<QString> LessonController::reset(QSize panel, QSize paintBox, Resize how)
{
    const double before = state_.ViewScale; // 0 before the first reset: no figure yet
    // If nothing moved since the last size change, the stored design-unit figure is used again
    // instead of being computed back from pixels, so rounding does not add up over repeated
    // resizes.
    const bool unmoved = shownUnscaled_ && *shownUnscaled_ == figure();
    const FigureFile shown = unmoved || before <= 0 ? unscaled_.value_or(FigureFile{}) : figureFile();
    panel_ = panel;
    paintBox_ = paintBox;
    // Keeps stopSimulation(), called within resetFigure(), from recording a half-reset figure.
    state_.Updating = true;
    std::optional<QString> failure;
    // A script error is kept as text so that the rest of the reset still runs: the figure is
    // shown, Updating is cleared and the history is brought to the new scale.
    try {
        resetFigure();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (before > 0 && how == Resize::KeepFigure)
        keepFigure(shown);
    refresh();
    state_.Updating = false;
    if (before > 0) {
        // The older steps must be in the new scale before the new figure joins them, or one
        // history would mix pixels of two sizes.
        rescaleSteps(before, state_.ViewScale);
        steps_.stepDone(figure()); // a reset is one step back from the figure before
    } else {
        forgetSteps();
    }
    // A kept figure stores the numbers it came from, not the rounded result; a reset figure is
    // read afresh.
    unscaled_ = before > 0 && how == Resize::KeepFigure ? shown : figureFile();
    shownUnscaled_ = figure();
    return failure;
}

// The figure as it was, at the new size, as no step.
void LessonController::keepFigure(const FigureFile &figure)
{
    // Spans both lines so that the figure is not painted before its trace is in place; reset()
    // refreshes afterwards.
    const Hold hold(*this);
    showStep(figureStepAt(figure, state_.ViewScale));
    state_.ApexTrace = traceAt(figure, state_.ViewScale);
}

// The steps of the last drawing area, in its design units, at this one's.
void LessonController::rescaleSteps(double from, double to)
{
    if (from == to)
        return;
    // Steps carry no trace, hence the empty one; each goes to design units at the old scale and
    // back to pixels at the new.
    steps_.transform([from, to](const FigureStep &step) { return figureStepAt(figureFileOf(step, {}, from), to); });
}

void LessonController::resetFigure()
{
    shell_.setText(Control::D1, tr("Darstellung"));
    stopSimulation();
    placeStartHandles(state_, paintBox_);
    shell_.setText(Control::P14, lineAt(topics_, topicIndex_));
    const std::optional<QString> mask = findBlock(state_);
    if (!mask || state_.AppliedBlock == QString::number(state_.LessonNo))
        return;
    const Hold hold(*this);
    applyBlock(state_, shell_, *mask);
}

void LessonController::refresh()
{
    if (held_)
        return;
    settleLesson(state_, panel_.width());
    // Closed, the tasks look at nothing: a drag pays for them only while they show.
    if (tasks_.isOpen() && lookAtTask())
        emit tasksChanged();
    emit changed();
    noteModified();
}

void LessonController::markSaved()
{
    steps_.markSaved();
    noteModified();
}

void LessonController::noteModified()
{
    if (isModified() == modifiedShown_)
        return;
    modifiedShown_ = isModified();
    emit modifiedChanged(modifiedShown_);
}

void LessonController::replaceState(const LessonState &state, const TickStates &ticks)
{
    // Emits nothing and leaves the history alone.
    state_ = state;
    ticks_ = ticks;
}

void LessonController::showFigure(const FigureStep &figure)
{
    endMoves();
    showStep(figure);
    stepDone();
}

// The step is recorded after refresh(), so the history holds the settled figure, not the raw
// change.
template<typename Change>
void LessonController::changeStep(Change change)
{
    change(state_);
    refresh();
    stepDone();
}

FigureFile LessonController::figureFile() const
{
    FigureFile file = figureFileOf(figure(), state_.ApexTrace, state_.ViewScale);
    file.task = keptTasks();
    file.delay = delay_;
    file.step = state_.SimStep;
    return file;
}

double LessonController::openFigure(const FigureFile &file)
{
    endMoves();
    const int taskOpen = file.task ? ++taskOpens_ : 0;
    if (file.task)
        steps_.keepTasks(tasks_.place(), taskOpen); // an undo of the open brings them back
    // Into the drawing area, whose width in design units the shift sets.
    const double scale = state_.ViewScale;
    const int moved = fittingShift(file, -state_.ShiftX / scale, (panel_.width() - state_.ShiftX) / scale, scale);
    {
        const Hold hold(*this);
        FigureStep step = figureStepAt(file, scale);
        std::vector<QPoint> trace = traceAt(file, scale);
        shiftAlong(step, trace, moved);
        showStep(step);
        state_.ApexTrace = trace;
        if (file.task)
            tasks_.restore(*file.task);
    }
    refresh();
    if (file.task)
        emit tasksChanged();
    if (file.delay && file.step) {
        setDelay(*file.delay);
        setSimStep(*file.step);
        emit simulationSettingsChanged(delay_, state_.SimStep);
    }
    stepDone();
    if (file.task)
        steps_.keepTasks(tasks_.place(), taskOpen); // and a redo the file's
    return std::abs(moved) / ReadoutScale;
}

void LessonController::stepDone()
{
    if (!state_.Updating && !held_)
        steps_.stepDone(figure());
    noteModified();
}

// A drag or a run of the simulation in progress ends as a step of its own.
void LessonController::endMoves()
{
    if (state_.Dragging)
        release();
    if (state_.SimRunning)
        stopSimulation();
}

// The controls follow the step, but the picture is painted once, and none
// of it is a step.
void LessonController::showStep(const FigureStep &step)
{
    {
        const Hold hold(*this);
        if (step.slotValues[0] != state_.TB1Value)
            shell_.setText(Control::L7, QString::number(step.slotValues[0]));
        setApexTraced(state_, step.traceC); // an untraced step has no trace
        putFigureStep(state_, step);
        ticks_ = step.ticks;
        emit controlsChanged();
    }
    refresh();
}

void LessonController::setTick(TickBox box, bool on)
{
    // A control reporting the value it was just given ends here, without a second step.
    if (ticks_[box] == on)
        return;
    ticks_[box] = on;
    refresh();
    stepDone();
}

void LessonController::setTraced(bool on)
{
    if (state_.TraceC != on)
        changeStep([on](LessonState &state) { setApexTraced(state, on); });
}

void LessonController::setFree(bool on)
{
    if (state_.FreeC != on)
        changeStep([on](LessonState &state) { setApexFree(state, on); });
}

void LessonController::showProof(Proof proof)
{
    if (state_.ProofShown.proof != proof)
        changeStep([proof](LessonState &state) { state.ProofShown = proofFromStart(proof); });
}

void LessonController::nextProofStep()
{
    if (proofStepBy(state_.ProofShown, 1) != state_.ProofShown)
        changeStep([](LessonState &state) { state.ProofShown = proofStepBy(state.ProofShown, 1); });
}

void LessonController::previousProofStep()
{
    if (proofStepBy(state_.ProofShown, -1) != state_.ProofShown)
        changeStep([](LessonState &state) { state.ProofShown = proofStepBy(state.ProofShown, -1); });
}

std::optional<ProofStep> LessonController::proofStepShown() const
{
    return ::proofStepShown(state_, ticks_);
}

void LessonController::setPalette(FigurePalette palette)
{
    if (palette_ == palette)
        return;
    palette_ = palette;
    // Chosen before the lesson is laid out, it shows with the first paint.
    if (!panel_.isEmpty())
        refresh();
    emit paletteChanged(palette);
}

// Only slot 1 shows its value beside its track bar.
void LessonController::setSlot(Slot slot, int position)
{
    if (!trackBarChanged(state_, slot, position))
        return;
    if (slot == Slot::TB1)
        shell_.setText(Control::L7, QString::number(position));
    refresh();
    stepDone();
}

void LessonController::toggleSquares()
{
    // The leading :: picks the free function; the bare name would mean this member.
    changeStep(::toggleSquares);
}

void LessonController::toggleMmPaper()
{
    changeStep(::toggleMmPaper);
}

void LessonController::toggleAxes()
{
    changeStep(::toggleAxes);
}

Gesture::Press LessonController::press(Gesture::Pointer pointer, bool left, QPoint at)
{
    // No step is recorded on a press; a drag becomes one in release().
    const Gesture::Press pressed = gesture_.press(state_, pointer, left, at);
    if (pressed == Gesture::Press::Missed)
        refresh();
    else if (pressed == Gesture::Press::Selected)
        emit focusMoved();
    return pressed;
}

std::optional<Qt::CursorShape> LessonController::move(QPoint at, bool touch)
{
    switch (gesture_.move(state_, at)) {
    case Gesture::Move::Hovering:
        if (touch)
            return std::nullopt;
        return hoverHit(state_, at.x(), at.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    case Gesture::Move::Dragged:
        // Paints each move of the drag but records none of them.
        refresh();
        break;
    case Gesture::Move::InTap:
        break;
    }
    return std::nullopt;
}

void LessonController::release()
{
    gesture_.release(state_);
    emit movesEnded();
    stepDone();
}

void LessonController::key(int key, bool shift)
{
    if (const std::optional<int> handle = handleForKey(key)) {
        gesture_.select(*handle);
        emit focusMoved();
    } else if (const int step = arrowStep(key, shift)) {
        changeStep([this, step](LessonState &state) { gesture_.nudge(state, step); });
    } else if (const int rise = riseStep(key, shift)) {
        changeStep([this, rise](LessonState &state) { gesture_.raise(state, rise); });
    } else if (togglesSimulation(key)) {
        toggleSimulation();
    } else if (const int by = proofStepKey(key); by && state_.ProofShown.proof != Proof::None) {
        by > 0 ? nextProofStep() : previousProofStep();
    }
}

void LessonController::toggleSimulation()
{
    // Flipped first, because the caption is chosen from this flag.
    state_.SimRunning = !state_.SimRunning;
    if (!state_.SimRunning) {
        stopSimulation();
        return;
    }
    setTimerInterval(delay_);
    setSimulationCaption();
}

void LessonController::stopSimulation()
{
    state_.SimRunning = false;
    setTimerInterval(0);
    setSimulationCaption();
    emit movesEnded();
    stepDone(); // a run of the simulation is one step
}

void LessonController::setSimulationCaption()
{
    shell_.setText(Control::D2, state_.SimRunning ? tr("Stopp") : tr("Simulation"));
}

void LessonController::tick()
{
    // Ticks repaint without recording; stopSimulation() records the whole run.
    simulationStep(state_);
    refresh();
}

// A new delay restarts a running timer's period.
void LessonController::setDelay(int delay)
{
    // Kept even when the timer is idle, for the next start.
    delay_ = delay;
    if (timer_.isActive())
        setTimerInterval(delay);
}

void LessonController::setSimStep(int step)
{
    state_.SimStep = step;
}

// Interval 0 stops the timer; a new non-zero interval restarts its period;
// the interval it already has changes nothing. Ticks come no faster than
// a window timer's.
void LessonController::setTimerInterval(int delay)
{
    const int milliseconds = tickInterval(delay);
    if (milliseconds == 0) {
        // Stopped before the interval is cleared, since setting an interval on an active QTimer
        // restarts it.
        timer_.stop();
        timer_.setInterval(0);
        return;
    }
    // Restarting would postpone the next tick: 80 ms into a 100 ms period, it would come after 180
    // ms instead of 100.
    if (timer_.isActive() && timer_.interval() == milliseconds)
        return;
    timer_.start(milliseconds);
}

void LessonController::undo()
{
    endMoves();
    const FigureStep leaving = steps_.current();
    if (const std::optional<FigureStep> before = steps_.undo())
        showStepWithTasks(leaving, *before);
}

void LessonController::redo()
{
    endMoves();
    const FigureStep leaving = steps_.current();
    if (const std::optional<FigureStep> after = steps_.redo())
        showStepWithTasks(leaving, *after);
}

// A step, and across the open of a figure with its own tasks the tasks
// on the other side of it. Any other step leaves the tasks as they are.
void LessonController::showStepWithTasks(const FigureStep &leaving, const FigureStep &step)
{
    showStep(step);
    if (!step.tasks || step.taskOpen == 0 || step.taskOpen != leaving.taskOpen)
        return;
    tasks_.restore(*step.tasks);
    showTasks();
}

// A, B and F where the lesson starts them, the boxes as they are.
void LessonController::freshStart()
{
    endMoves();
    changeStep([this](LessonState &state) { placeStartPoints(state, paintBox_); });
}
