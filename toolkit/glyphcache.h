#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// Glyphs drawn once and kept as runs of covered pixels, so that text on a
// raster image is composed from them without shaping it again: the result
// lines change with every move of a drag. Whoever paints often owns one.
class GlyphCache
{
public:
    // A run of covered pixels in one row, relative to the glyph's origin
    // (the top-left corner of its text box); its coverage values (1 … 255)
    // stand at `first` in the glyph's coverage list.
    struct Run
    {
        int x = 0;
        int y = 0;
        int length = 0;
        int first = 0;
    };

    struct Glyph
    {
        int advance = 0;
        std::vector<Run> runs;
        std::vector<unsigned char> coverage;
    };

    // The glyph of a character in a font, drawn on first use.
    const Glyph &glyph(QChar c, const QFont &font);
    // The width of the text box of a whole text.
    int advance(const QString &text, const QFont &font);

private:
    void useFont(const QFont &font);
    Glyph draw(QChar c) const;

    QFont font_;
    bool hasFont_ = false;
    std::array<std::unique_ptr<Glyph>, 256> latin1_;
    QHash<char16_t, Glyph> others_;
};
