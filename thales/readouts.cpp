/*
 * Turns a computed ThalesGeometry into the numbers of the result lines: angles, lune chords and
 * areas. Areas are reckoned in square pixels and scaled to square centimetres last. HypotenuseAB
 * and the diameters must not be zero, as they are divisors.
 */
#include "thales/readouts.h"

#include <cmath>

namespace {

constexpr long double Pi = 3.1415926535897932385L;
constexpr long double DegreesPerRadian = 57.29577951308232088L;

long double chordHeight(const ThalesGeometry &g)
{
    const long double t = g.FootRatio;
    // For r = 100 and t = 0.2 this is 200 · 0.4 = 80; t outside 0 to 1 gives NaN.
    return 2.0L * g.ThalesRadius * std::sqrt(t * (1.0L - t));
}

} // namespace

double AngleBeta(const ThalesGeometry &g)
{
    return static_cast<double>(std::asin(static_cast<long double>(g.LegAC) / g.HypotenuseAB));
}

double AngleAlpha(const ThalesGeometry &g)
{
    const long double s = static_cast<long double>(g.LegAC) / g.HypotenuseAB;
    // Not taken from AngleBeta, whose result is already rounded to double.
    return static_cast<double>(90.0L - std::asin(s) * DegreesPerRadian);
}

double LuneChordBC(const ThalesGeometry &g, int bX)
{
    const long double h = chordHeight(g);
    const long double dx = static_cast<long double>(bX) - g.footX;
    return static_cast<double>(std::sqrt(h * h + dx * dx));
}

double LuneChordAC(const ThalesGeometry &g, int aX)
{
    const long double h = chordHeight(g);
    const long double dx = static_cast<long double>(g.footX) - aX;
    return static_cast<double>(std::sqrt(h * h + dx * dx));
}

namespace {

// The circular segment of the Thales circle over the chord, in square pixels.
long double segmentPixels(int diameter, double chord)
{
    const long double d = diameter;
    // The chord's central angle: chord = diameter gives π, a half disc; a longer chord gives NaN.
    const double theta = static_cast<double>(Pi - 2.0L * std::acos(chord / d));
    // Widened before multiplying, since an int square overflows above 46340.
    const long long dSquared = static_cast<long long>(diameter) * diameter;
    return (theta - std::sin(static_cast<long double>(theta))) * (dSquared / 4.0L) / 2.0L;
}

long double halfDiscPixels(double chord)
{
    const long double chordSquared = static_cast<long double>(chord) * chord;
    return chordSquared * Pi / 8.0L;
}

} // namespace

double LuneArea(int diameter, double chord)
{
    // At 2 pixels per millimetre a square centimetre is 20 · 20 = 400 square pixels, hence 0.0025.
    return static_cast<double>((halfDiscPixels(chord) - segmentPixels(diameter, chord)) * 0.0025L);
}

double HalfDiscArea(double chord)
{
    return static_cast<double>(halfDiscPixels(chord) * 0.0025L);
}

double SegmentArea(int diameter, double chord)
{
    return static_cast<double>(segmentPixels(diameter, chord) * 0.0025L);
}

QString hypotenuseText(double hypotenuse)
{
    // 345 gives 172.5 and shows 172; 347 gives 173.5 and shows 174.
    return QString::number(static_cast<long long>(std::nearbyint(hypotenuse / ReadoutScale)));
}
