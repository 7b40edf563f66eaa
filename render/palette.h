#pragma once

#include "model/options.h"

#include <QRgb>

// The colours of the figure's parts, and whether the angles carry their
// letters in their marks.
struct FigureColours
{
    QRgb triangle;     // the triangle's fill
    QRgb luneAC;       // the lune over AC
    QRgb luneBC;       // the lune over BC
    QRgb alpha;        // the angle at A, and its part at C
    QRgb beta;         // the angle at B, and its part at C
    QRgb rightAngle;   // the small arc of the whole right angle at C
    QRgb gamma;        // the angle at a free C
    QRgb trace;        // the places C took
    QRgb incircle;     // its line
    QRgb outerCircles; // their lines
    QRgb innerCircles; // their lines
    QRgb handles;      // the dots of A, B, F and C
    QRgb centres;      // the dots of the circles' centres
    QRgb centreM;      // the dot of M
    bool angleLetters; // α, β, γ in the angle marks
};

const FigureColours &figureColours(FigurePalette palette);
// The colours of a grey copy, whichever palette the colour picture has.
const FigureColours &greyFigureColours();
