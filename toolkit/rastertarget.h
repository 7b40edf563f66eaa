#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <vector>

// What the last paint of an image left holding nothing but its clearing
// colour, row by device row, for the next paint of the same image: such a
// row need not be cleared again, and a row that stays clear has not changed.
// A canvas keeps it only while it clears the whole image and draws every
// row itself; anything else that draws on the image must reset it.
struct ClearRows
{
    std::vector<unsigned char> clear;     // after the last paint
    std::vector<unsigned char> unchanged; // clear before and after it
    QRgb pixel = 0;
    qint64 image = 0; // which image it was recorded for

    void reset() { *this = ClearRows(); }
    // Whether the record is of this image, cleared to this colour.
    bool describes(qint64 serial, QRgb clearing, std::size_t rows) const
    {
        return image == serial && pixel == clearing && clear.size() == rows;
    }
};

// The pixels of a 32-bit image as the canvas writes them: runs inside the
// clip, and a clearing of the whole image that is carried out a row at a
// time, when the row is first drawn on, and for the rest at the end. A large
// image's rows are then still in the cache when the figure is drawn on them,
// and rows the figure covers wholly are written once.
class RasterTarget
{
public:
    // The image must be held by a painter already, so its pixels stay put.
    RasterTarget(QImage &image, bool vectorPixels, bool deferredClearing);

    QSize size() const { return image_.size(); }
    const QRect &bounds() const { return bounds_; }
    // Writing stays inside clip (device pixels) until the clip is cleared.
    void setClip(const QRect &clip) { bounds_ = image_.rect() & clip; }
    void clearClip() { bounds_ = image_.rect(); }
    bool unclipped() const { return bounds_ == image_.rect(); }

    // Takes the clear rows of the image's last paint into account, and
    // records this paint's at finish().
    void trackClearRows(ClearRows *rows) { clearRows_ = rows; }
    // The whole image in pixel, now or row by row as it is drawn on.
    void clearWhole(QRgb pixel);
    // Carries out what clearing is left, as before anyone else draws on it.
    void clearPendingRows();
    void finish();

    // Most runs of an outline are a pixel or two on a row already drawn on:
    // those are written here, without a call.
    void fillSpan(int y, int x1, int x2, QRgb color)
    {
        if (y < bounds_.top() || y > bounds_.bottom())
            return;
        x1 = std::max(x1, bounds_.left());
        x2 = std::min(x2, bounds_.right());
        if (x1 > x2)
            return;
        if (x2 - x1 > 1 || isPending(y)) {
            fillRun(y, x1, x2, color);
            return;
        }
        QRgb *line = row(y);
        line[x1] = line[x2] = 0xFF000000u | color;
    }
    // The box from (x1, y1) to (x2, y2), both inclusive, in one colour.
    void fillBox(int x1, int y1, int x2, int y2, QRgb color)
    {
        x1 = std::max(x1, bounds_.left());
        x2 = std::min(x2, bounds_.right());
        y1 = std::max(y1, bounds_.top());
        y2 = std::min(y2, bounds_.bottom());
        const QRgb pixel = 0xFF000000u | color;
        for (int y = y1; y <= y2 && x1 <= x2; ++y) {
            clearRowIfPending(y);
            QRgb *line = row(y);
            for (int x = x1; x <= x2; ++x)
                line[x] = pixel;
        }
    }
    // Glyph coverage (width × height bytes) laid over the box at x, y.
    void blendCoverage(int x, int y, int width, int height, const uchar *coverage, QRgb color);

private:
    QRgb *row(int y) const { return reinterpret_cast<QRgb *>(bits_ + y * bytesPerLine_); }
    void fillRun(int y, int x1, int x2, QRgb color);
    qint64 imageSerial() const;
    void recordClearRows();
    void takeRowAsIs(int y);
    void clearRow(int y);
    bool isPending(int y) const { return pendingLeft_ > 0 && pending_[y] != Row::Drawn; }
    void clearRowIfPending(int y)
    {
        if (isPending(y))
            clearRow(y);
    }

    QImage &image_;
    uchar *bits_;
    qsizetype bytesPerLine_;
    QRect bounds_; // the image, cut to the clip while one is set
    bool vectorPixels_;
    bool deferredClearing_;
    // What a device row still needs before it is drawn on.
    enum class Row : unsigned char {
        Drawn,       // drawn on, or cleared: nothing
        ToClear,     // the clearing
        AlreadyClear // nothing: it holds the clearing colour from the last paint
    };
    std::vector<Row> pending_;
    int pendingLeft_ = 0;
    QRgb pendingPixel_ = 0;
    bool clearedWhole_ = false;
    ClearRows *clearRows_ = nullptr;
};
