#include "app/toolglyphs.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

namespace {

// The glyph files are XPM, which is C: each is one array of lines.
#include "app/glyphs/axes.xpm"
#include "app/glyphs/mmpaper.xpm"
#include "app/glyphs/squares.xpm"

QIcon glyph(const char *const lines[])
{
    return QIcon(QPixmap::fromImage(QImage(lines)));
}

} // namespace

void setToolGlyphs(QToolButton *squares, QToolButton *mmPaper, QToolButton *axes, QToolButton *axesToo)
{
    squares->setIcon(glyph(::squares));
    mmPaper->setIcon(glyph(::mmpaper));
    const QIcon axesGlyph = glyph(::axes);
    axes->setIcon(axesGlyph);
    axesToo->setIcon(axesGlyph);
}
