/*
 * Ties a check box to the lesson's palette in both directions, starting from the remembered one.
 */
#include "app/palettechoice.h"

#include "app/remembered.h"
#include "control/lessoncontroller.h"

#include <QCheckBox>

PaletteChoice::PaletteChoice(QCheckBox *box, LessonController &lesson, Remembered &remembered)
    : QObject(box)
{
    lesson.setPalette(remembered.palette());
    box->setChecked(lesson.palette() == FigurePalette::Safe);
    // Only a click is a choice; the box also follows the lesson.
    connect(box, &QCheckBox::clicked, this, [&lesson, &remembered](bool safe) {
        const FigurePalette palette = safe ? FigurePalette::Safe : FigurePalette::Design;
        remembered.setPalette(palette);
        lesson.setPalette(palette);
    });
    // setChecked does not send clicked, so a palette set elsewhere moves the box without being
    // remembered or coming back round.
    connect(&lesson, &LessonController::paletteChanged, box,
            [box](FigurePalette palette) { box->setChecked(palette == FigurePalette::Safe); });
}
