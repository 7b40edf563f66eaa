#pragma once

#include <QRgb>

// The toolkit's named colours.
constexpr QRgb clBlack = qRgb(0, 0, 0);
constexpr QRgb clWhite = qRgb(255, 255, 255);
constexpr QRgb clRed = qRgb(255, 0, 0);
constexpr QRgb clBlue = qRgb(0, 0, 255);
constexpr QRgb clGreen = qRgb(0, 128, 0);
constexpr QRgb clYellow = qRgb(255, 255, 0);
constexpr QRgb clSilver = qRgb(192, 192, 192);
constexpr QRgb clNavy = qRgb(0, 0, 128);

// A colour written the toolkit's way, blue in the high byte and red in the
// low byte (hex BBGGRR).
constexpr QRgb fromBGR(unsigned value)
{
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
