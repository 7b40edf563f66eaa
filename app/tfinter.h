#pragma once

#include "app/resulttable.h"
#include "app/lessonexport.h"
#include "interact/figurestep.h"
#include "interact/gesture.h"
#include "interact/slots.h"
#include "model/lessonstate.h"
#include "render/animation.h"
#include "render/paintcontext.h"
#include "render/picture.h"
#include "thales/sheet.h"
#include "toolkit/paintbuffer.h"
#include "toolkit/throttle.h"

#include "ui_tfinter.h"

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QPainter;
class DesignSizePolicy;
class HelpWindow;
namespace Ui {
class Polyhedra;
}

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The lesson's main window. Its controls carry their design names; its
// handlers carry the names of the lesson's design and change the lesson
// state, then repaint through Darstellung.
class TFInter : public QWidget, private Ui::TFInter
{
    Q_OBJECT

public:
    static constexpr QSize DesignSize{1001, 690};

    explicit TFInter(QWidget *parent = nullptr);
    ~TFInter() override;

    LessonState State;
    QStringList TopicList;
    int TopicIndex = 0;
    PaintBuffer BackBuffer;
    QTimer Timer1;

    int helpContext() const;

    // What the window writes into files, as it is now.
    LessonExport exports() const;
    WriteResult exportPicture(const QString &path, bool crop = false) const
    {
        return exports().writePictureFile(path, crop);
    }
    WriteResult exportAnimation(const QString &path, const AnimationProgress &progress = {}) const
    {
        return exports().writeAnimationFile(path, progress);
    }
    WriteResult exportWorksheet(const QString &path, std::uint32_t seed, int level = DefaultSheetLevel) const
    {
        return exports().writeWorksheetFile(path, DefaultSheetFigures, seed, level);
    }
    // The handle the keyboard moves: A, B or F.
    int selectedHandle() const { return gesture_.selected(); }
    // The help window, once F1 has opened it.
    HelpWindow *helpWindow() const { return help_; }
    // The result lines of the last paint, top to bottom as they were written.
    const std::vector<ReadoutText> &lastReadouts() const { return readouts_; }
    // The tick states of CB1 to CB6 as a paint reads them.
    TickStates currentTicks() const;
    // Whether a step of the figure can be undone, or an undone one redone.
    bool canUndo() const { return steps_.canUndo(); }
    bool canRedo() const { return steps_.canRedo(); }
    // The figure as it is now begins the history anew.
    void forgetSteps() { steps_.beginAt(figureStep()); }
    // The drawing area's picture as it is now.
    PictureSource currentPicture() const;

public slots:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void Neuwert();
    void Darstellung();
    void B1C();
    void CB1Click();
    void CB7Click();
    // "Spur von C" and "C frei".
    void traceToggled(bool on);
    void freeApexToggled(bool on);

    // Dragging on the drawing area.
    void PB1MD(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PB1MM(Qt::KeyboardModifiers shift, int x, int y);
    void PB1MU(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // The simulation.
    void S2C();
    void Timer1Timer();
    void Rx1C();
    void Rx2C();

    // Display options and tool buttons.
    void S4C();
    void miC();
    void ksclick();

    // Parameter slots: a track bar's change, and the spin button beside it.
    void TB1C() { trackBarChange(Slot::TB1, TB1); }
    void TB2C() { trackBarChange(Slot::TB2, TB2); }
    void TB3C() { trackBarChange(Slot::TB3, TB3); }
    void TB4C() { trackBarChange(Slot::TB4, TB4); }
    void TB6C() { trackBarChange(Slot::TB6, TB6); }
    void TB7C() { trackBarChange(Slot::TB7, TB7); }
    void TB8C() { trackBarChange(Slot::TB8, TB8); }
    void S13C() { spinButtonClick(s13, TB1); }
    void S15C() { spinButtonClick(s15, TB2); }
    void S17C() { spinButtonClick(Rx3, TB3); }
    void S22C() { spinButtonClick(Rx4, TB4); }
    void S24C() { spinButtonClick(Rx5, TB6); }
    void S26C() { spinButtonClick(Rx6, TB7); }
    void Rx8BC() { spinButtonClick(Rx8, TB8); }
    void B3Click() { Darstellung(); }

public:
    // The keyboard on the drawing area.
    void PB1KeyDown(int key, Qt::KeyboardModifiers shift);
    void saveDialog();
    // Ctrl+Z, Ctrl+Y (Ctrl+Shift+Z) and Ctrl+R ("Neu beginnen").
    void undoStep();
    void redoStep();
    void freshStart();
    void copyPicture();
    void printPicture();
    void showHelp();

public:
    // Paints one cell of the table SG1.
    void SG1DrawCell(QPainter *painter, int column, int row, const QRect &rect, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void connectHandlers();
    void connectShortcuts();
    void toggleFullScreen();
    void resetSteps();
    FigureStep figureStep() const;
    void stepDone();
    void endMoves();
    void showStep(const FigureStep &step);
    void stopSimulation();
    void setTimer1Interval(int delay);
    void trackBarChange(Slot slot, QSlider *trackBar);
    void spinButtonClick(SpinButton *button, QSlider *trackBar);

    void updateFocusMark();
    void describeFigure();
    void buildResultTable();
    void buildPolyhedra();

    // A screen reader hears at most four states of the figure a second.
    static constexpr int DescriptionIntervalMs = 250;

    std::vector<ReadoutText> readouts_;
    Gesture gesture_;
    HelpWindow *help_ = nullptr;
    DesignSizePolicy *designSize_;
    ResultTable resultTable_;
    std::unique_ptr<Ui::Polyhedra> polyhedra_;
    // While a reset applies its script block, the boxes it ticks would each
    // repaint a picture that the reset's own repaint replaces unseen.
    bool repaintHeld_ = false;
    FigureHistory steps_;
    // While a step is shown, its boxes and slots are no steps of their own.
    bool stepsHeld_ = false;
    Throttle description_;
};
