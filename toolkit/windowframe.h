#pragma once

class QWidget;

// Puts the window in the middle of its screen's free area, but never with
// its title bar above or left of it.
void centreOnScreen(QWidget *window);

// Tells an X11 window manager that the window's border is fixed: it can be
// moved, maximised and closed, but not resized by dragging its frame, and it
// has no minimise button. Qt's own hints always allow resizing, so the
// window's Motif hints are written over them; call it once the native window
// exists and before it is mapped (from the first show event). Elsewhere
// (Wayland, offscreen) it does nothing.
void fixWindowBorder(QWidget *window);
