/*
 * Reads a figure from disk and writes one back. Reading passes its checks in a fixed order, first
 * the name, then the opened file's kind and size, the system's read error and last the figure's
 * text; the first that fails gives the reason, which cannotOpen puts into a sentence with the
 * path. Writing makes the whole text first and hands it to writeCommitted.
 */
#include "app/figurefiles.h"

#include "toolkit/exactnames.h"
#include "toolkit/readfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <optional>

namespace {

class FigureFiles
{
    Q_DECLARE_TR_FUNCTIONS(FigureFiles)
};

QString cannotOpen(const QString &path, const QString &reason)
{
    // Both places are filled in one pass, so a path that itself contains %2 keeps it.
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

// Why the file opened is none to read a figure from: a folder, a device, a
// socket, for the window a pipe too, or too large a file.
std::optional<QString> refusedKind(FileKind kind, qint64 size, FigureSource source)
{
    if (kind == FileKind::Folder)
        return FigureFiles::tr("Das ist ein Ordner.");
    const bool pipe = kind == FileKind::Pipe;
    if (kind != FileKind::Regular && !(pipe && source == FigureSource::CommandLine))
        return FigureFiles::tr("Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");
    // A pipe has no size known beforehand, so only the limit given to readWholeFile applies to it.
    // A file of exactly MostFigureBytes still passes.
    if (!pipe && size > MostFigureBytes)
        return FigureFiles::tr("Die Datei ist zu groß für eine Figur.");
    return std::nullopt;
}

} // namespace

std::variant<FigureFile, QString> readFigureFile(const QString &path, FigureSource source)
{
    if (!isExactFileName(path))
        return cannotOpen(path, FigureFiles::tr("Der Name ist in der Zeichenkodierung des Systems ungültig; es würde "
                                                "eine andere Datei gelesen."));
    std::optional<QString> refused;
    const FileRead file = readWholeFile(path, MostFigureBytes, [&](FileKind kind, qint64 size) {
        // The callback can only answer yes or no, so the reason is kept outside it.
        refused = refusedKind(kind, size, source);
        return !refused;
    });
    // Asked before file.error, so that the precise reason wins over whatever the stopped read
    // reports.
    if (refused)
        return cannotOpen(path, *refused);
    if (file.error)
        return cannotOpen(path, readReason(file.error));
    std::variant<FigureFile, QString> read = readFigureText(file.bytes);
    if (const QString *why = std::get_if<QString>(&read))
        return cannotOpen(path, *why);
    return read;
}

WriteResult writeFigureFile(const QString &path, const FigureFile &figure)
{
    const QByteArray text = figureText(figure);
    // The lambda holds text by reference, which must outlive the write.
    return writeCommitted(path, [&text](CommitFile &file) { file.write(text); });
}
