#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

// The room a window has on the screen before the application starts, in
// the screen's pixels: the area windows may take (the desktop without its
// panels) and what the window manager's frame adds around a window. Read
// from the X server named by DISPLAY; none without one (or without X11).
struct ScreenRoom
{
    QRect area;
    QMargins frame;
};
std::optional<ScreenRoom> screenRoom();

// The largest scale (in hundredths, rounded down) at which a window of
// size, with the frame around it, fits into the room's area.
double fittingScale(const ScreenRoom &room, QSize size);

// Where a window of size at scale goes to sit in the middle of the room,
// frame and all: the top-left corner of its inside (within the frame) in
// the window's own (scaled) pixels, as setGeometry takes it.
QPoint centredPlace(const ScreenRoom &room, QSize size, double scale);
