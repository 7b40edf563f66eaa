/*
 * Puts the figure into German sentences for a screen reader. figureSummary builds the basic lines
 * from the three handle points, describeApex changes them when C is free, and figureDescription
 * runs the two in that order and then appends the result lines. Positions in the list matter,
 * since describeApex replaces and inserts lines by index.
 */
#include "thales/summary.h"

#include "model/view.h"
#include "numtext/numtext.h"
#include "thales/apex.h"
#include "thales/geometry.h"
#include "thales/readouts.h"

#include <QCoreApplication>

namespace {

// The words of this file, for the translation.
class Description
{
    Q_DECLARE_TR_FUNCTIONS(Description)
};

} // namespace

QString millimetreText(int pixels)
{
    // At 2 pixels a millimetre, 463 pixels read "231,5 mm".
    return DecimalText(pixels / ReadoutScale, 0, 1) + QStringLiteral(" mm");
}

QStringList figureSummary(QPoint a, QPoint b, QPoint f, const QStringList &shown)
{
    // This case gives one line instead of three, so code that edits the list by index has to check
    // first that the figure is defined.
    if (!figureDefined(a, b))
        return {Description::tr("A und B liegen zu nah beieinander: Die Figur ist nicht bestimmt.")};
    // Both lengths are measured from this one foot, so in pixels AF and FB add up to AB.
    const int footX = clampFoot(f.x(), a.x(), b.x());
    return {
        Description::tr("Thaleskreis über der Strecke AB mit dem rechtwinkligen Dreieck ABC; "
                       "C liegt auf dem Halbkreis senkrecht über dem Fußpunkt F."),
        // AB as the hypotenuse's line rounds it, so that the two say one number.
        QStringLiteral("AB = %1 mm, AF = %2, FB = %3.")
            .arg(hypotenuseText(b.x() - a.x()), millimetreText(footX - a.x()), millimetreText(b.x() - footX)),
        shown.isEmpty() ? Description::tr("Gezeigt: nur die Figur.")
                        : Description::tr("Gezeigt: %1.").arg(shown.join(QStringLiteral(", "))),
    };
}

namespace {

// A free C's place and angle, unless the result lines say them already.
void describeApex(QStringList &lines, const LessonState &state, const std::vector<ReadoutText> &readouts)
{
    if (!state.FreeC)
        return;
    const ThalesGeometry g = thalesGeometry(state.A(), state.B(), state.F(), baseLineY(state.ViewScale));
    if (!g.defined)
        return;
    const Apex apex = apexOf(state, g);
    if (apex.free)
        lines[0] = Description::tr("Dreieck ABC über der Strecke AB; C ist frei und steht senkrecht über F.");
    const QString place = apexPlaceLine(apex.place);
    for (const ReadoutText &line : readouts) {
        // The whole text is compared: a result line that already gives C's place would otherwise
        // be heard twice.
        if (line.text == place)
            return;
    }
    // Goes in right after the opening sentence, ahead of the lengths.
    lines.insert(1, place + QStringLiteral(" (") + gammaLine(apex) + QStringLiteral(")."));
}

} // namespace

QString figureDescription(const LessonState &state, const QStringList &shown,
                          const std::vector<ReadoutText> &readouts)
{
    QStringList lines = figureSummary(state.A(), state.B(), state.F(), shown);
    describeApex(lines, state, readouts);
    for (const ReadoutText &line : topToBottom(readouts))
        lines << line.heard();
    return lines.join(u'\n');
}
