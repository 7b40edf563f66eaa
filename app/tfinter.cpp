#include "app/tfinter.h"

#include "app/about.h"
#include "app/controltarget.h"
#include "app/helpwindow.h"
#include "app/printing.h"
#include "app/toolglyphs.h"
#include "interact/drag.h"
#include "interact/keys.h"
#include "interact/options.h"
#include "interact/simulation.h"
#include "lesson/reset.h"
#include "model/view.h"
#include "render/grids.h"
#include "render/paintcycle.h"
#include "thales/settle.h"
#include "thales/summary.h"
#include "toolkit/application.h"
#include "toolkit/designsize.h"
#include "toolkit/windowframe.h"

#include "ui_polyhedra.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>

// The help lives in resources of this library; a static library must
// register them itself.
static void initResources()
{
    Q_INIT_RESOURCE(help);
}

TFInter::TFInter(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , description_(DescriptionIntervalMs, [this](const QString &text) {
        if (PaintBox1->accessibleDescription() != text)
            PaintBox1->setAccessibleDescription(text);
    })
{
    initResources();
    setupUi(this);
    P9->buildOnFirstShow([this](Panel *) { buildPolyhedra(); });
    P18->buildOnFirstShow([this](Panel *) { buildResultTable(); });
    setToolGlyphs(S10, S16, S14, SpeedButton1);
    applyFontHeights(this);
    resize(DesignSize);
    // Centred, but never with its title bar above or left of the free area.
    if (QScreen *where = screen()) {
        const QRect free = where->availableGeometry();
        const QPoint centred = free.center() - QPoint(DesignSize.width() / 2, DesignSize.height() / 2);
        move(std::max(centred.x(), free.left()), std::max(centred.y(), free.top()));
    }
    layOutNow(this);
    designSize_ = new DesignSizePolicy(this, DesignSize, P12);
    PaintBox1->setSource(&BackBuffer.image());
    Timer1.setTimerType(Qt::PreciseTimer);
    connectHandlers();
    FormCreate();
}

TFInter::~TFInter()
{
    FormDestroy();
}

void TFInter::connectHandlers()
{
    connect(designSize_, &DesignSizePolicy::areaResized, this, &TFInter::Neuwert);
    connect(CB1, &QCheckBox::toggled, this, &TFInter::CB1Click);
    for (QCheckBox *box : {CB2, CB3, CB4, CB5, CB6})
        connect(box, &QCheckBox::toggled, this, &TFInter::Darstellung);
    connect(CB7, &QCheckBox::toggled, this, &TFInter::CB7Click);
    connect(CBSpur, &QCheckBox::toggled, this, &TFInter::traceToggled);
    connect(CBFrei, &QCheckBox::toggled, this, &TFInter::freeApexToggled);
    // After their repaint, a box's change is a step.
    for (QCheckBox *box : {CB1, CB2, CB3, CB4, CB5, CB6, CBSpur, CBFrei})
        connect(box, &QCheckBox::toggled, this, &TFInter::stepDone);
    connect(D1, &QPushButton::clicked, this, &TFInter::B1C);
    connect(NeuBeginnen, &QPushButton::clicked, this, &TFInter::freshStart);

    connect(PaintBox1, &PaintBox::mouseDown, this, &TFInter::PB1MD);
    connect(PaintBox1, &PaintBox::mouseMove, this, &TFInter::PB1MM);
    connect(PaintBox1, &PaintBox::mouseUp, this, &TFInter::PB1MU);

    connect(D2, &QPushButton::clicked, this, &TFInter::S2C);
    connect(&Timer1, &QTimer::timeout, this, &TFInter::Timer1Timer);
    connect(Rx1, &QSpinBox::valueChanged, this, &TFInter::Rx1C);
    connect(rx2, &QSpinBox::valueChanged, this, &TFInter::Rx2C);

    connect(S10, &QToolButton::clicked, this, &TFInter::S4C);
    connect(S16, &QToolButton::clicked, this, &TFInter::miC);
    connect(S14, &QToolButton::clicked, this, &TFInter::ksclick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFInter::ksclick);
    // E1 takes upper-case input.
    connect(E1, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text != text.toUpper())
            E1->setText(text.toUpper());
    });

    const std::pair<QSlider *, void (TFInter::*)()> trackBars[] = {
        {TB1, &TFInter::TB1C}, {TB2, &TFInter::TB2C}, {TB3, &TFInter::TB3C}, {TB4, &TFInter::TB4C},
        {TB6, &TFInter::TB6C}, {TB7, &TFInter::TB7C}, {TB8, &TFInter::TB8C},
    };
    for (const auto &[trackBar, handler] : trackBars)
        connect(trackBar, &QSlider::valueChanged, this, handler);
    const std::pair<SpinButton *, void (TFInter::*)()> spinButtons[] = {
        {s13, &TFInter::S13C}, {s15, &TFInter::S15C}, {Rx3, &TFInter::S17C}, {Rx4, &TFInter::S22C},
        {Rx5, &TFInter::S24C}, {Rx6, &TFInter::S26C}, {Rx8, &TFInter::Rx8BC},
    };
    for (const auto &[button, handler] : spinButtons) {
        connect(button, &SpinButton::topClick, this, handler);
        connect(button, &SpinButton::bottomClick, this, handler);
    }
    connect(PaintBox1, &PaintBox::keyDown, this, &TFInter::PB1KeyDown);
    connectShortcuts();
}

void TFInter::connectShortcuts()
{
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &TFInter::saveDialog);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this, &TFInter::undoStep);
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &TFInter::redoStep);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, this, &TFInter::freshStart);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &TFInter::copyPicture);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &TFInter::printPicture);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &TFInter::showHelp);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this), &QShortcut::activated, this,
            [this] { showAbout(this); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);
    // The projector view; its new drawing area resets the lesson, as a maximise does.
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this, &TFInter::toggleFullScreen);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (isFullScreen())
            toggleFullScreen();
    });
}

int TFInter::helpContext() const
{
    return property("helpContext").toInt();
}

PictureSource TFInter::currentPicture() const
{
    return PictureSource{State, P12->size(), PaintBox1->size(), currentTicks()};
}

TickStates TFInter::currentTicks() const
{
    return {false, CB1->isChecked(), CB2->isChecked(), CB3->isChecked(),
            CB4->isChecked(), CB5->isChecked(), CB6->isChecked()};
}

void TFInter::FormCreate()
{
    BackBuffer.release();
    TopicList.clear();
    State.Updating = true;
    State.AppliedBlock.clear();
    State.LessonScript.clear();
    for (int i = 0; i < ListBox1->count(); ++i)
        State.LessonScript.append(ListBox1->item(i)->text());
    TopicList = listeerstellen(State);
    TopicIndex = 0;
    State.SimStep = 1;
    State.LessonNo = StartLessonNo;
    Neuwert();
    Darstellung();
    State.Updating = false;
}

void TFInter::FormShow()
{
    Darstellung();
    description_.flush();
    State.Updating = false;
}

// The rest goes with the window's members; the paint box outlives them.
void TFInter::FormDestroy()
{
    PaintBox1->setSource(nullptr);
}

void TFInter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    fixWindowBorder(this);
    FormShow();
}

void TFInter::toggleFullScreen()
{
    if (isFullScreen()) {
        showNormal();
        return;
    }
    designSize_->rememberPlace();
    showFullScreen();
}

// Interval 0 stops the timer; a new non-zero interval restarts its period;
// the interval it already has changes nothing. Ticks come no faster than
// a window timer's.
void TFInter::setTimer1Interval(int delay)
{
    const int milliseconds = tickInterval(delay);
    if (milliseconds == 0) {
        Timer1.stop();
        Timer1.setInterval(0);
        return;
    }
    if (Timer1.isActive() && Timer1.interval() == milliseconds)
        return;
    Timer1.start(milliseconds);
}

void TFInter::stopSimulation()
{
    State.SimRunning = false;
    setTimer1Interval(0);
    D2->setText(QStringLiteral("Simulation"));
    description_.flush();
    stepDone(); // a run of the simulation is one step
}

// A script error is shown here: Neuwert runs from the drawing area's resize
// signal, and an exception must not pass through Qt's code on its way out.
void TFInter::Neuwert()
{
    State.Updating = true;
    designSize_->acceptAreaSize();
    const std::optional<QString> failure = failureOf([this] { resetSteps(); });
    Darstellung();
    State.Updating = false;
    // Points of another drawing area's size would not fit this one.
    forgetSteps();
    if (failure)
        showError(*failure);
}

FigureStep TFInter::figureStep() const
{
    return figureStepOf(State, currentTicks());
}

void TFInter::stepDone()
{
    if (!State.Updating && !stepsHeld_)
        steps_.stepDone(figureStep());
}

// A drag or a run of the simulation in progress ends as a step of its own.
void TFInter::endMoves()
{
    if (State.Dragging)
        PB1MU(Qt::LeftButton, {}, 0, 0);
    if (State.SimRunning)
        stopSimulation();
}

void TFInter::undoStep()
{
    endMoves();
    if (const std::optional<FigureStep> before = steps_.undo())
        showStep(*before);
}

void TFInter::redoStep()
{
    endMoves();
    if (const std::optional<FigureStep> after = steps_.redo())
        showStep(*after);
}

// The boxes and track bars are set as a pupil would set them, but the
// picture is painted once, and none of it is a step.
void TFInter::showStep(const FigureStep &step)
{
    {
        const QScopedValueRollback holdPaint(repaintHeld_, true), holdSteps(stepsHeld_, true);
        const FigureStep shown = figureStep();
        QCheckBox *const boxes[] = {CB1, CB2, CB3, CB4, CB5, CB6};
        for (int i = InkreisBox; i <= ErgebnisseBox; ++i)
            boxes[i - InkreisBox]->setChecked(step.ticks[i]);
        CBSpur->setChecked(step.traceC);
        CBFrei->setChecked(step.freeC);
        QSlider *const trackBars[] = {TB1, TB2, TB3, TB4, TB6, TB7, TB8};
        for (std::size_t i = 0; i < step.slotValues.size(); ++i) {
            if (step.slotValues[i] != shown.slotValues[i])
                trackBars[i]->setValue(step.slotValues[i]);
        }
        putFigureStep(State, step);
    }
    Darstellung();
}

// A, B and F where the lesson starts them, the boxes as they are.
void TFInter::freshStart()
{
    endMoves();
    placeStartPoints(State, PaintBox1->size());
    Darstellung();
    stepDone();
}

void TFInter::resetSteps()
{
    D1->setText(QStringLiteral("Darstellung"));
    stopSimulation();
    placeStartHandles(State, PaintBox1->size());
    P14->setText(lineAt(TopicList, TopicIndex));
    const std::optional<QString> mask = findBlock(State);
    if (!mask || State.AppliedBlock == QString::number(State.LessonNo))
        return;
    ControlTreeTarget target(this, &resultTable_);
    const QScopedValueRollback hold(repaintHeld_, true);
    applyBlock(State, target, *mask);
}

void TFInter::Darstellung()
{
    if (repaintHeld_)
        return;
    const QSize panel = P12->size();
    settleLesson(State, panel.width());
    BackBuffer.paint(panel, PaintBox1->devicePixelRatioF(), [&](Canvas &canvas) {
        PaintContext context(canvas, panel, PaintBox1->size(), currentTicks());
        Darstellungx(context, State);
        readouts_ = std::move(context.Readouts);
    });
    describeFigure();
    updateFocusMark();
    BackBuffer.showOn(*PaintBox1);
}

// A screen reader hears a few states a second of a moving figure, and the last one.
void TFInter::describeFigure()
{
    QStringList shown;
    for (const QCheckBox *box : {CB1, CB2, CB3, CB4, CB5, CB6, CBSpur, CBFrei}) {
        if (box->isChecked())
            shown << box->text();
    }
    description_.offer(figureDescription(State, shown, readouts_));
}

void TFInter::updateFocusMark()
{
    const QPoint handle = handlePlace(State, gesture_.selected());
    PaintBox1->setFocusMark(handle + QPoint(State.ShiftX, 0));
}

// The grid drawn straight onto the drawing area, over the picture and not
// into it: the paint box shows it until its next paint replaces it.
void TFInter::B1C()
{
    D1->setText(QStringLiteral("Abbruch"));
    QImage overlay = BackBuffer.blankOverlay();
    {
        Canvas canvas(&overlay);
        canvas.setBackgroundMode(BackgroundMode::Transparent);
        if (State.ShowSquares)
            SquaresGrid(canvas, PaintBox1->width(), PaintBox1->height());
    }
    PaintBox1->drawOver(overlay);
    D1->setText(QStringLiteral("Darstellung"));
}

void TFInter::CB1Click()
{
    Darstellung();
}

void TFInter::traceToggled(bool on)
{
    setApexTraced(State, on);
    Darstellung();
}

void TFInter::freeApexToggled(bool on)
{
    setApexFree(State, on);
    Darstellung();
}

void TFInter::CB7Click()
{
    P18->setVisible(CB7->isChecked());
}

void TFInter::buildResultTable()
{
    QTableWidget *SG1 = resultTable_.table(P18);
    applyFontHeights(P18);
    connect(SG1, &QTableWidget::cellClicked, this, &TFInter::B3Click);
    resultTable_.paintCellsWith([this](QPainter *painter, int column, int row, const QRect &rect,
                                       const QString &text) { SG1DrawCell(painter, column, row, rect, text); });
}

void TFInter::buildPolyhedra()
{
    polyhedra_ = std::make_unique<Ui::Polyhedra>();
    polyhedra_->setupUi(P9);
    applyFontHeights(P9);
    connect(polyhedra_->Co2, &QComboBox::currentIndexChanged, this, &TFInter::Darstellung);
}

void TFInter::PB1MD(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    using enum PaintBox::Pointer;
    const PaintBox::Pointer by = PaintBox1->pointer();
    const Gesture::Pointer pointer = by == Mouse ? Gesture::Pointer::Mouse
        : by == Touch                            ? Gesture::Pointer::Touch
                                                 : Gesture::Pointer::Pen;
    switch (gesture_.press(State, pointer, button == Qt::LeftButton, {x, y})) {
    case Gesture::Press::Missed:
        Darstellung();
        break;
    case Gesture::Press::Selected:
        updateFocusMark();
        break;
    case Gesture::Press::Ignored:
    case Gesture::Press::Grabbed:
        break;
    }
}

void TFInter::PB1MM(Qt::KeyboardModifiers, int x, int y)
{
    switch (gesture_.move(State, {x, y})) {
    case Gesture::Move::Hovering:
        if (PaintBox1->pointer() != PaintBox::Pointer::Touch)
            PaintBox1->setCursor(hoverHit(State, x, y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    case Gesture::Move::Dragged:
        Darstellung();
        break;
    case Gesture::Move::InTap:
        break;
    }
}

void TFInter::PB1MU(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    gesture_.release(State);
    description_.flush();
    stepDone();
}

void TFInter::S2C()
{
    State.SimRunning = !State.SimRunning;
    if (State.SimRunning) {
        setTimer1Interval(Rx1->value());
        D2->setText(QStringLiteral("Stopp"));
    } else {
        stopSimulation();
    }
}

void TFInter::Timer1Timer()
{
    simulationStep(State);
    Darstellung();
}

void TFInter::Rx1C()
{
    if (Timer1.isActive())
        setTimer1Interval(Rx1->value());
}

void TFInter::Rx2C()
{
    State.SimStep = rx2->value();
}

void TFInter::S4C()
{
    toggleSquares(State);
    Darstellung();
    stepDone();
}

void TFInter::miC()
{
    toggleMmPaper(State);
    Darstellung();
    stepDone();
}

void TFInter::ksclick()
{
    toggleAxes(State);
    Darstellung();
    stepDone();
}

void TFInter::trackBarChange(Slot slot, QSlider *trackBar)
{
    const int position = trackBar->value();
    if (!trackBarChanged(State, slot, position))
        return;
    if (slot == Slot::TB1)
        L7->setText(QString::number(position));
    Darstellung();
    stepDone();
}

// The half held down decides the direction; the track bar keeps its range,
// and only a changed position reaches its change handler.
void TFInter::spinButtonClick(SpinButton *button, QSlider *trackBar)
{
    trackBar->setValue(trackBar->value() + button->heldStep());
}

void TFInter::SG1DrawCell(QPainter *painter, int, int, const QRect &rect, const QString &text)
{
    painter->save();
    painter->fillRect(rect, Qt::white);
    painter->setPen(Qt::black);
    painter->setClipRect(rect);
    painter->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    painter->setPen(Qt::white);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void TFInter::PB1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (const std::optional<int> handle = handleForKey(key)) {
        gesture_.select(*handle);
        updateFocusMark();
    } else if (const int step = arrowStep(key, shift & Qt::ShiftModifier)) {
        gesture_.nudge(State, step);
        Darstellung();
        stepDone();
    } else if (const int rise = riseStep(key, shift & Qt::ShiftModifier)) {
        gesture_.raise(State, rise);
        Darstellung();
        stepDone();
    } else if (togglesSimulation(key)) {
        S2C();
    }
}

LessonExport TFInter::exports() const
{
    return {currentPicture(), Rx1->value(), rx2->value()};
}

void TFInter::saveDialog()
{
    if (const std::optional<SaveDialog::Choice> chosen = SaveDialog::ask(this))
        exports().save(this, *chosen);
}

void TFInter::printPicture()
{
    printWithDialog(this, currentPicture());
}

void TFInter::copyPicture()
{
    QGuiApplication::clipboard()->setImage(BackBuffer.image());
}

void TFInter::showHelp()
{
    if (!help_)
        help_ = new HelpWindow(this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}
