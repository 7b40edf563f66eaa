#pragma once

#include <QImage>

#include <vector>

// The centres of the red dots along the row that holds most of them: A, F
// and B on the diameter, left to right, in the page's pixels.
inline std::vector<double> redDots(const QImage &page)
{
    const auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; };
    int bestRow = -1, bestCount = 0;
    for (int y = 0; y < page.height(); ++y) {
        int count = 0;
        for (int x = 0; x < page.width(); ++x)
            count += red(page.pixel(x, y));
        if (count > bestCount) {
            bestCount = count;
            bestRow = y;
        }
    }
    std::vector<double> centres;
    int runStart = -1;
    for (int x = 0; x <= page.width(); ++x) {
        const bool on = x < page.width() && bestRow >= 0 && red(page.pixel(x, bestRow));
        if (on && runStart < 0)
            runStart = x;
        if (!on && runStart >= 0) {
            centres.push_back((runStart + x - 1) / 2.0);
            runStart = -1;
        }
    }
    return centres;
}
