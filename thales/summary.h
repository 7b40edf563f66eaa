#pragma once

#include <QPoint>
#include <QStringList>

// What the figure is, for those who do not see it: the lines a screen reader
// gives before the result lines. a, b, f are the handle points in view
// pixels (2 pixels a millimetre); shown names the ticked options.
QStringList figureSummary(QPoint a, QPoint b, QPoint f, const QStringList &shown);
