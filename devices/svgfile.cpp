/*
 * Turns a caller's drawing into SVG output.
 */
#include "devices/svgfile.h"

#include <QSvgGenerator>

void zedazudPaintSvg(QIODevice &out, const SvgFrame &frame, const std::function<void(QPaintDevice &)> &paint)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(frame.size);
    svg.setViewBox(frame.viewBox);
    svg.setResolution(frame.resolution);
    svg.setTitle(frame.title);
    // Comes last, since QSvgGenerator takes no new size or view box while painting.
    paint(svg);
}
