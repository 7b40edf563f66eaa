#include "model/view.h"

#include <cmath>

namespace {

// Lesson 35's handle positions in design units.
constexpr int StartAX = 60;
constexpr int StartBX = 340;
constexpr int StartFX = 170;
constexpr int DesignSpan = 400;

} // namespace

int ClampRound(long double x)
{
    if (std::isnan(x))
        return 0;
    if (x < -ClampLimit)
        return -ClampLimit;
    if (x > ClampLimit)
        return ClampLimit;
    // lrint rounds as nearbyint does (to even) and converts in one step,
    // without switching the x87 rounding mode as a cast would.
    return static_cast<int>(std::lrint(x));
}

int ClampRoundProduct(double a, double b)
{
    const double product = a * b;
    const double whole = std::nearbyint(product);
    // Only a product that rounds to a half in double can round otherwise in
    // extended precision: any other half is at least a double's step away.
    if (!std::isfinite(product) || std::fabs(product - whole) != 0.5)
        return ClampRound(product);
    const double rest = std::fma(a, b, -product); // exactly what the double product lost
    int exponent = 0;
    std::frexp(product, &exponent);
    const double extendedStep = std::ldexp(1.0, exponent - 64); // the last place of 64 bits
    const double kept = std::nearbyint(rest / extendedStep);   // what extended precision keeps of it
    if (kept == 0)
        return ClampRound(product); // a half in extended precision too: to even
    return ClampRound(kept > 0 ? product + 0.5 : product - 0.5);
}

int baseLineY(double viewScale)
{
    return ToView(BaseLineDesignY, viewScale);
}

int ToView(int designUnits, double viewScale)
{
    return ClampRoundProduct(designUnits, viewScale);
}

double viewScaleFor(QSize paintBox)
{
    double scale = paintBox.width() / double(DesignSpan);
    const double h = paintBox.height() / double(DesignSpan);
    if (h < scale)
        scale = h;
    return scale;
}

int shiftFor(int panelWidth, int halfSpan)
{
    return (panelWidth / 2 - halfSpan) / 50 * 50;
}

void placeStartHandles(LessonState &state, QSize paintBox)
{
    state.ViewScale = viewScaleFor(paintBox);
    const int c = ToView(200, state.ViewScale);
    state.LastHandle = 0;
    state.HandlePoints.fill(QPoint(0, 0));
    state.HandlePoints[HandleCentre] = QPoint(c, c);
    const int baseY = baseLineY(state.ViewScale);
    state.A() = QPoint(ToView(StartAX, state.ViewScale), baseY);
    state.B() = QPoint(ToView(StartBX, state.ViewScale), baseY);
    state.F() = QPoint(ToView(StartFX, state.ViewScale), baseY);
    state.LastHandle = HandleF;
    // C's free height and trace were places of the last drawing area.
    state.FreeApexY.reset();
    state.ApexTrace.clear();
}

LessonState lessonAtStart(QSize paintBox)
{
    LessonState state;
    state.LessonNo = StartLessonNo;
    placeStartHandles(state, paintBox);
    return state;
}
