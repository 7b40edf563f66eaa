/*
 * Holds the table of result lines and turns one of its rows into a position, a shown text or a
 * spoken text. Each row carries a function that computes and formats its value from ResultInputs,
 * so the text functions only join caption, value and unit. The table's order serves twice, as the
 * order of painting and as the index by ResultLine, and a compile-time check guards the second
 * use.
 */
#include "render/resultlines.h"

#include "model/view.h"
#include "numtext/numtext.h"
#include "thales/readouts.h"

#include <QCoreApplication>

namespace {

constexpr int AreaRowsDesignY = 330;

QString tenths(double pixels)
{
    return DecimalText(pixels / ReadoutScale, 1, 1);
}

// The hypotenuse goes in as the horizontal distance between A and B in whole pixels, not as
// g.HypotenuseAB.
double areaBC(const ResultInputs &in)
{
    return LuneArea(in.b.x() - in.a.x(), LuneChordBC(in.g, in.b.x()));
}

double areaAC(const ResultInputs &in)
{
    return LuneArea(in.b.x() - in.a.x(), LuneChordAC(in.g, in.a.x()));
}

RealPoint real(QPoint p)
{
    return {double(p.x()), double(p.y())};
}

} // namespace

// The rows stand in the order of ResultLine, not from top to bottom: LuneSum has the offset 10 but
// follows LuneBC at 26. Alpha and FreeAlpha share row 58, and Beta and FreeBeta row 74, so a
// figure should write only one of each pair. Captions are merely marked for translation here and
// translated when the text is built. Gamma and ApexPlace have no caption or unit because their
// functions give the whole line. The lambdas must stay without captures to convert to plain
// function pointers.
constexpr std::array<ResultRow, ResultLineCount> ResultRows = {{
    {ResultLine::Incircle, 90, false, QT_TRANSLATE_NOOP("ResultLines", "Inkreisradius = "),
     [](const ResultInputs &in) { return tenths(in.g.Incircle.radius); }, "", InkreisBox},
    {ResultLine::OuterBC, 106, false, QT_TRANSLATE_NOOP("ResultLines", "Außenkreisradius = "),
     [](const ResultInputs &in) { return tenths(in.g.OuterRadiusBC); }, "", AussenkreiseBox},
    {ResultLine::OuterAC, 122, false, QT_TRANSLATE_NOOP("ResultLines", "Außenkreisradius = "),
     [](const ResultInputs &in) { return tenths(in.g.OuterRadiusAC); }, "", AussenkreiseBox},
    {ResultLine::InnerAFC, 138, false, QT_TRANSLATE_NOOP("ResultLines", "Innenkreisradius = "),
     [](const ResultInputs &in) { return tenths(in.g.InnerCircleAFC.radius); }, "", InnenkreiseBox},
    {ResultLine::InnerBFC, 154, false, QT_TRANSLATE_NOOP("ResultLines", "Innenkreisradius = "),
     [](const ResultInputs &in) { return tenths(in.g.InnerCircleBFC.radius); }, "", InnenkreiseBox},
    {ResultLine::Hypotenuse, 10, false, QT_TRANSLATE_NOOP("ResultLines", "Hypotenuse AB = "),
     [](const ResultInputs &in) { return hypotenuseText(in.g.HypotenuseAB); }, "", std::nullopt},
    {ResultLine::LegAC, 26, false, QT_TRANSLATE_NOOP("ResultLines", "Kathete AC = "),
     [](const ResultInputs &in) { return tenths(in.g.LegAC); }, "", std::nullopt},
    {ResultLine::LegBC, 42, false, QT_TRANSLATE_NOOP("ResultLines", "Kathete BC = "),
     [](const ResultInputs &in) { return tenths(in.g.LegBC); }, "", std::nullopt},
    {ResultLine::Beta, 74, false, QT_TRANSLATE_NOOP("ResultLines", "Winkel Beta = "),
     [](const ResultInputs &in) { return DegreeText(AngleBeta(in.g), 1, 1); }, "°", std::nullopt},
    {ResultLine::Alpha, 58, false, QT_TRANSLATE_NOOP("ResultLines", "Winkel Alpha = "),
     [](const ResultInputs &in) { return DecimalText(AngleAlpha(in.g), 1, 1); }, "°", std::nullopt},
    {ResultLine::LuneBC, 26, true, QT_TRANSLATE_NOOP("ResultLines", "Flächeninhalt Möndchen über BC = "),
     [](const ResultInputs &in) { return DecimalText(areaBC(in), 1, 2); }, " cm²", MoendchenBox},
    {ResultLine::LuneAC, 42, true, QT_TRANSLATE_NOOP("ResultLines", "Flächeninhalt Möndchen über AC = "),
     [](const ResultInputs &in) { return DecimalText(areaAC(in), 1, 2); }, " cm²", MoendchenBox},
    {ResultLine::LuneSum, 10, true,
     QT_TRANSLATE_NOOP("ResultLines", "Flächeninhalt Dreieck = Flächeninhalt Möndchen = "),
     [](const ResultInputs &in) { return DecimalText(areaBC(in) + areaAC(in), 1, 2); }, " cm²", MoendchenBox},
    {ResultLine::FreeAlpha, 58, false, QT_TRANSLATE_NOOP("ResultLines", "Winkel Alpha = "),
     [](const ResultInputs &in) { return DecimalText(angleBetween(real(in.a), real(in.b), in.apex.at), 1, 1); }, "°",
     std::nullopt},
    {ResultLine::FreeBeta, 74, false, QT_TRANSLATE_NOOP("ResultLines", "Winkel Beta = "),
     [](const ResultInputs &in) { return DecimalText(angleBetween(real(in.b), in.apex.at, real(in.a)), 1, 1); }, "°",
     std::nullopt},
    {ResultLine::Gamma, 170, false, "", [](const ResultInputs &in) { return gammaLine(in.apex); }, "", std::nullopt},
    {ResultLine::ApexPlace, 186, false, "", [](const ResultInputs &in) { return apexPlaceLine(in.apex.place); }, "",
     std::nullopt},
}};

// resultRow finds a line at its own number.
constexpr bool numberedInOrder()
{
    // Besides swapped rows this catches a missing one: the array would fill up with a row whose
    // line is 0, which does not match its index.
    for (std::size_t i = 0; i < ResultRows.size(); ++i) {
        if (static_cast<std::size_t>(ResultRows[i].line) != i)
            return false;
    }
    return true;
}
static_assert(numberedInOrder());

// No range check is made, so the argument must be one of the enumerators.
const ResultRow &resultRow(ResultLine line)
{
    return ResultRows[static_cast<std::size_t>(line)];
}

int resultRowY(const ResultRow &row, double viewScale)
{
    // Only the start of the area rows follows the view's scale. The offsets are plain pixels, so
    // neighbouring lines stay 16 pixels apart at any scale.
    return row.belowAreas ? ToView(AreaRowsDesignY, viewScale) + row.row : row.row;
}

QString resultText(const ResultRow &row, const ResultInputs &inputs)
{
    // The translation is looked up at each call, so the text follows the translator installed at
    // that moment. An empty caption skips the lookup.
    const QString caption = *row.caption ? QCoreApplication::translate("ResultLines", row.caption) : QString();
    return caption + row.value(inputs) + QString::fromUtf8(row.unit);
}

// Only the caption is replaced; value and unit come from the same row as in resultText, so the
// spoken number agrees with the shown one. FreeAlpha and FreeBeta also share captions with other
// rows, but get no wording of their own here.
QString spokenResultText(const ResultRow &row, const ResultInputs &inputs)
{
    const char *caption = nullptr;
    switch (row.line) {
    case ResultLine::OuterBC:
        caption = QT_TRANSLATE_NOOP("ResultLines", "Außenkreisradius um S = ");
        break;
    case ResultLine::OuterAC:
        caption = QT_TRANSLATE_NOOP("ResultLines", "Außenkreisradius um T = ");
        break;
    case ResultLine::InnerAFC:
        caption = QT_TRANSLATE_NOOP("ResultLines", "Innenkreisradius um U = ");
        break;
    case ResultLine::InnerBFC:
        caption = QT_TRANSLATE_NOOP("ResultLines", "Innenkreisradius um V = ");
        break;
    default:
        return {};
    }
    return QCoreApplication::translate("ResultLines", caption) + row.value(inputs) + QString::fromUtf8(row.unit);
}
