#pragma once

#include "model/lessonstate.h"
#include "model/readouttext.h"

#include <QPoint>
#include <QStringList>

#include <vector>

// What the figure is, for those who do not see it: the lines a screen reader
// gives before the result lines. a, b, f are the handle points in view
// pixels (2 pixels a millimetre); shown names the ticked options.
QStringList figureSummary(QPoint a, QPoint b, QPoint f, const QStringList &shown);

// What a screen reader hears of the picture: the summary, where a free C
// lies with its angle, then the result lines as the picture shows them, top
// to bottom.
QString figureDescription(const LessonState &state, const QStringList &shown,
                          const std::vector<ReadoutText> &readouts);

// A length in view pixels as millimetres: "231,5 mm".
QString millimetreText(int pixels);
