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

    // A whole text's glyphs laid side by side into one coverage map, relative
    // to the top-left corner of its text box.
    struct Line
    {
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
    // The coverage of a whole text in the font in use, kept for the texts
    // drawn again and again (labels, captions).
    const Line &line(const QString &text);
    // Whether the coverage of text is kept.
    bool holdsLine(const QString &text) const { return lines_.contains(text) || olderLines_.contains(text); }

private:
    static constexpr int MaxLines = 256;
    Glyph draw(QChar c) const;
    Line compose(const QString &text);

    QFont font_;
    bool hasFont_ = false;
    std::array<std::unique_ptr<Glyph>, 256> latin1_;
    QHash<char16_t, Glyph> others_;
    QHash<QString, Line> lines_;
    QHash<QString, Line> olderLines_;
};
