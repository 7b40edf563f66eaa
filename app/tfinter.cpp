/*
 * Runs the main window: pointer, key, box, track bar and shortcut input is passed to lesson_,
 * which holds the lesson's state and answers with signals. Its changed signal leads to
 * Darstellung, which paints the figure into BackBuffer, keeps the readouts for the spoken
 * description and shows the result in PaintBox1. Neuwert resets the lesson whenever the drawing
 * area changes size, and nextResize_ tells it whether the figure stays. Saving and printing build
 * their picture afresh from lesson_ through currentPicture. Construction has a fixed order:
 * controls first, then connections, then FormCreate, which starts the lesson.
 */
#include "app/tfinter.h"

#include "app/about.h"
#include "app/figuredocument.h"
#include "app/figurefiles.h"
#include "app/helpwindow.h"
#include "app/openfigures.h"
#include "app/palettechoice.h"
#include "app/printing.h"
#include "app/proofpanel.h"
#include "app/taskpanel.h"
#include "app/toolglyphs.h"
#include "render/grids.h"
#include "render/paintcycle.h"
#include "toolkit/application.h"
#include "toolkit/closedlist.h"
#include "toolkit/designsize.h"
#include "toolkit/uppercase.h"
#include "toolkit/windowframe.h"

#include "ui_polyhedra.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>

#include <stdexcept>
#include <string>

TFInter::TFInter(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , shell_(this, &resultTable_)
    , lesson_(shell_)
    , description_(DescriptionIntervalMs, [this](const QString &text) {
        // The same text is not set twice, so a screen reader is not told of a change that did not
        // happen.
        if (PaintBox1->accessibleDescription() != text)
            PaintBox1->setAccessibleDescription(text);
    })
{
    // Creates the controls, so it comes before everything below that uses them, findControls
    // included.
    setupUi(this);
    shell_.findControls();
    // The contents of P9 and P18 are made when each panel is first shown; until then polyhedra_
    // and the result table are not set up.
    P9->buildOnFirstShow([this](Panel *) { buildPolyhedra(); });
    P18->buildOnFirstShow([this](Panel *) { buildResultTable(); });
    setToolGlyphs(S10, S16, S14, SpeedButton1);
    applyFontHeights(this);
    resize(DesignSize);
    centreOnScreen(this);
    layOutNow(this);
    // Must exist before connectHandlers, which connects to its signal, and before FormCreate,
    // whose call of Neuwert uses it.
    designSize_ = new DesignSizePolicy(this, DesignSize, P12);
    // The paint box gets the address of the image, not a picture of its own, which is why
    // FormDestroy takes it away again.
    PaintBox1->setSource(&BackBuffer.image());
    // Connected before FormCreate, so that the delay and step set there already reach lesson_
    // through the boxes' valueChanged.
    connectHandlers();
    FormCreate();
}

TFInter::~TFInter()
{
    FormDestroy();
}

void TFInter::connectHandlers()
{
    // Each change of the drawing area's size ends in a reset of the lesson, with the figure kept
    // only if nextResize_ says so.
    connect(designSize_, &DesignSizePolicy::areaResized, this, &TFInter::Neuwert);
    connectOptions();
    connect(D1, &QPushButton::clicked, this, &TFInter::B1C);
    connect(NeuBeginnen, &QPushButton::clicked, &lesson_, &LessonController::freshStart);
    connect(PaintBox1, &PaintBox::mouseDown, this, &TFInter::PB1MD);
    connect(PaintBox1, &PaintBox::mouseMove, this, &TFInter::PB1MM);
    connect(PaintBox1, &PaintBox::mouseUp, this, &TFInter::PB1MU);
    connect(PaintBox1, &PaintBox::keyDown, this, &TFInter::PB1KeyDown);
    connect(D2, &QPushButton::clicked, this, &TFInter::S2C);
    connect(Rx1, &QSpinBox::valueChanged, &lesson_, &LessonController::setDelay);
    connect(rx2, &QSpinBox::valueChanged, &lesson_, &LessonController::setSimStep);
    connect(Rx1, &QSpinBox::valueChanged, this, [this](int delay) { remembered_.setSimDelay(delay); });
    connect(rx2, &QSpinBox::valueChanged, this, [this](int step) { remembered_.setSimStep(step); });
    // A figure opened with its own delay and step shows them.
    connect(&lesson_, &LessonController::simulationSettingsChanged, this, [this](int delay, int step) {
        // Setting the boxes comes back through valueChanged to lesson_ and to remembered_, so the
        // figure's delay and step are handed on as settings too. A box that already shows the
        // value emits nothing, which ends the round.
        Rx1->setValue(delay);
        rx2->setValue(step);
    });
    connect(S10, &QToolButton::clicked, this, &TFInter::S4C);
    connect(S16, &QToolButton::clicked, this, &TFInter::miC);
    connect(S14, &QToolButton::clicked, this, &TFInter::ksclick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFInter::ksclick);
    takeUpperCase(E1);
    connectSlots();
    connectShortcuts();
    connectLesson();
    // Made before OpenFigures, which takes a reference to it.
    document_ = new FigureDocument(*this, lesson_);
    // The callback returns false when the user cancels or the file is not written, so the document
    // can tell that the changes are still unsaved.
    document_->setSave([this] { return saveFigure(); });
    figures_ = new OpenFigures(this, lesson_, remembered_, *document_);
    new PaletteChoice(CBFarben, lesson_, remembered_);
    // No pointer is kept, because the panel makes itself a child of PAufgabe and is deleted with
    // it. Its constructor reads the caption of P16 and sets the lesson's grade at once, so the
    // controls must exist by now.
    new TaskPanel(*this, lesson_, remembered_);
    new ProofPanel(*this, lesson_);
    // Settings that cannot be read or written are said once, without
    // stopping the lesson.
    remembered_.setReporter([this](const QString &problem) {
        showNote(this, true, windowTitle(), problem, QStringLiteral("settingsProblem"));
    });
}

void TFInter::connectOptions()
{
    for (const FigurePart &part : FigureParts) {
        // The table gives each box's control by its object name. A name that the form lacks stops
        // the start with an exception here, instead of leaving a null pointer for the loops that
        // use the boxes later.
        optionBoxes_[part.box] = findChild<QCheckBox *>(QLatin1String(part.control));
        if (!optionBoxes_[part.box])
            throw std::logic_error(std::string("the control tree has no box ") + part.control);
    }
    for (int box = 0; box < TickBoxCount; ++box) {
        // The index is captured by value, since the loop variable is gone when the box is toggled.
        // It is also the TickBox value, so the array must keep that order.
        connect(optionBoxes()[box], &QCheckBox::toggled, &lesson_,
                [this, box](bool on) { lesson_.setTick(TickBox(box), on); });
    }
    connect(CB7, &QCheckBox::toggled, this, &TFInter::CB7Click);
    connect(CBSpur, &QCheckBox::toggled, &lesson_, &LessonController::setTraced);
    connect(CBFrei, &QCheckBox::toggled, &lesson_, &LessonController::setFree);
}

// Each slot's track bar, and the spin button beside it.
void TFInter::connectSlots()
{
    // The order must match trackBars() and Slot, because one index picks all three: at slot 2, Rx3
    // moves trackBars()[2], which sets Slot(2). An entry out of place would make a button move
    // another slot's bar.
    SpinButton *const spinButtons[SlotCount] = {s13, s15, Rx3, Rx4, Rx5, Rx6, Rx8};
    for (int slot = 0; slot < SlotCount; ++slot) {
        QSlider *trackBar = trackBars()[slot];
        connect(trackBar, &QSlider::valueChanged, &lesson_,
                [this, slot](int position) { lesson_.setSlot(Slot(slot), position); });
        SpinButton *button = spinButtons[slot];
        // Both halves share one handler, as the button itself says through heldStep which way to
        // go.
        for (auto click : {&SpinButton::topClick, &SpinButton::bottomClick})
            connect(button, click, this, [button, trackBar] { spinButtonClick(button, trackBar); });
    }
}

void TFInter::connectShortcuts()
{
    // Each shortcut is a child of the window, which deletes it, so no pointer is kept. The
    // receiver and slot are left generic to take the window, the lesson or a lambda.
    const auto shortcut = [this](const QKeySequence &keys, auto receiver, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, receiver, slot);
    };
    shortcut(QKeySequence::Save, this, &TFInter::saveFigure);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this, &TFInter::saveDialog); // "Speichern unter"
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &lesson_, &LessonController::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &lesson_, &LessonController::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &lesson_, &LessonController::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &lesson_, &LessonController::freshStart);
    shortcut(QKeySequence::Copy, this, &TFInter::copyPicture);
    shortcut(QKeySequence::Print, this, &TFInter::printPicture);
    shortcut(QKeySequence::HelpContents, this, &TFInter::showHelp);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this, [this] { showAbout(this); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);
    // The projector view, which keeps the figure; a maximise resets the lesson.
    shortcut(QKeySequence(Qt::Key_F11), this, &TFInter::toggleFullScreen);
    // Outside full screen the key does nothing here, so Escape can leave that view but never enter
    // it.
    shortcut(QKeySequence(Qt::Key_Escape), this, [this] {
        if (isFullScreen())
            toggleFullScreen();
    });
}

void TFInter::connectLesson()
{
    connect(&lesson_, &LessonController::changed, this, &TFInter::Darstellung);
    connect(&lesson_, &LessonController::controlsChanged, this, &TFInter::showControls);
    connect(&lesson_, &LessonController::focusMoved, this, &TFInter::updateFocusMark);
    // The description is held back while a figure moves; flushing at the end of the moves gives
    // out the last state without waiting for the interval.
    connect(&lesson_, &LessonController::movesEnded, this, [this] { description_.flush(); });
}

int TFInter::helpContext() const
{
    // A window without this property gives 0, since an invalid QVariant converts to that.
    return property("helpContext").toInt();
}

PictureSource TFInter::currentPicture() const
{
    // Gathers what Darstellung paints with: state, sizes, ticks, palette and the marks of the
    // proof step shown. Something new that affects the drawing must be added in both places, or
    // prints and saved pictures will differ from the screen.
    PictureSource source{lesson_.state(), P12->size(), PaintBox1->size(), lesson_.ticks(), false, lesson_.palette()};
    if (const std::optional<ProofStep> step = lesson_.proofStepShown())
        source.proofMarks = step->marks;
    return source;
}

void TFInter::FormCreate()
{
    BackBuffer.release();
    QStringList script;
    for (int i = 0; i < ListBox1->count(); ++i)
        script.append(ListBox1->item(i)->text());
    // The boxes as the form sets them are the lesson's first ticks.
    TickStates ticks{};
    for (int box = 0; box < TickBoxCount; ++box)
        ticks[box] = optionBoxes()[box]->isChecked();
    // The simulation's delay and step as the last run left them.
    if (const std::optional<int> delay = remembered_.simDelay())
        Rx1->setValue(*delay);
    if (const std::optional<int> step = remembered_.simStep())
        rx2->setValue(*step);
    // Comes after the remembered delay is set, because the delay is read from Rx1 here. The step
    // is not passed: a remembered step that differs from the box's value has reached lesson_
    // through valueChanged.
    lesson_.begin(script, ticks, Rx1->value());
    Neuwert();
}

void TFInter::FormShow()
{
    lesson_.refresh();
    description_.flush();
}

// The rest goes with the window's members; the paint box outlives them.
void TFInter::FormDestroy()
{
    PaintBox1->setSource(nullptr);
}

void TFInter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Only a show asked for by the program goes on.
    if (event->spontaneous())
        return;
    fixWindowBorder(this);
    FormShow();
}

// Full screen and back keep the figure; the next drawing area shows it.
void TFInter::toggleFullScreen()
{
    // Set before the window changes, because the resize that follows runs Neuwert, which reads it.
    nextResize_ = LessonController::Resize::KeepFigure;
    if (isFullScreen()) {
        showNormal();
        return;
    }
    // Taken while the window still has its normal place, which full screen is about to replace.
    designSize_->rememberPlace();
    showFullScreen();
}

// A script error is shown here, once the reset has shown the figure again:
// Neuwert runs from the drawing area's resize signal, and an exception must
// not pass through Qt's code on its way out.
void TFInter::Neuwert()
{
    designSize_->acceptAreaSize();
    // The wish to keep the figure holds for one resize only. After F11 the next call takes
    // KeepFigure and puts Reset back, so a later maximise resets the lesson again.
    const LessonController::Resize how = std::exchange(nextResize_, LessonController::Resize::Reset);
    if (const std::optional<QString> failure = lesson_.reset(P12->size(), PaintBox1->size(), how))
        showError(*failure);
}

// The boxes and track bars follow a step shown; what they report back is
// what the lesson has already.
void TFInter::showControls()
{
    for (int box = 0; box < TickBoxCount; ++box)
        optionBoxes()[box]->setChecked(lesson_.ticks()[box]);
    const LessonState &state = lesson_.state();
    CBSpur->setChecked(state.TraceC);
    CBFrei->setChecked(state.FreeC);
    for (int slot = 0; slot < SlotCount; ++slot)
        trackBars()[slot]->setValue(slotValue(state, Slot(slot)));
}

void TFInter::Darstellung()
{
    const QSize panel = P12->size();
    // The pixel ratio is read at each painting, so a window moved to another screen is drawn for
    // that screen the next time.
    BackBuffer.paint(panel, PaintBox1->devicePixelRatioF(), [&](Canvas &canvas) {
        PaintContext context(canvas, panel, PaintBox1->size(), lesson_.ticks(), lesson_.palette());
        if (const std::optional<ProofStep> step = lesson_.proofStepShown())
            context.ProofMarks = step->marks;
        Darstellungx(context, lesson_.state());
        // Moved out before the context ends; describeFigure below needs the readouts of this very
        // drawing, so it must follow the painting.
        readouts_ = std::move(context.Readouts);
    });
    describeFigure();
    updateFocusMark();
    BackBuffer.showOn(*PaintBox1);
}

// A screen reader hears a few states a second of a moving figure, and the last one.
void TFInter::describeFigure()
{
    description_.offer(lesson_.description(readouts_));
}

void TFInter::updateFocusMark()
{
    PaintBox1->setFocusMark(lesson_.focusPoint());
}

// The grid drawn straight onto the drawing area, over the picture and not
// into it: the paint box shows it until its next paint replaces it.
void TFInter::B1C()
{
    D1->setText(tr("Abbruch"));
    QImage overlay = BackBuffer.blankOverlay();
    {
        // The block ends the canvas before the overlay is handed to the paint box, so that nothing
        // is still drawing on the image.
        Canvas canvas(&overlay);
        canvas.setBackgroundMode(BackgroundMode::Transparent);
        if (lesson_.state().ShowSquares)
            SquaresGrid(canvas, PaintBox1->width(), PaintBox1->height());
    }
    PaintBox1->drawOver(overlay);
    D1->setText(tr("Darstellung"));
}

void TFInter::CB7Click()
{
    // Showing the panel for the first time also builds its table, through buildOnFirstShow.
    P18->setVisible(CB7->isChecked());
}

void TFInter::buildResultTable()
{
    QTableWidget *SG1 = resultTable_.table(P18);
    applyFontHeights(P18);
    connect(SG1, &QTableWidget::cellClicked, &lesson_, &LessonController::refresh);
}

void TFInter::buildPolyhedra()
{
    polyhedra_ = std::make_unique<Ui::Polyhedra>();
    polyhedra_->setupUi(P9);
    applyFontHeights(P9);
    offerListsOnlyWhenOpen(P9);
    // Connected after setupUi, so that filling the list there does not refresh the lesson.
    connect(polyhedra_->Co2, &QComboBox::currentIndexChanged, &lesson_, &LessonController::refresh);
}

void TFInter::PB1MD(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    using enum PaintBox::Pointer;
    const PaintBox::Pointer by = PaintBox1->pointer();
    // Whatever is neither mouse nor touch counts as a pen.
    const Gesture::Pointer pointer = by == Mouse ? Gesture::Pointer::Mouse
        : by == Touch                            ? Gesture::Pointer::Touch
                                                 : Gesture::Pointer::Pen;
    lesson_.press(pointer, button == Qt::LeftButton, {x, y});
}

void TFInter::PB1MM(Qt::KeyboardModifiers, int x, int y)
{
    // No cursor returned means that the present one stays.
    if (const auto cursor = lesson_.move({x, y}, PaintBox1->pointer() == PaintBox::Pointer::Touch))
        PaintBox1->setCursor(*cursor);
}

void TFInter::PB1MU(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // The button and position are ignored: letting go of any button ends the gesture.
    lesson_.release();
}

// The half held down decides the direction; the track bar keeps its range,
// and only a changed position reaches its change handler.
void TFInter::spinButtonClick(SpinButton *button, QSlider *trackBar)
{
    // With a maximum of 100, a bar at 100 and a held step of 1, setValue(101) leaves the bar at
    // 100 and emits nothing, so the lesson is not troubled.
    trackBar->setValue(trackBar->value() + button->heldStep());
}

void TFInter::PB1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Of the modifiers, only Shift reaches the lesson.
    lesson_.key(key, shift & Qt::ShiftModifier);
}

bool TFInter::openFigure(const QString &path)
{
    return figures_->open(path);
}

LessonExport TFInter::exports() const
{
    // Built anew for each save, so it holds the figure, delay, step and tasks as they are at that
    // moment.
    return {currentPicture(), Rx1->value(), rx2->value(), lesson_.keptTasks()};
}

bool TFInter::saveDialog()
{
    return saveWithDialog({});
}

// The figure's changes saved (Ctrl+S on a new figure, or "Speichern" when
// they would be lost) offer the figure's own kind first.
bool TFInter::saveWithDialog(const QString &firstKind)
{
    const std::optional<SaveDialog::Choice> chosen = SaveDialog::ask(this, remembered_, firstKind);
    // Cancelling and a failed write both return false, and neither reaches saved() below.
    if (!chosen || !exports().save(this, *chosen))
        return false;
    // Only a figure file counts as saving the figure; after a picture or worksheet its changes are
    // still unsaved.
    if (chosen->what == SaveDialog::Choice::What::Figure)
        figures_->saved(chosen->path);
    return true;
}

// Ctrl+S: a figure opened or saved goes back into its file; any other
// asks where and as what ("Speichern unter", Ctrl+Shift+S, always asks).
bool TFInter::saveFigure()
{
    // An empty path means that the figure has no file of its own yet.
    if (document_->path().isEmpty())
        return saveWithDialog(QStringLiteral("figure"));
    SaveDialog::Choice choice;
    choice.what = SaveDialog::Choice::What::Figure;
    choice.path = document_->path();
    // On failure the figure is not reported as saved, so its changes still count as unsaved.
    if (!exports().save(this, choice))
        return false;
    figures_->saved(choice.path);
    return true;
}

void TFInter::closeEvent(QCloseEvent *event)
{
    // False keeps the window open.
    if (document_->maybeSave())
        event->accept();
    else
        event->ignore();
}

void TFInter::printPicture()
{
    printWithDialog(this, currentPicture());
}

void TFInter::copyPicture()
{
    // Copies the picture last painted, without the focus mark and the grid from B1C, which are
    // given to the paint box alone.
    QGuiApplication::clipboard()->setImage(BackBuffer.image());
}

void TFInter::showHelp()
{
    // Made at the first call and used again afterwards; the calls below also bring forward a help
    // window that is already open behind others.
    if (!help_)
        help_ = new HelpWindow(lesson_, this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}
