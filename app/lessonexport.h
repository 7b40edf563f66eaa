#pragma once

#include "app/savedialog.h"
#include "model/taskplace.h"
#include "render/animation.h"
#include "render/picture.h"
#include "thales/sheet.h"
#include "toolkit/commitfile.h"

#include <cstdint>
#include <optional>

class QWidget;

// What the window writes into files, from the picture as it is now and the
// simulation's delay and step as they are set.
struct LessonExport
{
    PictureSource picture;
    int delay = 0; // the window's, Rx1
    int step = 1;  // F's pixels a tick, rx2
    std::optional<TaskPlace> task; // the tasks, kept in a figure's file while they are open

    // The drawing area (or its figure cut out, with crop) as PNG, SVG or PDF
    // by the file's extension.
    WriteResult writePictureFile(const QString &path, bool crop) const;
    // One cycle of the simulation from the figure as it is, as a looping GIF.
    WriteResult writeAnimationFile(const QString &path, const AnimationProgress &progress) const;
    // A worksheet of figures figures drawn from seed for the grade of level,
    // with the boxes ticked as they are, and its answers.
    WriteResult writeWorksheetFile(const QString &path, int figures, std::uint32_t seed, int level) const;

    // The figure as a file that opens again (.zedazud).
    WriteResult writeFigure(const QString &path) const;

    // Writes what the save dialog chose: a GIF behind a progress dialog that
    // can cancel it; a failure is told in a message box over parent. Whether
    // the file was written.
    bool save(QWidget *parent, const SaveDialog::Choice &choice) const;
};
