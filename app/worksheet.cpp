#include "app/worksheet.h"

#include "interact/drag.h"
#include "render/picture.h"
#include "thales/summary.h"
#include "toolkit/canvas.h"
#include "toolkit/commitfile.h"

#include <QPageLayout>
#include <QPdfWriter>

#include <algorithm>
#include <random>

namespace {

const QSize DesignArea(826, 661);
constexpr int Resolution = 96; // a pixel of the page is a pixel of the lesson
constexpr int Margin = 15;     // millimetres
constexpr int LineHeight = 18;
constexpr int TitlePoints = 12, TextPoints = 9;
constexpr int ResultsBox = 6; // "Ergebnisse"
constexpr int LunesBox = 4;   // "Möndchen"

int between(std::mt19937 &random, int low, int high)
{
    return low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
}

PictureSource figureSource(const std::array<int, 3> &figure, TickStates ticks)
{
    return PictureSource{lessonWithHandlesAt(DesignArea, figure), DesignArea, DesignArea, ticks};
}

// Text on the page through the canvas, which also draws the figures.
class PageWriter
{
public:
    PageWriter(QPdfWriter &writer, Canvas &canvas)
        : writer_(writer)
        , canvas_(canvas)
        , size_(writer.pageLayout().paintRectPixels(Resolution).size())
    {
    }

    QSize size() const { return size_; }
    int y = 0;

    void line(const QString &text, int points = TextPoints, bool bold = false)
    {
        if (y + LineHeight > size_.height())
            newPage();
        canvas_.setTransform(QTransform());
        canvas_.setFontName(QStringLiteral("Verdana"));
        canvas_.setFontSize(points);
        canvas_.setFontStyle({bold, false, false, false});
        canvas_.setFontColor(qRgb(0, 0, 0));
        canvas_.setBrushStyle(BrushStyle::Clear);
        canvas_.TextOut(0, y, text);
        y += points > TextPoints ? LineHeight * 3 / 2 : LineHeight;
    }

    void figure(const PictureSource &source, double scale)
    {
        canvas_.setTransform(QTransform::fromTranslate((size_.width() - DesignArea.width() * scale) / 2, y)
                                 .scale(scale, scale));
        paintPictureWith(canvas_, source);
        canvas_.clearClip();
        canvas_.setTransform(QTransform());
        y += static_cast<int>(DesignArea.height() * scale);
    }

    void newPage()
    {
        writer_.newPage();
        y = 0;
    }

private:
    QPdfWriter &writer_;
    Canvas &canvas_;
    QSize size_;
};

} // namespace

std::vector<std::array<int, 3>> worksheetFigures(int count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<std::array<int, 3>> figures;
    for (int i = 0; i < count; ++i) {
        const int ab = between(random, 160, 460);
        // Room for the lune circles on both sides and the drawing's shift.
        const int a = between(random, ab / 4 - 40 > 10 ? ab / 4 - 40 : 10, DesignArea.width() - 60 - ab - ab / 4);
        const int f = between(random, a + ab / 6, a + ab - ab / 6);
        figures.push_back({a, a + ab, f});
    }
    return figures;
}

QStringList worksheetTask(const std::array<int, 3> &figure, bool lunes)
{
    const QString lengths = QStringLiteral("AB = %1, AF = %2.")
                                .arg(millimetreText(figure[1] - figure[0]), millimetreText(figure[2] - figure[0]));
    const QString task = lunes ? QStringLiteral("Bestimme die Katheten, die Winkel α und β, die Flächeninhalte der "
                                                "Möndchen und des Dreiecks.")
                               : QStringLiteral("Bestimme die Katheten und die Winkel α und β.");
    return {lengths, task};
}

namespace {

// The sheet's pages into the open file.
void drawWorksheet(QIODevice *file, const std::vector<std::array<int, 3>> &figures, TickStates ticks)
{
    QPdfWriter writer(file);
    writer.setResolution(Resolution);
    writer.setTitle(QStringLiteral("Satz des Thales – Arbeitsblatt"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(Margin, Margin, Margin, Margin), QPageLayout::Millimeter));
    Canvas canvas(&writer);
    PageWriter page(writer, canvas);
    page.line(QStringLiteral("Satz des Thales und Möndchen des Hippokrates – Arbeitsblatt"), TitlePoints, true);
    page.line(QStringLiteral("Name: ______________________     Datum: ______________"));
    const int slot = (page.size().height() - page.y) / 2;
    const double scale = std::min(double(page.size().width()) / DesignArea.width(),
                                  double(slot - 4 * LineHeight) / DesignArea.height());
    TickStates shown = ticks;
    shown[ResultsBox] = false;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (page.y + slot > page.size().height() + 1)
            page.newPage();
        page.line(QStringLiteral("Figur %1").arg(i + 1), TextPoints, true);
        page.figure(figureSource(figures[i], shown), scale);
        for (const QString &task : worksheetTask(figures[i], ticks[LunesBox]))
            page.line(task);
        page.y += LineHeight / 2;
    }
    page.newPage();
    page.line(QStringLiteral("Lösungen"), TitlePoints, true);
    TickStates solved = ticks;
    solved[ResultsBox] = true;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::array<int, 3> &f = figures[i];
        page.line(QStringLiteral("Figur %1: A = %2, B = %3, F = %4 (Pixel)").arg(i + 1).arg(f[0]).arg(f[1]).arg(f[2]),
                  TextPoints, true);
        for (const ReadoutText &result : topToBottom(renderPicture(figureSource(f, solved)).readouts))
            page.line(result.text);
        page.y += LineHeight / 2;
    }
}

} // namespace

bool writeWorksheet(const QString &path, const std::vector<std::array<int, 3>> &figures, TickStates ticks,
                    QString *error)
{
    return writeCommitted(path, [&](CommitFile &file) { drawWorksheet(&file, figures, ticks); }, error);
}
