#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// Glyphs drawn once and kept as coverage maps, so that text on a
// raster image is composed from them without shaping it again: the result
// lines change with every move of a drag. Whoever paints often owns one.
class GlyphCache
{
public:
    // A glyph's coverage (0 … 255) over the smallest box holding its ink,
    // row by row; the box is placed relative to the glyph's origin, the
    // top-left corner of its text box.
    struct Glyph
    {
        int advance = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<unsigned char> coverage;
    };

    // Makes font the one the glyphs are drawn in; a new font empties the cache.
    void useFont(const QFont &font);
    // The glyph of a character in the font in use, drawn on first use.
    const Glyph &glyph(QChar c);
    // The width of the text box of a whole text in the font in use.
    int advance(const QString &text);

private:
    Glyph draw(QChar c) const;

    QFont font_;
    bool hasFont_ = false;
    std::array<std::unique_ptr<Glyph>, 256> latin1_;
    QHash<char16_t, Glyph> others_;
};
