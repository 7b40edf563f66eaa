// The letters of a worksheet's figures stand clear: over many sheets of
// each grade, the painter's report of the figure shows no letter over
// another, over a line or a mark it does not label, nor beyond the
// figure's cut-out; and the page shows it: no coloured pixel (a dot, an
// angle, a lune) within a letter's box, where a white ground would bite
// into them.
#include "app/worksheet.h"
#include "interact/drag.h"
#include "model/view.h"
#include "render/picture.h"
#include "tests/render/drawnfaults.h"
#include "tests/render/partcolours.h"
#include "tests/render/visibleshare.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

bool coloured(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 24;
}

int colouredWithin(const QImage &image, const QRect &box)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            count += image.rect().contains(x, y) && coloured(image.pixel(x, y));
    }
    return count;
}

// One figure of a sheet, drawn as the sheet draws it: its faults, and the
// letters it writes (counted into letters); and every filled part keeps
// a good share of its own colour in sight, the colours read off the
// screen's pictures.
void expectLettersClear(const SheetFigure &figure, int level, FigurePalette palette, int &letters)
{
    static const std::map<std::string, QRgb> colours[] = {partcolours::partColours(FigurePalette::Design),
                                                          partcolours::partColours(FigurePalette::Safe)};
    PictureSource source{lessonWithHandlesAt(DesignPanelSize, figurePoints(figure)), DesignPanelSize, DesignPanelSize,
                         sheetTicks(level)};
    source.fitMarks = true;
    source.palette = palette; // the safe one writes the angles' letters
    const RenderedPicture picture = renderPicture(source);
    const QImage image = picture.image.convertToFormat(QImage::Format_RGB32);
    const QRect cutOut = drawnBounds(figure, sheetTicks(level), palette);
    const std::string which = "level " + std::to_string(level) + ", AB " + std::to_string(figure.ab) + " AF "
                              + std::to_string(figure.af) + (palette == FigurePalette::Safe ? ", safe" : "");
    EXPECT_EQ(faultsOf(picture.drawn, cutOut.size() + QSize(cutOut.left(), cutOut.top())), std::vector<std::string>{})
        << which;
    for (const auto &[part, share] : ownColourShares(image, picture.drawn, colours[palette == FigurePalette::Safe]))
        EXPECT_GE(share, 0.4) << part << " " << which;
    for (const DrawnPart &text : picture.drawn) {
        if (text.kind != DrawnKind::Text)
            continue;
        ++letters;
        const QRect box = text.box().toAlignedRect();
        EXPECT_TRUE(cutOut.contains(box)) << text.name.toStdString() << " " << which;
        // An angle's letter stands in its coloured mark.
        if (!QStringList{"α", "β", "γ"}.contains(text.name)) {
            EXPECT_EQ(colouredWithin(image, box.adjusted(-1, -1, 1, 1)), 0) << text.name.toStdString() << " " << which;
        }
    }
}

TEST(SheetLetters, NoLetterLiesOnAMarkOrADotOrAnotherLetter)
{
    int figures = 0, letters = 0;
    for (int level = LeastSheetLevel; level <= MostSheetLevel; ++level) {
        for (const FigurePalette palette : {FigurePalette::Design, FigurePalette::Safe}) {
            for (std::uint32_t seed = 0; seed < 40; ++seed) {
                for (const SheetFigure &figure : sheetFigures(4, level, seed)) {
                    ++figures;
                    expectLettersClear(figure, level, palette, letters);
                }
            }
        }
    }
    EXPECT_EQ(figures, 2 * 3 * 40 * 4);
    EXPECT_GT(letters, figures * 5) << "A, B, F, C and M, and the angles' letters";
}

} // namespace
