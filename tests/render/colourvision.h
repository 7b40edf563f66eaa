/*
 * Measures how far apart two sRGB colours look to a given kind of sight. distance passes both
 * colours through labOf, which linearises the channels, applies the vision's matrix and converts
 * to CIELAB; ciede2000 then reduces the two Lab values to one number. Vision's enumerators index
 * the name table and the matrix table, so the order of all three must stay the same.
 */
#pragma once

// Colour science for the tests of the figure's colours, written here from
// the published formulas and checked against their published data, so
// that a measured distance owes nothing to the program's own code.

#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>

namespace colourvision {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
constexpr Vision Visions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};

inline const char *nameOf(Vision vision)
{
    constexpr const char *names[] = {"normal", "protanopia", "deuteranopia", "tritanopia"};
    return names[int(vision)];
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1, on linear sRGB.
inline const Matrix &machado(Vision vision)
{
    // Each row sums to 1 within rounding, so equal channels stay equal and greys survive every
    // simulation.
    static const Matrix matrices[] = {
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
        {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
        {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
    };
    return matrices[int(vision)];
}

struct Lab
{
    double L, a, b;
};

inline double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as seen with that vision, in CIELAB (D65).
inline Lab labOf(QRgb colour, Vision vision)
{
    const double rgb[3] = {linear(qRed(colour)), linear(qGreen(colour)), linear(qBlue(colour))};
    const Matrix &m = machado(vision);
    double seen[3];
    // The matrices can leave the displayable range: pure red under tritanopia gives 1.2555 in the
    // first row, which is cut to 1.
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    const double X = 0.4124564 * seen[0] + 0.3575761 * seen[1] + 0.1804375 * seen[2];
    const double Y = 0.2126729 * seen[0] + 0.7151522 * seen[1] + 0.0721750 * seen[2];
    const double Z = 0.0193339 * seen[0] + 0.1191920 * seen[1] + 0.9503041 * seen[2];
    // Both branches meet at the threshold: the cube root of 216/24389 is 6/29, and the straight
    // line gives (8 + 16)/116, the same.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000 (kL = kC = kH = 1), as Sharma, Wu and Dalal (2005) set it out.
inline double ciede2000(const Lab &p, const Lab &q)
{
    constexpr double Pi = 3.14159265358979323846;
    const auto deg = [](double r) { return r * 180 / Pi; };
    const auto rad = [](double d) { return d * Pi / 180; };
    const auto pow7 = [](double x) { return std::pow(x, 7); };
    const double meanC = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    // Near grey G approaches 0.5 and stretches a by half; at high chroma it falls towards 0 and
    // leaves a almost unchanged.
    const double G = 0.5 * (1 - std::sqrt(pow7(meanC) / (pow7(meanC) + pow7(25))));
    const double a1 = (1 + G) * p.a, a2 = (1 + G) * q.a;
    const double C1 = std::hypot(a1, p.b), C2 = std::hypot(a2, q.b);
    const auto hue = [&](double a, double b) {
        return (a == 0 && b == 0) ? 0.0 : std::fmod(deg(std::atan2(b, a)) + 360, 360);
    };
    const double h1 = hue(a1, p.b), h2 = hue(a2, q.b);
    double dh = 0;
    // A grey has no hue, so dh stays 0 if either chroma is 0. Otherwise the shorter way round is
    // taken: from 350 to 10 is -340, which becomes 20.
    if (C1 * C2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dL = q.L - p.L, dC = C2 - C1;
    const double dH = 2 * std::sqrt(C1 * C2) * std::sin(rad(dh / 2));
    const double meanL = (p.L + q.L) / 2, meanCp = (C1 + C2) / 2;
    // With a grey in the pair its hue counts as 0, so the sum is simply the other colour's hue.
    // Otherwise the mean must lie on the shorter arc: 350 and 20 average to 185, and as their sum
    // is not below 360, 180 is subtracted to give 5.
    double meanH = h1 + h2;
    if (C1 * C2 != 0) {
        meanH = (h1 + h2) / 2;
        if (std::abs(h1 - h2) > 180)
            meanH += h1 + h2 < 360 ? 180 : -180;
    }
    const double T = 1 - 0.17 * std::cos(rad(meanH - 30)) + 0.24 * std::cos(rad(2 * meanH))
        + 0.32 * std::cos(rad(3 * meanH + 6)) - 0.20 * std::cos(rad(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double RC = 2 * std::sqrt(pow7(meanCp) / (pow7(meanCp) + pow7(25)));
    const double SL = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double SC = 1 + 0.045 * meanCp, SH = 1 + 0.015 * meanCp * T;
    // Couples the chroma and hue terms, chiefly for saturated colours with a mean hue near 275,
    // where dTheta peaks at 30.
    const double RT = -std::sin(rad(2 * dTheta)) * RC;
    const double l = dL / SL, c = dC / SC, h = dH / SH;
    return std::sqrt(l * l + c * c + h * h + RT * c * h);
}

inline double distance(QRgb p, QRgb q, Vision vision)
{
    return ciede2000(labOf(p, vision), labOf(q, vision));
}

} // namespace colourvision
