#pragma once

#include "toolkit/module.h"

#include <QIODevice>
#include <QPaintDevice>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

// An SVG drawing's frame: its stated size in the generator's pixels at
// resolution dots an inch, the view box its drawing's pixels fill, its title.
struct SvgFrame
{
    QSize size;
    QRect viewBox;
    int resolution = 96;
    QString title;
};

// The print module's SVG entry: paint draws onto an SVG generator that
// writes into out.
ZEDAZUD_MODULE_ENTRY void zedazudPaintSvg(QIODevice &out, const SvgFrame &frame,
                                          const std::function<void(QPaintDevice &)> &paint);
