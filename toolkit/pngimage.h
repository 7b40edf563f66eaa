#pragma once

#include <QByteArray>
#include <QImage>

// A PNG picture of the program's own (its icon, in its resources) read
// with libpng where the program has it. Qt reads a picture only after asking
// every image plugin it has whether the picture is theirs, which loads them
// all and what they need (JPEG's, SVG's: a quarter of a megabyte the lesson
// never uses); elsewhere Qt reads it. A null image when bytes are no PNG.
QImage pngImage(const QByteArray &bytes);
