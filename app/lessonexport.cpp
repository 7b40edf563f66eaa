/*
 * Collects the ways the lesson is saved, each working from the picture and settings held in
 * LessonExport. save picks the writer for the dialog's choice and takes its WriteResult; the
 * writers show no messages themselves, so they also work without a window. Whatever error text
 * comes back is shown in one place, at the end of save.
 */
#include "app/lessonexport.h"

#include "app/figurefiles.h"
#include "app/lessonanimation.h"
#include "app/worksheet.h"
#include "interact/simulation.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>

#include <random>

namespace {

// The words of this file, for the translation.
class Saving
{
    Q_DECLARE_TR_FUNCTIONS(Saving)
};

} // namespace

WriteResult LessonExport::writePictureFile(const QString &path, bool crop) const
{
    // The format is settled before anything is drawn, so an unknown extension ends here and
    // nothing is written.
    const std::optional<PictureFormat> format = formatForPath(path);
    if (!format)
        return WriteResult::failed(SaveDialog::unknownKindText(path));
    // The crop goes into a copy: the held picture stays as it is for the next file.
    PictureSource cut = picture;
    cut.crop = crop;
    return writePicture(path, *format, cut);
}

WriteResult LessonExport::writeAnimationFile(const QString &path, const AnimationProgress &progress) const
{
    // Kept small enough to mail: a finer pace than that takes a larger step.
    const GifPace pace =
        paceWithin(picture, {step, std::max(LeastFrameDelay, tickInterval(delay))}, MostWindowGifBytes);
    const WriteResult written = writeLessonAnimation(path, picture, pace.step, pace.delayMs, progress);
    // Refused comes back without a text, so the words for it are added below; every other end is
    // passed on unchanged.
    if (written.end != WriteResult::End::Refused)
        return written;
    return WriteResult::failed(Saving::tr("Ein Umlauf hätte mehr als %1 Bilder: Bitte eine größere Schrittweite wählen.")
                                   .arg(MaxAnimationFrames));
}

WriteResult LessonExport::writeWorksheetFile(const QString &path, int figures, std::uint32_t seed, int level) const
{
    // Saved while the tasks are open, the sheet carries them too.
    return writeWorksheet(path, {sheetFigures(figures, level, seed), level, false, picture.palette, task.has_value()});
}

WriteResult LessonExport::writeFigure(const QString &path) const
{
    const LessonState &state = picture.state;
    FigureFile figure = figureFileOf(figureStepOf(state, picture.ticks), state.ApexTrace, state.ViewScale);
    figure.task = task;
    figure.delay = delay;
    figure.step = step;
    return writeFigureFile(path, figure);
}

bool LessonExport::save(QWidget *parent, const SaveDialog::Choice &choice) const
{
    WriteResult written;
    switch (choice.what) {
    case SaveDialog::Choice::What::Worksheet:
        // A fresh seed for each save draws the figures anew, while a caller of writeWorksheetFile
        // can repeat a sheet by giving the same seed.
        written = writeWorksheetFile(choice.path, DefaultSheetFigures, std::random_device{}(), choice.level);
        break;
    case SaveDialog::Choice::What::Animation: {
        // The range 0 to 1 only stands until the first report brings the real number of frames.
        QProgressDialog progress(Saving::tr("Die Animation wird geschrieben …"), Saving::tr("Abbrechen"), 0, 1,
                                 parent);
        progress.setWindowTitle(Saving::tr("Animation speichern"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(1000);
        written = writeAnimationFile(choice.path, [&progress](int done, int total) {
            progress.setMaximum(total);
            // For a window-modal dialog setValue also handles waiting events; this is how a click
            // on the cancel button gets through while the frames are written, and wasCanceled must
            // be asked after it.
            progress.setValue(done);
            return !progress.wasCanceled();
        });
        break;
    }
    case SaveDialog::Choice::What::Picture:
        written = writePictureFile(choice.path, choice.crop);
        break;
    case SaveDialog::Choice::What::Figure:
        written = writeFigure(choice.path);
        break;
    }
    if (!written.error.isEmpty())
        QMessageBox::warning(parent, Saving::tr("Zeichnung speichern"), written.error);
    return bool(written);
}
