#include "thales/sheet.h"

#include "numtext/numtext.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// The words of this file, for the translation.
class SheetTexts
{
    Q_DECLARE_TR_FUNCTIONS(SheetTexts)
};

} // namespace

namespace {

// Millimetres: two figures with their tasks fit an A4 page at true scale;
// the lunes reach further out, and the lunes' tasks are more.
constexpr int LeastAB = 60, MostAB = 100, MostABWithLunes = 75;
constexpr double SquareMmPerSquareCm = 100;

int between(std::mt19937 &random, int low, int high)
{
    return low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
}

// F stays a sixth of AB away from A and B, so that both legs are clear.
int leastAF(int ab)
{
    return (ab + 5) / 6;
}

// F within 10 mm of the centre M: the letter of one, to the right of its
// dot, would reach the dot of the other (a letter and the room before it
// take 9 mm at true scale).
bool nearCentre(SheetFigure figure)
{
    return std::abs(2 * figure.af - figure.ab) < 20;
}

bool isSquare(long long n)
{
    const auto root = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(n))));
    return root * root == n;
}

// Every figure in range whose legs are whole millimetres: AB·AF and
// AB·(AB − AF) both squares.
std::vector<SheetFigure> wholeLegFigures()
{
    std::vector<SheetFigure> figures;
    for (int ab = LeastAB; ab <= MostAB; ++ab) {
        for (int af = leastAF(ab); af <= ab - leastAF(ab); ++af) {
            if (isSquare(1LL * ab * af) && isSquare(1LL * ab * (ab - af)))
                figures.push_back({ab, af});
        }
    }
    return figures;
}

// The area of the lune over a leg: the half disc on the leg, outside the
// Thales circle, less the circular segment the leg cuts off that circle.
double luneArea(double leg, double ab)
{
    const double r = ab / 2;
    const double angle = 2 * std::asin(std::min(1.0, leg / ab)); // the leg's central angle
    const double segment = r * r / 2 * (angle - std::sin(angle));
    return std::numbers::pi * leg * leg / 8 - segment;
}

bool isWhole(double value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

// A rounded number with all its decimals.
QString fixedText(double value, int decimals)
{
    const QString text = numberLocale().toString(value, 'f', decimals);
    return text.startsWith(u'-') && roundedText(value, decimals) == QLatin1String("0") ? text.mid(1) : text;
}

QString millimetres(double value)
{
    return keyNumber(value, 1) + QStringLiteral(" mm");
}

QString degrees(double value)
{
    return keyNumber(value, 1) + QStringLiteral("°");
}

QString squareCentimetres(double value)
{
    return keyNumber(value, 2) + QStringLiteral(" cm²");
}

// value rounded to decimals places, as printed.
double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// α as the sheet prints it at level 1, where β follows from it.
double printedAlpha(SheetFigure figure)
{
    return std::round(sheetNumbers(figure).alpha * 10) / 10;
}

// β from α as given: with α's decimal, whole where α is.
QString betaFromGivenAlpha(SheetFigure figure)
{
    const double alpha = sheetNumbers(figure).alpha;
    return (isWhole(alpha) ? roundedText(90 - alpha, 0) : fixedText(90 - printedAlpha(figure), 1))
           + QStringLiteral("°");
}

} // namespace

SheetNumbers sheetNumbers(SheetFigure figure)
{
    const double ab = figure.ab, af = figure.af, fb = ab - af;
    SheetNumbers n{};
    n.ac = std::sqrt(ab * af); // Kathetensatz: AC² = AB · AF
    n.bc = std::sqrt(ab * fb);
    n.alpha = std::atan2(n.bc, n.ac) * 180 / std::numbers::pi; // tan α = BC / AC
    n.beta = 90 - n.alpha;
    n.triangle = n.ac * n.bc / 2 / SquareMmPerSquareCm;
    n.luneAC = luneArea(n.ac, ab) / SquareMmPerSquareCm;
    n.luneBC = luneArea(n.bc, ab) / SquareMmPerSquareCm;
    return n;
}

std::vector<SheetFigure> sheetFigures(int count, int level, std::uint32_t seed)
{
    std::mt19937 random(seed);
    static const std::vector<SheetFigure> wholeLegs = wholeLegFigures();
    std::vector<SheetFigure> figures;
    // A figure and its mirror image are alike.
    const auto taken = [&](SheetFigure figure) {
        return std::find(figures.begin(), figures.end(), figure) != figures.end()
               || std::find(figures.begin(), figures.end(), SheetFigure{figure.ab, figure.ab - figure.af})
                      != figures.end();
    };
    std::vector<SheetFigure> unusedWholeLegs = wholeLegs;
    for (int i = 0; i < count; ++i) {
        // At level 2 every other figure has whole legs while there are such
        // figures not yet on the sheet (in range only two, both 3-4-5, and
        // their mirror images).
        std::erase_if(unusedWholeLegs, taken);
        if (level == 2 && i % 2 == 0 && !unusedWholeLegs.empty()) {
            const auto pick = unusedWholeLegs.begin() + between(random, 0, int(unusedWholeLegs.size()) - 1);
            figures.push_back(*pick);
            unusedWholeLegs.erase(pick);
            continue;
        }
        SheetFigure figure;
        do {
            const int ab = between(random, LeastAB, level == 3 ? MostABWithLunes : MostAB);
            figure = {ab, between(random, leastAF(ab), ab - leastAF(ab))};
        } while (taken(figure) || nearCentre(figure));
        figures.push_back(figure);
    }
    return figures;
}

QString everyDecimal(double value, int decimals)
{
    return fixedText(value, decimals);
}

QString keyNumber(double value, int decimals)
{
    return isWhole(value) ? roundedText(value, 0) : fixedText(value, decimals);
}

QString roundedText(double value, int decimals)
{
    const QLocale locale = numberLocale();
    QString text = locale.toString(value, 'f', decimals);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString sheetDataLine(SheetFigure figure, int level)
{
    QString line = QStringLiteral("AB = %1 mm, AF = %2 mm").arg(figure.ab).arg(figure.af);
    if (level == 1)
        line += QStringLiteral(", α = %1").arg(degrees(sheetNumbers(figure).alpha));
    return line;
}

QStringList sheetTasks(int level)
{
    switch (level) {
    case 1:
        return {SheetTexts::tr("1. Wie groß ist der Winkel γ bei C? Begründe deine Antwort mit dem Satz des Thales."),
                SheetTexts::tr("2. Der Winkel α ist gegeben. Berechne den Winkel β.")};
    case 3:
        return {SheetTexts::tr("1. Berechne die Katheten AC und BC."),
                SheetTexts::tr("2. Berechne den Flächeninhalt des Dreiecks ABC."),
                SheetTexts::tr("3. Berechne die Flächeninhalte der Möndchen über AC und über BC."),
                SheetTexts::tr("4. Vergleiche die Summe der beiden Möndchen mit dem Flächeninhalt des Dreiecks.")};
    default:
        return {SheetTexts::tr("1. Berechne die Kathete AC mit dem Kathetensatz (AC² = AB · AF)."),
                SheetTexts::tr("2. Berechne die Kathete BC, mit dem Kathetensatz oder dem Satz des Pythagoras."),
                SheetTexts::tr("3. Berechne die Winkel α und β.")};
    }
}

QStringList sheetKey(SheetFigure figure, int level)
{
    const SheetNumbers n = sheetNumbers(figure);
    switch (level) {
    case 1:
        return {SheetTexts::tr("γ = 90° (C liegt auf dem Halbkreis über AB, dem Thaleskreis)"),
                QStringLiteral("β = %1").arg(betaFromGivenAlpha(figure))};
    case 3: {
        // The sum is that of the parts as printed, so that the key agrees
        // with itself; where rounding parts it from the triangle's area, it
        // says so.
        const double luneAC = rounded(n.luneAC, 2), luneBC = rounded(n.luneBC, 2); // as printed
        const double sum = luneAC + luneBC;
        const QString same = std::abs(sum - rounded(n.triangle, 2)) < 0.005
                                 ? SheetTexts::tr("(so groß wie das Dreieck)")
                                 : SheetTexts::tr("(so groß wie das Dreieck, bis auf die Rundung)");
        return {QStringLiteral("AC = %1").arg(millimetres(n.ac)), QStringLiteral("BC = %1").arg(millimetres(n.bc)),
                SheetTexts::tr("Flächeninhalt Dreieck ABC = %1").arg(squareCentimetres(n.triangle)),
                SheetTexts::tr("Flächeninhalt Möndchen über AC = %1").arg(squareCentimetres(n.luneAC)),
                SheetTexts::tr("Flächeninhalt Möndchen über BC = %1").arg(squareCentimetres(n.luneBC)),
                SheetTexts::tr("Summe der Möndchen = %1 %2").arg(fixedText(sum, 2) + QStringLiteral(" cm²"), same)};
    }
    default:
        return {QStringLiteral("AC = %1").arg(millimetres(n.ac)), QStringLiteral("BC = %1").arg(millimetres(n.bc)),
                QStringLiteral("α = %1").arg(degrees(n.alpha)), QStringLiteral("β = %1").arg(degrees(n.beta)),
                QStringLiteral("γ = 90°")};
    }
}
