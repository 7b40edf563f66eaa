#include "thales/summary.h"

#include "numtext/numtext.h"
#include "thales/geometry.h"
#include "thales/readouts.h"

QString millimetreText(int pixels)
{
    return DecimalText(pixels / ReadoutScale, 0, 1) + QStringLiteral(" mm");
}

QStringList figureSummary(QPoint a, QPoint b, QPoint f, const QStringList &shown)
{
    if (!figureDefined(a, b))
        return {QStringLiteral("A und B liegen zu nah beieinander: Die Figur ist nicht bestimmt.")};
    const int footX = clampFoot(f.x(), a.x(), b.x());
    return {
        QStringLiteral("Thaleskreis über der Strecke AB mit dem rechtwinkligen Dreieck ABC; "
                       "C liegt auf dem Halbkreis senkrecht über dem Fußpunkt F."),
        QStringLiteral("AB = %1, AF = %2, FB = %3.")
            .arg(millimetreText(b.x() - a.x()), millimetreText(footX - a.x()), millimetreText(b.x() - footX)),
        shown.isEmpty() ? QStringLiteral("Gezeigt: nur die Figur.")
                        : QStringLiteral("Gezeigt: %1.").arg(shown.join(QStringLiteral(", "))),
    };
}

QString figureDescription(QPoint a, QPoint b, QPoint f, const QStringList &shown,
                          const std::vector<ReadoutText> &readouts)
{
    QStringList lines = figureSummary(a, b, f, shown);
    for (const ReadoutText &line : topToBottom(readouts))
        lines << line.text;
    return lines.join(u'\n');
}
