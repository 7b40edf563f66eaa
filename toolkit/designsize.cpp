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
    const bool resizedOrNewState = event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange;
    if (watched == window_ && resizedOrNewState && offDesignSize())
        QTimer::singleShot(0, this, &DesignSizePolicy::settle);
    return false;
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
