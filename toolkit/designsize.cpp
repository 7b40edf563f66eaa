#include "toolkit/designsize.h"

#include "toolkit/panel.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

DesignSizePolicy::DesignSizePolicy(QWidget *window, QSize designSize, Panel *area)
    : QObject(window)
    , window_(window)
    , designSize_(designSize)
    , area_(area)
{
    window->installEventFilter(this);
    connect(area, &Panel::resized, this, &DesignSizePolicy::areaChanged);
}

void DesignSizePolicy::acceptAreaSize()
{
    acceptedAreaSize_ = area_->size();
}

void DesignSizePolicy::rememberPlace()
{
    if (inDesignState())
        place_ = window_->geometry().topLeft();
}

bool DesignSizePolicy::inDesignState() const
{
    return !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool DesignSizePolicy::offDesignSize() const
{
    return inDesignState() && window_->size() != designSize_;
}

// A size other than the design's in the normal state comes from a border
// drag, or from a maximise whose new state has not arrived yet: the next
// turn of the event loop tells them apart. Back in the normal state, a
// window manager may keep the full-screen size (openbox does, for a window
// without resizing): the design's comes back then too.
bool DesignSizePolicy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    const bool resizedOrNewState = event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange;
    if (resizedOrNewState && offDesignSize())
        QTimer::singleShot(0, this, &DesignSizePolicy::settle);
    // A window manager may leave the window where the full screen began
    // (openbox puts its frame at the screen's corner): it goes back.
    if (event->type() == QEvent::WindowStateChange && inDesignState() && place_)
        QTimer::singleShot(0, this, &DesignSizePolicy::returnToPlace);
    return false;
}

void DesignSizePolicy::returnToPlace()
{
    if (!place_ || !inDesignState())
        return;
    window_->setGeometry(QRect(*place_, designSize_));
    place_.reset();
}

void DesignSizePolicy::settle()
{
    if (offDesignSize())
        window_->resize(designSize_);
    else if (area_->size() != acceptedAreaSize_)
        emit areaResized();
}

// A passing size, which settle undoes, leaves the area as it was.
void DesignSizePolicy::areaChanged()
{
    if (area_->size() == acceptedAreaSize_ || offDesignSize())
        return;
    emit areaResized();
}
