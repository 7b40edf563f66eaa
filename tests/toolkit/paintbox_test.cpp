#include "toolkit/paintbox.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QtTest/QTest>

namespace {

// Pixels the box shows on the screen that differ from its source. (The
// screen's own copy: a widget's grab would paint it anew, whole.)
int staleOnScreen(PaintBox &box, const QImage &source)
{
    QCoreApplication::processEvents();
    const QImage shown = box.screen()->grabWindow(box.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage wanted = source.convertToFormat(QImage::Format_RGB32);
    int stale = 0;
    for (int y = 0; y < wanted.height(); ++y)
        for (int x = 0; x < wanted.width(); ++x)
            stale += (shown.pixel(x, y) & 0xFFFFFF) != (wanted.pixel(x, y) & 0xFFFFFF);
    return stale;
}

// A redrawn source reaches the screen wherever it changed, also in the last,
// narrower column of blocks, the last row, a lone pixel and wide areas.
TEST(PaintBox, ShowsEveryChangeOfItsSource)
{
    QImage source(203, 101, QImage::Format_RGB32);
    source.fill(Qt::white);
    PaintBox box;
    box.resize(source.size());
    box.setSource(&source);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.sourceChanged();
    EXPECT_EQ(staleOnScreen(box, source), 0);

    const QList<QRect> changes = {
        {200, 100, 1, 1}, {0, 0, 1, 1}, {31, 40, 2, 1}, {64, 0, 1, 101}, {10, 20, 150, 30}, {199, 0, 4, 101},
    };
    for (const QRect &change : changes) {
        for (int y = change.top(); y <= change.bottom(); ++y)
            for (int x = change.left(); x <= change.right(); ++x)
                source.setPixel(x, y, qRgb(x % 256, y % 256, 77));
        box.sourceChanged();
        EXPECT_EQ(staleOnScreen(box, source), 0) << change.x() << "," << change.y();
    }
    // A pixel moved within its block: the same colours, another place.
    source.setPixel(40, 60, qRgb(1, 2, 3));
    box.sourceChanged();
    source.setPixel(40, 60, qRgb(255, 255, 255));
    source.setPixel(41, 60, qRgb(1, 2, 3));
    box.sourceChanged();
    EXPECT_EQ(staleOnScreen(box, source), 0);
}

} // namespace
