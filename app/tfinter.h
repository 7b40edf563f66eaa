#pragma once

#include "app/resulttable.h"
#include "model/lessonstate.h"
#include "render/animation.h"
#include "render/picture.h"
#include "thales/sheet.h"
#include "render/paintcontext.h"
#include "toolkit/throttle.h"

#include "ui_tfinter.h"

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QPainter;
class HelpWindow;
enum class Slot;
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
    QImage BackBuffer;
    QTimer Timer1;

    int helpContext() const;

    // The drawing area as it is now (or its figure cut out, with crop),
    // written as PNG, SVG or PDF by the file's extension; false with a
    // message when it cannot be written.
    bool exportPicture(const QString &path, QString *error = nullptr, bool crop = false) const;
    // One cycle of the simulation from the figure as it is, with the delay
    // and step set in the window, as a looping GIF; false with a message when
    // it cannot be written, with none when progress cancelled it.
    bool exportAnimation(const QString &path, QString *error = nullptr, const AnimationProgress &progress = {}) const;
    // A worksheet of WorksheetFigures figures drawn from seed for the grade
    // of level, with the boxes ticked as they are, and its answers.
    static constexpr int WorksheetFigures = 4;
    bool exportWorksheet(const QString &path, std::uint32_t seed, QString *error = nullptr,
                         int level = DefaultSheetLevel) const;
    // The handle the keyboard moves: A, B or F.
    int selectedHandle() const { return selectedHandle_; }
    // The help window, once F1 has opened it.
    HelpWindow *helpWindow() const { return help_; }
    // The result lines of the last paint, top to bottom as they were written.
    const std::vector<ReadoutText> &lastReadouts() const { return readouts_; }
    // The tick states of CB1 to CB6 as a paint reads them.
    TickStates currentTicks() const;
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

    // Parameter slots.
    void TB1C();
    void TB2C();
    void TB3C();
    void TB4C();
    void TB6C();
    void TB7C();
    void TB8C();
    void S13C();
    void S15C();
    void S17C();
    void S22C();
    void S24C();
    void S26C();
    void Rx8BC();
    void B3Click();

public:
    // The keyboard on the drawing area.
    void PB1KeyDown(int key, Qt::KeyboardModifiers shift);
    void saveDialog();
    void copyPicture();
    void printPicture();
    void showHelp();

public:
    // Paints one cell of the table SG1.
    void SG1DrawCell(QPainter *painter, int column, int row, const QRect &rect, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectHandlers();
    void toggleFullScreen();
    bool inDesignState() const;
    void settleSize();
    void panelResized();
    void resetSteps();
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
    int selectedHandle_ = HandleF;
    // Where a finger or a pen came down, until it leaves the tap's circle.
    std::optional<QPoint> tapStart_;
    HelpWindow *help_ = nullptr;
    GlyphCache glyphs_;
    // What the last paint left clear in BackBuffer.
    ClearRows clearRows_;
    QSize resetPanelSize_;
    ResultTable resultTable_;
    std::unique_ptr<Ui::Polyhedra> polyhedra_;
    // While a reset applies its script block, the boxes it ticks would each
    // repaint a picture that the reset's own repaint replaces unseen.
    bool repaintHeld_ = false;
    Throttle description_;
};
