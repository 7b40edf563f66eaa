#include "app/tfinter.h"

#include "app/controltarget.h"
#include "lesson/reset.h"
#include "render/grids.h"
#include "render/paintcycle.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"

#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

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

} // namespace

TFInter::TFInter(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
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
    connect(P12, &Panel::resized, this, [this] {
        if (P12->size() != resetPanelSize_)
            Neuwert();
    });
    connect(CB1, &QCheckBox::toggled, this, &TFInter::CB1Click);
    for (QCheckBox *box : {CB2, CB3, CB4, CB5, CB6})
        connect(box, &QCheckBox::toggled, this, &TFInter::Darstellung);
    connect(CB7, &QCheckBox::toggled, this, &TFInter::CB7Click);
    connect(D1, &QPushButton::clicked, this, &TFInter::B1C);
    connect(Co2, &QComboBox::currentIndexChanged, this, &TFInter::Darstellung);
}

int TFInter::helpContext() const
{
    return property("helpContext").toInt();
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
    State.LessonNo = 35;
    Neuwert();
    Darstellung();
    State.Updating = false;
}

void TFInter::FormShow()
{
    Darstellung();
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
    if (!event->spontaneous())
        FormShow();
}

// The border cannot be dragged: outside the maximised state the window
// keeps its design size.
void TFInter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && size() != DesignSize)
        resize(DesignSize);
}

void TFInter::stopSimulation()
{
    State.SimRunning = false;
    Timer1.stop();
    Timer1.setInterval(0);
    D2->setText(QStringLiteral("Simulation"));
}

void TFInter::Neuwert()
{
    State.Updating = true;
    resetPanelSize_ = P12->size();
    try {
        resetSteps();
    } catch (...) {
        Darstellung();
        State.Updating = false;
        throw;
    }
    Darstellung();
    State.Updating = false;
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
    ControlTreeTarget target(this);
    applyBlock(State, target, *mask);
}

void TFInter::Darstellung()
{
    const QSize panel = P12->size();
    if (BackBuffer.size() != panel)
        BackBuffer = QImage(panel, QImage::Format_RGB32);
    {
        Canvas canvas(&BackBuffer, &textLayouts_);
        PaintContext context(canvas, panel, PaintBox1->size(), currentTicks());
        Darstellungx(context, State);
        readouts_ = std::move(context.Readouts);
    }
    PaintBox1->update();
}

void TFInter::B1C()
{
    D1->setText(QStringLiteral("Abbruch"));
    {
        // Drawn straight over what the drawing area shows; the next paint replaces it.
        Canvas canvas(&BackBuffer);
        canvas.setBackgroundMode(BackgroundMode::Transparent);
        if (State.ShowSquares)
            SquaresGrid(canvas, PaintBox1->width(), PaintBox1->height());
    }
    PaintBox1->update();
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
