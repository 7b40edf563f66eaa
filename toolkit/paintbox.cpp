#include "toolkit/paintbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int FocusRingRadius = 11;
constexpr int BlockWidth = 32;
// Rows of changed blocks closer than this are repainted as one rectangle.
constexpr int RowGap = 8;

// A fingerprint of count pixels. Each step (state ^ word) * odd constant is
// a bijection of the state, so a change of any one word always changes the
// result; four lanes let the multiplies run side by side.
std::uint64_t fingerprint(const QRgb *pixels, int count)
{
    constexpr std::uint64_t Mix = 0xFF51AFD7ED558CCDull;
    std::uint64_t a = 0x9E3779B97F4A7C15ull, b = 0xC2B2AE3D27D4EB4Full;
    std::uint64_t c = 0x165667B19E3779F9ull, d = 0x27D4EB2F165667C5ull;
    const auto word = [pixels](int i) {
        // The copy through memcpy reads two 32-bit pixels as one 64-bit word without breaking the
        // aliasing rules.
        std::uint64_t value;
        std::memcpy(&value, pixels + i, sizeof value);
        return value;
    };
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        a = (a ^ word(i)) * Mix;
        b = (b ^ word(i + 2)) * Mix;
        c = (c ^ word(i + 4)) * Mix;
        d = (d ^ word(i + 6)) * Mix;
    }
    // Takes what the eight-pixel steps leave over. A block of 32 pixels ends after four steps; a
    // last block of 6 pixels runs wholly through here, one pixel at a time.
    for (; i < count; ++i)
        a = (a ^ pixels[i]) * Mix;
    // bits must stay within 1 … 63, because a shift by 64 is undefined. Turning the lanes by
    // different amounts keeps equal lane values from cancelling in the XOR.
    const auto turn = [](std::uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); };
    return a ^ turn(b, 16) ^ turn(c, 32) ^ turn(d, 48);
}

// A modifier pressed alone, the first half of a chord such as Ctrl+Z, is no
// key: it neither shows the keyboard's ring nor reaches the lesson.
bool isModifierAlone(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Qt then no longer clears the background, so paintEvent has to cover every pixel itself,
    // including the strips beside a smaller bitmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
}

void PaintBox::setFocusMark(std::optional<QPoint> point)
{
    if (point == focusMark_)
        return;
    focusMark_ = point;
    if (focusMarkShown())
        update();
}

bool PaintBox::focusMarkShown() const
{
    return focusMark_ && keyboardInUse_ && hasFocus();
}

void PaintBox::setKeyboardInUse(bool inUse)
{
    if (inUse == keyboardInUse_)
        return;
    keyboardInUse_ = inUse;
    update();
}

void PaintBox::keyPressEvent(QKeyEvent *event)
{
    if (isModifierAlone(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    setKeyboardInUse(true);
    emit keyDown(event->key(), event->modifiers());
}

void PaintBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Other reasons leave the flag as it was: a ring shown before the window lost focus returns
    // with it.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        keyboardInUse_ = true;
    update();
}

void PaintBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PaintBox::setSource(const QImage *image)
{
    source_ = image;
    shownBlocks_.clear();
    update();
}

void PaintBox::drawOver(const QImage &overlay)
{
    overlay_ = overlay;
    update();
}

void PaintBox::sourceChanged(const std::vector<unsigned char> *unchangedRows)
{
    // The overlay may cover blocks whose source pixels did not change, so removing it needs a full
    // repaint.
    if (!overlay_.isNull()) {
        overlay_ = QImage();
        update();
    }
    // Hidden, nothing is shown to compare with: it shows whole when it shows.
    if (!source_ || source_->isNull() || source_->depth() != 32 || !isVisible()) {
        shownBlocks_.clear();
        update();
        return;
    }
    // Rounds up so that the remainder gets a block: 70 pixels give 3 columns, the last 6 pixels
    // wide.
    const int columns = (source_->width() + BlockWidth - 1) / BlockWidth;
    const int rows = source_->height();
    const bool known = shownSize_ == source_->size() && !shownBlocks_.empty();
    shownBlocks_.resize(static_cast<std::size_t>(columns) * rows);
    shownSize_ = source_->size();
    if (!known)
        update();
    // Rows may be skipped only when their stored hashes are valid; otherwise every row must be
    // hashed to fill the table.
    const bool skipUnchanged = known && unchangedRows && static_cast<int>(unchangedRows->size()) == rows;
    // Row by row, as the image lies in memory; each column of blocks
    // gathers its changed rows into runs.
    struct Run
    {
        int top = -1;
        int bottom = -1;
    };
    std::vector<Run> runs(static_cast<std::size_t>(columns));
    const auto flush = [&](int column) {
        Run &run = runs[static_cast<std::size_t>(column)];
        const int left = column * BlockWidth;
        const int width = std::min(BlockWidth, source_->width() - left);
        updateDevicePixels(QRect(left, run.top, width, run.bottom - run.top + 1));
        run = Run{};
    };
    for (int y = 0; y < rows; ++y) {
        if (skipUnchanged && (*unchangedRows)[static_cast<std::size_t>(y)])
            continue;
        const auto *line = reinterpret_cast<const QRgb *>(source_->constScanLine(y));
        std::uint64_t *shown = shownBlocks_.data() + static_cast<std::size_t>(y) * columns;
        for (int column = 0; column < columns; ++column) {
            const int left = column * BlockWidth;
            const std::uint64_t now = fingerprint(line + left, std::min(BlockWidth, source_->width() - left));
            if (now == shown[column])
                continue;
            shown[column] = now;
            if (!known)
                continue;
            Run &run = runs[static_cast<std::size_t>(column)];
            // Changed rows 10 and 18 share a rectangle, while 10 and 19 make two.
            if (run.top >= 0 && y - run.bottom > RowGap)
                flush(column);
            if (run.top < 0)
                run.top = y;
            run.bottom = y;
        }
    }
    // Runs still open after the last row have not been queued yet.
    for (int column = 0; column < columns; ++column) {
        if (runs[static_cast<std::size_t>(column)].top >= 0)
            flush(column);
    }
}

void PaintBox::updateDevicePixels(const QRect &pixels)
{
    const qreal ratio = source_->devicePixelRatio();
    // Rounds outwards so that partly covered widget pixels are included: at a ratio of 1.5, device
    // columns 32 to 63 become widget columns 21 to 42.
    update(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio).toAlignedRect());
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!source_ || source_->isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    // Replaces the pixels without blending, so nothing from an earlier paint shows through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = source_->devicePixelRatio();
    for (const QRect &part : event->region())
        painter.drawImage(part, *source_, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    // Where the bitmap is smaller than the box, the rest stays white.
    const QSize logical = source_->deviceIndependentSize().toSize();
    if (logical.width() < width())
        painter.fillRect(QRect(logical.width(), 0, width() - logical.width(), height()), Qt::white);
    if (logical.height() < height())
        painter.fillRect(QRect(0, logical.height(), width(), height() - logical.height()), Qt::white);
    if (!overlay_.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(QPoint(0, 0), overlay_);
    }
    if (focusMarkShown()) {
        // Black dashes on a white ring: seen on white, grey and every colour
        // of the figure, also on a projector.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // The 6 wide white stroke leaves 2 of white on each side of the 2 wide dashes.
        painter.setPen(QPen(Qt::white, 6));
        painter.drawEllipse(*focusMark_, FocusRingRadius, FocusRingRadius);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawEllipse(*focusMark_, FocusRingRadius, FocusRingRadius);
    }
}
