#pragma once

#include "app/controltarget.h"
#include "app/resulttable.h"
#include "app/lessonexport.h"
#include "app/remembered.h"
#include "control/lessoncontroller.h"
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
#include <QWidget>

class DesignSizePolicy;
class FigureDocument;
class HelpWindow;
class OpenFigures;
namespace Ui {
class Polyhedra;
}

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The lesson's main window. Its controls carry their design names; its
// handlers carry the names of the lesson's design and hand each change to
// the lesson controller, whose changed() it shows through Darstellung.
class TFInter : public QWidget, private Ui::TFInter
{
    Q_OBJECT

public:
    static constexpr QSize DesignSize{1001, 690};

    explicit TFInter(QWidget *parent = nullptr);
    ~TFInter() override;

    // The lesson the window shows; tests drive it as the controls do.
    LessonController &lesson() { return lesson_; }
    const LessonController &lesson() const { return lesson_; }
    // The drawing area's picture as the last paint left it.
    const QImage &shownPicture() const { return BackBuffer.image(); }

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
    // Opens the figure saved at path as one step; a file that holds none is
    // told in a message box. It joins the recent figures.
    bool openFigure(const QString &path);
    // The help window, once F1 has opened it.
    HelpWindow *helpWindow() const { return help_; }
    // The result lines of the last paint, top to bottom as they were written.
    const std::vector<ReadoutText> &lastReadouts() const { return readouts_; }
    // The drawing area's picture as it is now.
    PictureSource currentPicture() const;

public slots:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void Neuwert();
    void Darstellung();
    void B1C();
    void CB7Click();

    // Dragging on the drawing area.
    void PB1MD(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PB1MM(Qt::KeyboardModifiers shift, int x, int y);
    void PB1MU(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // The simulation.
    void S2C() { lesson_.toggleSimulation(); }
    // One tick, as the controller's own timer gives it: a seam for the
    // tests, benchmarks and fuzzers, which tick without waiting.
    void Timer1Timer() { lesson_.tick(); }

    // The grids' tool buttons.
    void S4C() { lesson_.toggleSquares(); }
    void miC() { lesson_.toggleMmPaper(); }
    void ksclick() { lesson_.toggleAxes(); }

public:
    // The keyboard on the drawing area.
    void PB1KeyDown(int key, Qt::KeyboardModifiers shift);
    bool saveDialog();
    bool saveWithDialog(const QString &firstKind);
    bool saveFigure();
    void copyPicture();
    void printPicture();
    void showHelp();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The option boxes in the order of TickBox (found by the figure parts'
    // names as the window is built), the track bars in the order of the slots.
    const std::array<QCheckBox *, TickBoxCount> &optionBoxes() const { return optionBoxes_; }
    std::array<QSlider *, SlotCount> trackBars() const { return {TB1, TB2, TB3, TB4, TB6, TB7, TB8}; }
    void connectHandlers();
    void connectOptions();
    void connectSlots();
    void connectShortcuts();
    void connectLesson();
    void toggleFullScreen();
    void showControls();
    static void spinButtonClick(SpinButton *button, QSlider *trackBar);

    void updateFocusMark();
    void describeFigure();
    void buildResultTable();
    void buildPolyhedra();

    // A screen reader hears at most four states of the figure a second.
    static constexpr int DescriptionIntervalMs = 250;

    PaintBuffer BackBuffer;
    std::vector<ReadoutText> readouts_;
    HelpWindow *help_ = nullptr;
    std::array<QCheckBox *, TickBoxCount> optionBoxes_{};
    DesignSizePolicy *designSize_;
    ResultTable resultTable_;
    ControlTreeTarget shell_;
    LessonController lesson_;
    Remembered remembered_;
    FigureDocument *document_ = nullptr;
    OpenFigures *figures_ = nullptr;
    std::unique_ptr<Ui::Polyhedra> polyhedra_;
    Throttle description_;
    LessonController::Resize nextResize_ = LessonController::Resize::Reset;
};
