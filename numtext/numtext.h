#pragma once

#include <QLocale>
#include <QString>

// The lesson's number text: decimal comma in German, decimal point in
// English (the default locale's language), no trailing zeros, never a
// negative zero. Pure functions without state of their own.

// The locale of the language in use: the default locale, which the edition
// in use sets; the source's German where none is set.
QLocale numberLocale();

// Fixed-point text of value with the given number of decimals, halves
// rounded away from zero, trailing zeros and a bare separator trimmed.
// width is the least length before trimming (blanks on the left).
QString DecimalText(long double value, int width, int decimals);

// DecimalText of an angle given in radians, converted to degrees.
QString DegreeText(long double radians, int width, int decimals);

// The text with a no-break space (U+00A0) between each number and the
// unit after it ("140,5 mm", "57,29 cm²"), so that a line never breaks
// between them.
QString withUnitsKept(const QString &text);

// A script number: leading blanks, an optional sign, decimal digits or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". Any malformed text,
// and a decimal beyond the 32-bit range, gives 0.
int TextToInt(const QString &text);
