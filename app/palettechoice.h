#pragma once

#include <QObject>

class LessonController;
class QCheckBox;
class Remembered;

// The window's box for the colours a colour-blind pupil tells apart. What
// a pupil or teacher chooses there is remembered for the next run; a
// palette the command line asks for holds for this run only.
class PaletteChoice : public QObject
{
    Q_OBJECT

public:
    PaletteChoice(QCheckBox *box, LessonController &lesson, Remembered &remembered);
};
