#pragma once

#include "interact/figurefile.h"
#include "interact/figurestep.h"
#include "interact/gesture.h"
#include "interact/slots.h"
#include "lesson/script.h"
#include "model/lessonstate.h"
#include "model/options.h"
#include "model/readouttext.h"
#include "proof/proofs.h"
#include "tasks/sitting.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <vector>

#include <optional>

// The lesson below the window: it owns the lesson state, the undo history,
// the gesture in progress and the simulation's timer. Every change of the
// figure goes through one of its commands, which settles the state, records
// the step when the change is done (a drag released, a key's move, a box, a
// slot, a run of the simulation stopped) and signals changed(); the window
// draws what it signals. Captions that follow the lesson (the simulation's
// button, slot 1's value, the topic) it writes through its shell, the same
// interface the lesson script writes through.
class LessonController : public QObject
{
    Q_OBJECT

public:
    explicit LessonController(ScriptTarget &shell, QObject *parent = nullptr);

    const LessonState &state() const { return state_; }
    // The six option boxes as the paint reads them.
    const TickStates &ticks() const { return ticks_; }
    // The colours the figure is drawn in; no part of the figure or its history.
    FigurePalette palette() const { return palette_; }
    // The figure as one step of the history: what a pupil set.
    FigureStep figure() const { return figureStepOf(state_, ticks_); }
    // The topic titles of the lesson script.
    const QStringList &topics() const { return topics_; }
    // A, B, F or C: the handle the keyboard moves, and where its ring goes
    // (paint box pixels).
    int selectedHandle() const { return gesture_.selected(); }
    QPoint focusPoint() const;
    // What a screen reader hears of the figure whose paint wrote these
    // result lines, with the boxes ticked named by their captions.
    QString description(const std::vector<ReadoutText> &readouts) const;
    // Whether the figure differs from the one last opened or saved (the
    // start's, before either): undone back to it, it does not.
    bool isModified() const { return !steps_.atSaved(); }
    // The figure as it is now was saved, or opened.
    void markSaved();
    bool canUndo() const { return steps_.canUndo(); }
    bool canRedo() const { return steps_.canRedo(); }
    // The simulation's timer: whether it ticks, and how often.
    bool timerActive() const { return timer_.isActive(); }
    int timerInterval() const { return timer_.interval(); }

    // The lesson of this script begins, with the boxes ticked as given and
    // the simulation's delay; reset() then lays it out.
    void begin(const QStringList &script, const TickStates &ticks, int delay);
    // What a new size of the drawing area does to the figure: the lesson's
    // reset (A, B and F at their start, the figure before one step back),
    // or the figure kept, scaled to the new area (full screen and back).
    enum class Resize { Reset, KeepFigure };
    // A drawing area of this size: the simulation stops, the lesson's script
    // block applies (once per lesson), and the figure is reset or kept; the
    // steps before stay, scaled. A script error is returned once the figure
    // is shown again.
    std::optional<QString> reset(QSize panel, QSize paintBox, Resize how = Resize::Reset);

    // The figure settled and shown again, unchanged (a repaint the lesson
    // did not cause).
    void refresh();
    // Puts a whole lesson state and the boxes back as they were, as no
    // step; refresh() shows them.
    void replaceState(const LessonState &state, const TickStates &ticks);
    // Shows a figure as one step of the history (A, B, F, C, boxes, slots).
    void showFigure(const FigureStep &figure);
    // The figure as its file keeps it, and a figure's file opened as one
    // step of the history, scaled to the drawing area. A figure that lies
    // partly beyond the drawing area (saved at full screen) is moved along
    // AB into it; how far, in millimetres as the result lines measure (0:
    // not at all).
    FigureFile figureFile() const;
    double openFigure(const FigureFile &file);

    // The tasks: the sitting with the task shown, met or not for the figure
    // as it is. A fresh start, undo and a size change keep the task.
    const TaskSitting &tasks() const { return tasks_; }
    // What a file saved now keeps of them: their place while they are open.
    std::optional<TaskPlace> keptTasks() const
    {
        return tasks_.isOpen() ? std::optional<TaskPlace>(tasks_.place()) : std::nullopt;
    }
    void openTasks(bool open);
    void chooseTaskGrade(TaskGrade grade);
    void nextTask();
    void previousTask();
    void goToTask(int index);
    // The count of the grade begins again: no task met, no answer given.
    void beginTasksAgain();
    void showTaskHint();
    void answerTask(const QString &typed);
    void chooseTaskAnswer(int choice);
    // The task's numbers read anew off the figure as it is now.
    void renewTaskNumbers();

    // The figure's options.
    // A proof walked through on the figure from its first step (none
    // leaves it, the figure as it was), and its steps forwards and back:
    // each a step that undo takes back.
    void showProof(Proof proof);
    void nextProofStep();
    void previousProofStep();
    ProofPlace proofShown() const { return state_.ProofShown; }
    // The step shown on the figure as it is now: its sentence and marks;
    // none outside a proof.
    std::optional<ProofStep> proofStepShown() const;

    void setTick(TickBox box, bool on);
    void setTraced(bool on);
    void setFree(bool on);
    void setPalette(FigurePalette palette);
    void setSlot(Slot slot, int position);
    void toggleSquares();
    void toggleMmPaper();
    void toggleAxes();

    // A press, its moves and its release on the drawing area. A move while
    // no drag is under way returns the cursor the pointer shows there (none
    // for a finger).
    Gesture::Press press(Gesture::Pointer pointer, bool left, QPoint at);
    std::optional<Qt::CursorShape> move(QPoint at, bool touch);
    void release();
    // A key on the drawing area: A, B, F and C choose, the arrows move,
    // Space starts and stops the simulation.
    void key(int key, bool shift);

    // The simulation.
    void toggleSimulation();
    void stopSimulation();
    void tick();
    void setDelay(int delay);
    void setSimStep(int step);

    // Undo and redo of the pupil's steps, and A, B and F back at their start
    // as a step of its own.
    void undo();
    void redo();
    void freshStart();
    // The figure as it is now begins the history anew.
    void forgetSteps() { steps_.beginAt(figure()); }

signals:
    // The lesson state changed and is settled: show it.
    void changed();
    // The boxes and slots were set from a step: the controls follow.
    void controlsChanged();
    // The handle the keyboard moves is another one.
    void focusMoved();
    // A gesture or a run of the simulation ended.
    void movesEnded();
    // The figure is drawn in other colours.
    void paletteChanged(FigurePalette palette);
    // The task shown, its mark, its answer or the count of tasks met changed.
    void tasksChanged();
    // A figure opened brought its simulation's delay and step.
    void simulationSettingsChanged(int delay, int step);
    // The figure came to differ from the one saved, or back to it.
    void modifiedChanged(bool modified);

private:
    class Hold;

    // A change of the figure that is a step of its own once made: shown,
    // then recorded.
    template<typename Change>
    void changeStep(Change change);
    void stepDone();
    void noteModified();
    void endMoves();
    void showStep(const FigureStep &step);
    void resetFigure();
    void rescaleSteps(double from, double to);
    void keepFigure(const FigureFile &figure);
    // The figure in design units as a size change found it, and its step as
    // it was shown after: while nothing moves, a size change back starts
    // from it again, so that the figure comes back to the pixel.
    std::optional<FigureFile> unscaled_;
    std::optional<FigureStep> shownUnscaled_;
    void setTimerInterval(int delay);
    void setSimulationCaption();
    void showStepWithTasks(const FigureStep &leaving, const FigureStep &step);
    // The task looks at the figure: whether what it shows changed.
    bool lookAtTask();
    // After a change of the sitting: the task looks anew and is shown.
    void showTasks();

    ScriptTarget &shell_;
    LessonState state_;
    TickStates ticks_{};
    FigurePalette palette_ = FigurePalette::Design;
    TaskSitting tasks_;
    int taskOpens_ = 0; // figures opened with their own tasks, to number them
    QStringList topics_;
    int topicIndex_ = 0;
    FigureHistory steps_;
    bool modifiedShown_ = false; // as modifiedChanged() last said
    Gesture gesture_;
    QTimer timer_;
    int delay_ = 0;
    QSize panel_, paintBox_;
    // While a reset applies its script block or a step is shown, the
    // changes it makes are neither paints nor steps of their own.
    int held_ = 0;
};
