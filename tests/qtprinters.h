#pragma once

// How a failed expectation shows Qt's values: as text, not as bytes. Every
// test target includes this first (see CMakeLists.txt).
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint &p, std::ostream *out)
{
    *out << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QSize &s, std::ostream *out)
{
    *out << s.width() << " × " << s.height();
}

inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << r.width() << " × " << r.height() << " at (" << r.x() << ", " << r.y() << ')';
}
