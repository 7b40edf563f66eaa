#include "app/tfinter.h"

#include "app/about.h"
#include "app/controltarget.h"
#include "app/helpwindow.h"
#include "app/lessonanimation.h"
#include "app/printing.h"
#include "app/savedialog.h"
#include "app/toolglyphs.h"
#include "app/worksheet.h"
#include "interact/drag.h"
#include "interact/keys.h"
#include "interact/options.h"
#include "interact/simulation.h"
#include "interact/slots.h"
#include "lesson/reset.h"
#include "model/view.h"
#include "render/grids.h"
#include "render/paintcycle.h"
#include "render/picture.h"
#include "thales/settle.h"
#include "thales/summary.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/windowframe.h"

#include "ui_polyhedra.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <random>

// The help lives in resources of this library; a static library must
// register them itself.
static void initResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {

// Lays out the whole tree before the window is shown, parents first, so
// that the first reset already sees the drawing area's size.
void layOutNow(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (QLayout *layout = widget->layout())
            layout->activate();
    }
}

// Hands the painting of each table cell to the window's cell handler.
class CellPainter : public QStyledItemDelegate
{
public:
    CellPainter(TFInter *window)
        : QStyledItemDelegate(window)
        , window_(window)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.row() == 0) {
            painter->fillRect(option.rect, QColor(0xF0, 0xF0, 0xF0));
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        window_->SG1DrawCell(painter, index.column(), index.row(), option.rect, index.data().toString());
    }

private:
    TFInter *window_;
};

} // namespace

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
    if (QScreen *where = screen())
        move(where->availableGeometry().center() - QPoint(DesignSize.width() / 2, DesignSize.height() / 2));
    layOutNow(this);
    PaintBox1->setSource(&BackBuffer);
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
    connect(P12, &Panel::resized, this, &TFInter::panelResized);
    connect(CB1, &QCheckBox::toggled, this, &TFInter::CB1Click);
    for (QCheckBox *box : {CB2, CB3, CB4, CB5, CB6})
        connect(box, &QCheckBox::toggled, this, &TFInter::Darstellung);
    connect(CB7, &QCheckBox::toggled, this, &TFInter::CB7Click);
    connect(D1, &QPushButton::clicked, this, &TFInter::B1C);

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
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &TFInter::saveDialog);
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
    BackBuffer = QImage();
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

void TFInter::FormDestroy()
{
    PaintBox1->setSource(nullptr);
    TopicList.clear();
    State.LessonScript.clear();
    BackBuffer = QImage();
    State.AppliedBlock.clear();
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
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

// The border cannot be dragged: outside the maximised and full-screen
// states the window keeps its design size.
bool TFInter::inDesignState() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

// A size other than the design's in the normal state comes from a border
// drag, or from a maximise whose new state has not arrived yet: the next
// turn of the event loop tells them apart.
void TFInter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (inDesignState() && size() != DesignSize)
        QTimer::singleShot(0, this, &TFInter::settleSize);
}

// Back in the normal state, a window manager may keep the full-screen size
// (openbox does, for a window without resizing): the design's comes back.
void TFInter::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && inDesignState() && size() != DesignSize)
        QTimer::singleShot(0, this, &TFInter::settleSize);
}

void TFInter::settleSize()
{
    if (inDesignState() && size() != DesignSize)
        resize(DesignSize);
    else if (P12->size() != resetPanelSize_)
        Neuwert();
}

// A new size of the drawing area resets the lesson; a passing one, which
// settleSize undoes, leaves it as it is.
void TFInter::panelResized()
{
    if (P12->size() == resetPanelSize_ || (inDesignState() && size() != DesignSize))
        return;
    Neuwert();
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
}

// A script error is shown here: Neuwert runs from the drawing area's resize
// signal, and an exception must not pass through Qt's code on its way out.
void TFInter::Neuwert()
{
    State.Updating = true;
    resetPanelSize_ = P12->size();
    QString failure;
    try {
        resetSteps();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Unbekannter Fehler");
    }
    Darstellung();
    State.Updating = false;
    if (!failure.isEmpty())
        showError(failure);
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

// The back buffer has the drawing panel's size in logical pixels and is
// drawn at the screen's resolution, so lines and text stay sharp on a
// high-density screen.
void TFInter::Darstellung()
{
    if (repaintHeld_)
        return;
    const QSize panel = P12->size();
    const qreal ratio = PaintBox1->devicePixelRatioF();
    if (BackBuffer.size() != panel * ratio || BackBuffer.devicePixelRatio() != ratio) {
        BackBuffer = QImage(panel * ratio, QImage::Format_RGB32);
        BackBuffer.setDevicePixelRatio(ratio);
        clearRows_.reset();
    }
    settleLesson(State, panel.width());
    {
        Canvas canvas(&BackBuffer, &glyphs_);
        canvas.trackClearRows(&clearRows_);
        PaintContext context(canvas, panel, PaintBox1->size(), currentTicks());
        Darstellungx(context, State);
        readouts_ = std::move(context.Readouts);
    }
    describeFigure();
    updateFocusMark();
    PaintBox1->sourceChanged(&clearRows_.unchanged);
}

// A screen reader learns what the figure is and which options show, then
// the result lines the picture shows, top to bottom. While the figure moves
// it hears a few states a second, and the last one.
void TFInter::describeFigure()
{
    QStringList shown;
    for (const QCheckBox *box : {CB1, CB2, CB3, CB4, CB5, CB6}) {
        if (box->isChecked())
            shown << box->text();
    }
    QStringList lines = figureSummary(State.A(), State.B(), State.F(), shown);
    for (const ReadoutText &line : topToBottom(readouts_))
        lines << line.text;
    description_.offer(lines.join(u'\n'));
}

void TFInter::updateFocusMark()
{
    const QPoint handle = State.HandlePoints[selectedHandle_];
    PaintBox1->setFocusMark(handle + QPoint(State.ShiftX, 0));
}

// The grid drawn straight onto the drawing area, over the picture and not
// into it: the paint box shows it until its next paint replaces it.
void TFInter::B1C()
{
    D1->setText(QStringLiteral("Abbruch"));
    QImage overlay(BackBuffer.size(), QImage::Format_ARGB32_Premultiplied);
    overlay.setDevicePixelRatio(BackBuffer.devicePixelRatio());
    overlay.fill(Qt::transparent);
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

void TFInter::CB7Click()
{
    P18->setVisible(CB7->isChecked());
}

void TFInter::buildResultTable()
{
    QTableWidget *SG1 = resultTable_.table(P18);
    applyFontHeights(P18);
    connect(SG1, &QTableWidget::cellClicked, this, &TFInter::B3Click);
    SG1->setItemDelegate(new CellPainter(this));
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
    // A fingertip covers far more than the mouse's 9 x 9 pixels, and so does
    // a pen's wobble on a whiteboard.
    const bool byTouch = PaintBox1->pointer() != PaintBox::Pointer::Mouse;
    const std::optional<int> hit = byTouch ? touchHit(State, x, y) : pressHit(State, x, y);
    tapStart_.reset();
    if (byTouch)
        tapStart_ = QPoint(x, y);
    if (hit)
        State.GrabbedHandle = *hit;
    if (button != Qt::LeftButton)
        return;
    if (!hit) {
        Darstellung();
        return;
    }
    State.Dragging = true;
    // The keyboard goes on with the point the mouse last took.
    if (*hit == HandleA || *hit == HandleB || *hit == HandleF) {
        selectedHandle_ = *hit;
        updateFocusMark();
    }
}

void TFInter::PB1MM(Qt::KeyboardModifiers, int x, int y)
{
    if (!State.Dragging) {
        if (PaintBox1->pointer() != PaintBox::Pointer::Touch)
            PaintBox1->setCursor(hoverHit(State, x, y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // A tap moves nothing: the drag begins once the finger leaves its circle.
    if (tapStart_) {
        if (!beyondTapSlop(*tapStart_, QPoint(x, y)))
            return;
        tapStart_.reset();
    }
    dragTo(State, x, baseLineY(State.ViewScale));
    Darstellung();
}

void TFInter::PB1MU(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    State.Dragging = false;
    tapStart_.reset();
    description_.flush();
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
}

void TFInter::miC()
{
    toggleMmPaper(State);
    Darstellung();
}

void TFInter::ksclick()
{
    toggleAxes(State);
    Darstellung();
}

void TFInter::trackBarChange(Slot slot, QSlider *trackBar)
{
    const int position = trackBar->value();
    if (!trackBarChanged(State, slot, position))
        return;
    if (slot == Slot::TB1)
        L7->setText(QString::number(position));
    Darstellung();
}

void TFInter::TB1C()
{
    trackBarChange(Slot::TB1, TB1);
}

void TFInter::TB2C()
{
    trackBarChange(Slot::TB2, TB2);
}

void TFInter::TB3C()
{
    trackBarChange(Slot::TB3, TB3);
}

void TFInter::TB4C()
{
    trackBarChange(Slot::TB4, TB4);
}

void TFInter::TB6C()
{
    trackBarChange(Slot::TB6, TB6);
}

void TFInter::TB7C()
{
    trackBarChange(Slot::TB7, TB7);
}

void TFInter::TB8C()
{
    trackBarChange(Slot::TB8, TB8);
}

// The half held down decides the direction; the track bar keeps its range,
// and only a changed position reaches its change handler.
void TFInter::spinButtonClick(SpinButton *button, QSlider *trackBar)
{
    switch (button->heldHalf()) {
    case SpinButton::Half::Top:
        trackBar->setValue(trackBar->value() + 1);
        break;
    case SpinButton::Half::Bottom:
        trackBar->setValue(trackBar->value() - 1);
        break;
    case SpinButton::Half::None:
        break;
    }
}

void TFInter::S13C()
{
    spinButtonClick(s13, TB1);
}

void TFInter::S15C()
{
    spinButtonClick(s15, TB2);
}

void TFInter::S17C()
{
    spinButtonClick(Rx3, TB3);
}

void TFInter::S22C()
{
    spinButtonClick(Rx4, TB4);
}

void TFInter::S24C()
{
    spinButtonClick(Rx5, TB6);
}

void TFInter::S26C()
{
    spinButtonClick(Rx6, TB7);
}

void TFInter::Rx8BC()
{
    spinButtonClick(Rx8, TB8);
}

void TFInter::B3Click()
{
    Darstellung();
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
        selectedHandle_ = *handle;
        updateFocusMark();
    } else if (const int step = arrowStep(key, shift & Qt::ShiftModifier)) {
        const long long x = static_cast<long long>(State.HandlePoints[selectedHandle_].x()) + step;
        moveHandleTo(State, selectedHandle_, x, baseLineY(State.ViewScale));
        Darstellung();
    } else if (togglesSimulation(key)) {
        S2C();
    }
}

bool TFInter::exportPicture(const QString &path, QString *error, bool crop) const
{
    const std::optional<PictureFormat> format = formatForPath(path);
    if (!format) {
        if (error)
            *error = SaveDialog::unknownKindText(path);
        return false;
    }
    PictureSource picture = currentPicture();
    picture.crop = crop;
    return writePicture(path, *format, picture, error);
}

bool TFInter::exportAnimation(const QString &path, QString *error, const AnimationProgress &progress) const
{
    const int delay = std::max(LeastFrameDelay, tickInterval(Rx1->value()));
    switch (writeLessonAnimation(path, currentPicture(), rx2->value(), delay, error, progress)) {
    case AnimationResult::Written:
        return true;
    case AnimationResult::TooLong:
        if (error)
            *error = QStringLiteral("Ein Umlauf hätte mehr als %1 Bilder: Bitte eine größere Schrittweite wählen.")
                         .arg(MaxAnimationFrames);
        return false;
    case AnimationResult::Failed:
    case AnimationResult::Cancelled:
        return false;
    }
    return false;
}

bool TFInter::exportWorksheet(const QString &path, std::uint32_t seed, QString *error, int level) const
{
    const WorksheetRequest sheet{sheetFigures(WorksheetFigures, level, seed), level, currentTicks()};
    return writeWorksheet(path, sheet, error);
}

void TFInter::saveDialog()
{
    SaveDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    QString error;
    bool saved = false;
    if (const std::optional<int> level = dialog.worksheetLevel()) {
        saved = exportWorksheet(path, std::random_device{}(), &error, *level);
    } else if (path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        QProgressDialog progress(QStringLiteral("Die Animation wird geschrieben …"), QStringLiteral("Abbrechen"), 0, 1,
                                 this);
        progress.setWindowTitle(QStringLiteral("Animation speichern"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(1000);
        saved = exportAnimation(path, &error, [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    } else {
        saved = exportPicture(path, &error, dialog.crop());
    }
    if (!saved && !error.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Zeichnung speichern"), error);
}

void TFInter::printPicture()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Zeichnung drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printing into a file is a write like any other: whole or not at all.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        QString error;
        if (!printLessonToFile(printer.outputFileName(), printer.pageLayout(), printer.resolution(), currentPicture(),
                               LessonTitle, QDate::currentDate(), &error))
            QMessageBox::warning(this, QStringLiteral("Zeichnung drucken"), error);
        return;
    }
    printLesson(printer, currentPicture(), LessonTitle, QDate::currentDate());
}

void TFInter::copyPicture()
{
    QGuiApplication::clipboard()->setImage(BackBuffer);
}

void TFInter::showHelp()
{
    if (!help_)
        help_ = new HelpWindow(this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}
