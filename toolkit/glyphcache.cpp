#include "toolkit/glyphcache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

void GlyphCache::useFont(const QFont &font)
{
    if (hasFont_ && font == font_)
        return;
    font_ = font;
    hasFont_ = true;
    for (auto &glyph : latin1_)
        glyph.reset();
    others_.clear();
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
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            Run run{x - margin, y, 0, int(glyph.coverage.size())};
            for (; x < image.width() && qAlpha(line[x]) != 0; ++x, ++run.length)
                glyph.coverage.push_back(static_cast<unsigned char>(qAlpha(line[x])));
            glyph.runs.push_back(run);
        }
    }
    return glyph;
}

const GlyphCache::Glyph &GlyphCache::glyph(QChar c, const QFont &font)
{
    useFont(font);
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

int GlyphCache::advance(const QString &text, const QFont &font)
{
    int width = 0;
    for (const QChar c : text)
        width += glyph(c, font).advance;
    return width;
}
