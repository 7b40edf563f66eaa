#include "app/figurefiles.h"

#include "toolkit/exactnames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

class FigureFiles
{
    Q_DECLARE_TR_FUNCTIONS(FigureFiles)
};

QString cannotOpen(const QString &path, const QString &reason)
{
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
    if (!isExactFileName(path))
        return cannotOpen(path, FigureFiles::tr("Der Name ist in der Zeichenkodierung des Systems ungültig; es würde "
                                                "eine andere Datei gelesen."));
    const QFileInfo info(path);
    if (info.isDir())
        return cannotOpen(path, FigureFiles::tr("Das ist ein Ordner."));
    if (info.exists() && info.size() > MostFigureBytes)
        return cannotOpen(path, FigureFiles::tr("Die Datei ist zu groß für eine Figur."));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(path, errno ? readReason(errno) : file.errorString());
    const QByteArray text = file.read(MostFigureBytes + 1);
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
