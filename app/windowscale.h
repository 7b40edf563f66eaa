#pragma once

#include "app/commandline.h"
#include "toolkit/language.h"
#include "toolkit/screenroom.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

// How large the window opens and where: the scale asked for, or with
// --scale fit the largest at which the whole window with its frame fits
// the screen's free area. A scale too large for the screen is reduced to
// that, and note says so. screenFactor is the screen's own scaling
// (QT_SCALE_FACTOR), which multiplies ours.
struct WindowScale
{
    double scale = 1;
    std::optional<QPoint> place; // the inside's top-left corner, in the window's pixels
    QString note;                // for standard error; empty when all is as asked
};
// It is chosen before the application exists: the note is in language.
WindowScale chooseWindowScale(const WindowStart &start, QSize window, const std::optional<ScreenRoom> &room,
                              double screenFactor, Language language = Language::German);
