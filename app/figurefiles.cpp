/*
 * Moves figures between files and the lesson. The dialog and the drop both end in openFigureInto,
 * which reads the whole file first and touches the lesson only once a figure has come out. A
 * failed read travels as a finished sentence in the variant's QString, so a caller only has to
 * show it.
 */
#include "app/figurefiles.h"

#include "control/lessoncontroller.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cerrno>

namespace {

// Gives the free functions here a tr() with one translation context; no object of it is made.
class FigureFiles
{
    Q_DECLARE_TR_FUNCTIONS(FigureFiles)
};

QString cannotOpen(const QString &path, const QString &reason)
{
    // Both values go into one arg() call, so a "%2" within the path is not taken for the place of
    // the reason.
    return FigureFiles::tr("Die Figur „%1“ lässt sich nicht öffnen: %2").arg(path, reason);
}

// Why a file cannot be read; the system's other reasons are those of writing.
QString readReason(int error)
{
    switch (error) {
    case ENOENT:
        return FigureFiles::tr("Die Datei gibt es nicht.");
    case EACCES:
    case EPERM:
        return FigureFiles::tr("Die Datei darf nicht gelesen werden (keine Berechtigung).");
    default:
        return systemReason(error);
    }
}

} // namespace

std::variant<FigureFile, QString> readFigureFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return cannotOpen(path, FigureFiles::tr("Das ist ein Ordner."));
    // A missing file passes this test and fails at the open below, where ENOENT gets its own
    // sentence.
    if (info.exists() && info.size() > MostFigureBytes)
        return cannotOpen(path, FigureFiles::tr("Die Datei ist zu groß für eine Figur."));
    QFile file(path);
    // Cleared so that an older error is not told as the reason; if it is still 0 after a failed
    // open, Qt's own text is used.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(path, errno ? readReason(errno) : file.errorString());
    // The read is bounded by itself, since the size above may not hold, as when the file grows
    // meanwhile. The extra byte keeps a longer file distinct from one of exactly MostFigureBytes.
    const QByteArray text = file.read(MostFigureBytes + 1);
    // A failed read also returns just bytes, perhaps none, so only error() tells it from a short
    // file.
    if (file.error() != QFileDevice::NoError)
        return cannotOpen(path, file.errorString());
    std::variant<FigureFile, QString> read = readFigureText(text);
    if (const QString *why = std::get_if<QString>(&read))
        return cannotOpen(path, *why);
    return read;
}

WriteResult writeFigureFile(const QString &path, const FigureFile &figure)
{
    const QByteArray text = figureText(figure);
    return writeCommitted(path, [&text](CommitFile &file) { file.write(text); });
}

bool openFigureInto(QWidget *parent, LessonController &lesson, const QString &path)
{
    const std::variant<FigureFile, QString> read = readFigureFile(path);
    if (const QString *why = std::get_if<QString>(&read)) {
        QMessageBox::warning(parent, FigureFiles::tr("Figur öffnen"), *why);
        return false;
    }
    lesson.openFigure(std::get<FigureFile>(read));
    return true;
}

void openFigureWithDialog(QWidget *parent, LessonController &lesson)
{
    const QString path = QFileDialog::getOpenFileName(parent, FigureFiles::tr("Figur öffnen"), QString(),
                                                      FigureFiles::tr("Figur (*.zedazud)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        openFigureInto(parent, lesson, path);
}

namespace {

// The one local file a drag carries, or none.
QString droppedFile(const QMimeData *data)
{
    if (!data || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return QString();
    return data->urls().first().toLocalFile();
}

// Watches the window's events from outside, so the window's class needs no drop handlers. The
// lesson is held by reference and must live as long as this filter.
class FigureDrop : public QObject
{
public:
    FigureDrop(QWidget *window, LessonController &lesson)
        : QObject(window)
        , window_(window)
        , lesson_(lesson)
    {
        window->setAcceptDrops(true);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_ || (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop))
            return false;
        // This cast fits both events, as QDragEnterEvent derives from QDropEvent.
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedFile(drop->mimeData());
        // Returning false leaves a drag of several files, or of a web link, to the window's own
        // handling.
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            openFigureInto(window_, lesson_, path);
        return true;
    }

private:
    QWidget *window_;
    LessonController &lesson_;
};

} // namespace

void openFiguresDroppedOn(QWidget *window, LessonController &lesson)
{
    // The window is the filter's parent and deletes it.
    new FigureDrop(window, lesson);
}
