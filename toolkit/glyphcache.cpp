#include "toolkit/glyphcache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>

void GlyphCache::useFont(const QFont &font)
{
    if (hasFont_ && font == font_)
        return;
    font_ = font;
    hasFont_ = true;
    for (auto &glyph : latin1_)
        glyph.reset();
    others_.clear();
    lines_.clear();
    olderLines_.clear();
}

GlyphCache::Glyph GlyphCache::draw(QChar c) const
{
    Glyph glyph;
    const QFontMetrics metrics(font_);
    glyph.advance = metrics.horizontalAdvance(c);
    // Glyphs may reach beyond their advance (overhangs, bearings): keep a margin.
    const int margin = metrics.height();
    QImage image(glyph.advance + 2 * margin, metrics.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(margin, metrics.ascent()), QString(c));
    }
    // The box of the ink: rows and columns with any coverage.
    const int width = image.width(), height = image.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left)
        return glyph; // a blank
    glyph.left = left - margin;
    glyph.top = top;
    glyph.width = right - left + 1;
    glyph.height = bottom - top + 1;
    glyph.coverage.reserve(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = top; y <= bottom; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = left; x <= right; ++x)
            glyph.coverage.push_back(static_cast<unsigned char>(qAlpha(line[x])));
    }
    return glyph;
}

const GlyphCache::Glyph &GlyphCache::glyph(QChar c)
{
    const char16_t code = c.unicode();
    if (code < latin1_.size()) {
        auto &slot = latin1_[code];
        if (!slot)
            slot = std::make_unique<Glyph>(draw(c));
        return *slot;
    }
    auto found = others_.find(code);
    if (found == others_.end())
        found = others_.insert(code, draw(c));
    return *found;
}

int GlyphCache::advance(const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += glyph(c).advance;
    return width;
}

// Glyphs are laid side by side at their advances; where two overlap the
// larger coverage counts.
GlyphCache::Line GlyphCache::compose(const QString &text)
{
    Line line;
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    int penX = 0;
    for (const QChar c : text) {
        const Glyph &g = glyph(c);
        if (g.width > 0) {
            left = std::min(left, penX + g.left);
            right = std::max(right, penX + g.left + g.width);
            top = std::min(top, g.top);
            bottom = std::max(bottom, g.top + g.height);
        }
        penX += g.advance;
    }
    if (right <= left)
        return line;
    line = Line{left, top, right - left, bottom - top, {}};
    line.coverage.assign(static_cast<std::size_t>(line.width) * line.height, 0);
    penX = 0;
    for (const QChar c : text) {
        const Glyph &g = glyph(c);
        for (int r = 0; r < g.height; ++r) {
            unsigned char *target = line.coverage.data()
                + static_cast<std::size_t>(g.top + r - top) * line.width + (penX + g.left - left);
            const unsigned char *source = g.coverage.data() + static_cast<std::size_t>(r) * g.width;
            for (int i = 0; i < g.width; ++i)
                target[i] = std::max(target[i], source[i]);
        }
        penX += g.advance;
    }
    return line;
}

// Two generations: when the newer one is full it becomes the older, and a
// line found in the older one moves back into the newer. The labels and
// captions of every paint then stay, while the numbers of a moving figure,
// new on each paint, age out.
const GlyphCache::Line &GlyphCache::line(const QString &text)
{
    auto found = lines_.find(text);
    if (found != lines_.end())
        return *found;
    if (lines_.size() >= MaxLines) {
        olderLines_ = std::move(lines_);
        lines_.clear();
    }
    auto older = olderLines_.find(text);
    if (older != olderLines_.end())
        return *lines_.insert(text, std::move(*older));
    return *lines_.insert(text, compose(text));
}
