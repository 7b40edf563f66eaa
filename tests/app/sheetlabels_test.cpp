// The letters of a worksheet's figures stand clear of every mark: each
// letter's place, to the lower right of its point (C's above it), holds
// nothing coloured, neither a dot nor an angle nor a lune, reaches no dot
// (a letter's white ground would hide it) and no other letter. Tested over
// many sheets of each grade.
#include "app/worksheet.h"
#include "interact/drag.h"
#include "model/view.h"
#include "render/picture.h"
#include "thales/settle.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace {

// The room a capital of the figure's text takes, from 5 pixels right of
// and below its point: 9 pixels wide (M 11), 11 high; C's stands above C.
constexpr int LetterWidth = 9, LetterHeight = 11;
// A point's dot: 4 pixels each way.
QRect dotAt(int x, int y)
{
    return QRect(x - 4, y - 4, 9, 9);
}

bool coloured(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 24;
}

struct Letter
{
    char name;
    QRect room;
};

TEST(SheetLetters, NoLetterLiesOnAMarkOrADotOrAnotherLetter)
{
    int figures = 0;
    for (int level = LeastSheetLevel; level <= MostSheetLevel; ++level) {
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            for (const SheetFigure &figure : sheetFigures(4, level, seed)) {
                ++figures;
                PictureSource source{lessonWithHandlesAt(DesignPanelSize, figurePoints(figure)), DesignPanelSize,
                                     DesignPanelSize, sheetTicks(level)};
                LessonState settled = source.state;
                settleLesson(settled, DesignPanelSize.width());
                const QImage image = renderPicture(source).image.convertToFormat(QImage::Format_RGB32);
                const int shift = settled.ShiftX, baseY = settled.A().y();
                const int a = settled.A().x() + shift, b = settled.B().x() + shift, f = settled.F().x() + shift;
                const int apexY = int(std::lround(baseY - std::sqrt(double(f - a) * (b - f))));
                const int m = (a + b) / 2;
                const Letter letters[] = {
                    {'A', QRect(a + 5, baseY + 5, LetterWidth, LetterHeight)},
                    {'B', QRect(b + 5, baseY + 5, LetterWidth, LetterHeight)},
                    {'F', QRect(f + 5, baseY + 5, LetterWidth, LetterHeight)},
                    {'M', QRect(m + 5, baseY + 5, LetterWidth + 2, LetterHeight)},
                    {'C', QRect(f - 5, apexY - 19, LetterWidth, LetterHeight)},
                };
                const QRect dots[] = {dotAt(a, baseY), dotAt(b, baseY), dotAt(f, baseY), dotAt(m, baseY),
                                      dotAt(f, apexY)};
                const QString which = QStringLiteral("level %1, seed %2, AB %3 AF %4")
                                          .arg(level)
                                          .arg(seed)
                                          .arg(figure.ab)
                                          .arg(figure.af);
                for (const Letter &letter : letters) {
                    int marks = 0;
                    for (int y = letter.room.top(); y <= letter.room.bottom(); ++y) {
                        for (int x = letter.room.left(); x <= letter.room.right(); ++x)
                            marks += coloured(image.pixel(x, y));
                    }
                    EXPECT_EQ(marks, 0) << letter.name << " " << which.toStdString();
                    for (const QRect &dot : dots)
                        EXPECT_FALSE(letter.room.intersects(dot)) << letter.name << " " << which.toStdString();
                    for (const Letter &other : letters) {
                        if (other.name != letter.name) {
                            EXPECT_FALSE(letter.room.intersects(other.room))
                                << letter.name << other.name << " " << which.toStdString();
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(figures, 3 * 40 * 4);
}

} // namespace
