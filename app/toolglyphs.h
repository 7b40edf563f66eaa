#pragma once

class QToolButton;

// The glyphs of the grid and axes buttons, compiled in: an icon loaded from
// a file makes Qt load every image format plugin to probe it, a good part
// of the start-up time.
void setToolGlyphs(QToolButton *squares, QToolButton *mmPaper, QToolButton *axes, QToolButton *axesToo);
