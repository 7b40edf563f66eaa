#include "app/figurefiles.h"

#include "toolkit/exactnames.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Why the file opened is none to read a figure from: a folder, a device, a
// socket, for the window a pipe too, or too large a file.
std::optional<QString> refusedKind(int fd, FigureSource source)
{
    struct stat info{};
    if (::fstat(fd, &info) != 0)
        return readReason(errno);
    if (S_ISDIR(info.st_mode))
        return FigureFiles::tr("Das ist ein Ordner.");
    const bool pipe = S_ISFIFO(info.st_mode);
    if (!S_ISREG(info.st_mode) && !(pipe && source == FigureSource::CommandLine))
        return FigureFiles::tr("Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");
    if (!pipe && info.st_size > MostFigureBytes)
        return FigureFiles::tr("Die Datei ist zu groß für eine Figur.");
    return std::nullopt;
}

// Reads the open file to its end, and a byte beyond the most a figure has;
// the error of reading, or 0.
int readToEnd(int fd, QByteArray &text)
{
    char block[4096];
    while (text.size() <= MostFigureBytes) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        text.append(block, got);
    }
    return 0;
}

} // namespace

std::variant<FigureFile, QString> readFigureFile(const QString &path, FigureSource source)
{
    if (!isExactFileName(path))
        return cannotOpen(path, FigureFiles::tr("Der Name ist in der Zeichenkodierung des Systems ungültig; es würde "
                                                "eine andere Datei gelesen."));
    // Without waiting for a writer; what the name turned out to be is asked
    // of the file opened, not of the name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return cannotOpen(path, readReason(errno));
    const std::optional<QString> refused = refusedKind(fd, source);
    if (refused) {
        ::close(fd);
        return cannotOpen(path, *refused);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QByteArray text;
    const int error = readToEnd(fd, text);
    ::close(fd);
    if (error)
        return cannotOpen(path, readReason(error));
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
