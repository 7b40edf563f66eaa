/*
 * Turns drawing code's output into a committed file and any failure into one German sentence.
 * writeCommitted creates the file, lets the caller draw into it and commits; the bytes pass
 * through writeData into a buffer that flushBuffer hands to writeAll. A non-empty reason_ is the
 * shared mark of failure: once set, further writes are refused and commit keeps the target.
 */
#include "toolkit/commitfile.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <new>

namespace {

// The words of this file, for the translation.
class FileWrite
{
    Q_DECLARE_TR_FUNCTIONS(FileWrite)
};

} // namespace

QString systemReason(int error)
{
    switch (error) {
    case ENOSPC:
        return FileWrite::tr("Auf dem Datenträger ist kein Platz mehr.");
#ifdef EDQUOT
    case EDQUOT:
        return FileWrite::tr("Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.");
#endif
    case EFBIG:
        return FileWrite::tr("Die Datei wäre für diesen Datenträger zu groß.");
    case EACCES:
    case EPERM:
        return FileWrite::tr("Dort darf nicht geschrieben werden (keine Berechtigung).");
    case EROFS:
        return FileWrite::tr("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
        return FileWrite::tr("Den Ordner gibt es nicht.");
    case ENOTDIR:
        return FileWrite::tr("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return FileWrite::tr("Dort liegt ein Ordner.");
    case ENAMETOOLONG:
        return FileWrite::tr("Der Dateiname ist zu lang.");
    case EINVAL:
        return FileWrite::tr("Der Dateiname ist auf diesem Datenträger nicht erlaubt.");
    case EIO:
        return FileWrite::tr("Der Datenträger meldet einen Lese- oder Schreibfehler.");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return FileWrite::tr("Die Datei ist gerade in Gebrauch.");
    case EMFILE:
    case ENFILE:
        return FileWrite::tr("Es sind zu viele Dateien geöffnet.");
    case ENOMEM:
        return outOfMemoryReason();
    default:
        return FileWrite::tr("Das System meldet: %1.").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString outOfMemoryReason()
{
    return FileWrite::tr("Es ist nicht genug Arbeitsspeicher frei.");
}

QString writeFailure(const QString &path, const QString &reason)
{
    // Both places are filled in one call, so a path that itself contains "%2" stays as it is.
    return FileWrite::tr("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(path, reason);
}

WriteResult writeCommitted(const QString &path, const std::function<void(CommitFile &)> &draw)
{
    CommitFile file(path);
    if (file.create()) {
        try {
            draw(file);
        } catch (const std::bad_alloc &) {
            file.fail(outOfMemoryReason());
        }
        // Reached after a failed draw too: commit then finds the reason kept, discards the
        // temporary file and returns false.
        if (file.commit())
            return {};
    }
    return WriteResult::failed(file.errorText());
}

// Writes reach the system in pieces of this size: a PDF engine writes many
// small pieces, which would otherwise be a system call each.
constexpr qsizetype BufferSize = 64 * 1024;

qint64 CommitFile::writeData(const char *data, qint64 length)
{
    if (!reason_.isEmpty() || fd_ < 0)
        return -1;
    buffer_.append(data, length);
    // Tested after the append, so a piece is never split: 65,000 bytes held plus 1,000 new ones go
    // out as 66,000. What stays below the limit waits for commit.
    if (buffer_.size() >= BufferSize && !flushBuffer())
        return -1;
    return length;
}

bool CommitFile::flushBuffer()
{
    const bool written = writeAll(buffer_.constData(), buffer_.size());
    // Emptied after a failure as well; the reason writeAll kept stops any later write from
    // following the gap.
    buffer_.clear();
    return written;
}

bool CommitFile::failWith(int error)
{
    fail(systemReason(error));
    return false;
}

void CommitFile::fail(const QString &reason)
{
    // The first reason stays, as later errors may only follow from it.
    if (reason_.isEmpty())
        reason_ = reason;
}

QString CommitFile::errorText() const
{
    return writeFailure(target_, reason_);
}
