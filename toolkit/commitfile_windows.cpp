// The committed write on Windows: a named temporary file beside the
// target, flushed to the disk and moved over the target in one step
// (MoveFileEx), which keeps the old file whole until then.
#include "toolkit/commitfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace {

class FileWrite
{
    Q_DECLARE_TR_FUNCTIONS(FileWrite)
};

const wchar_t *wide(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

QString nativePath(const QByteArray &path)
{
    return QFileInfo(QFile::decodeName(path)).absoluteFilePath();
}

QByteArray temporaryNameFor(const QByteArray &path)
{
    return path + ".zedazud-" + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
}

// The system's reason for a failed move, as an errno value for our sentences.
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return ENOENT;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return EIO;
    }
}

// Why what stands at the target is not to be replaced: only a file is,
// and one that is not read-only.
std::optional<QString> refusedTarget(const QString &target)
{
    const QFileInfo existing(target);
    if (!existing.exists())
        return std::nullopt;
    if (existing.isDir())
        return systemReason(EISDIR);
    if (!existing.isFile())
        return FileWrite::tr("Dort liegt keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; "
                             "es wird nicht ersetzt.");
    if (!existing.isWritable())
        return FileWrite::tr("Die Datei dort ist schreibgeschützt; sie wird nicht ersetzt.");
    return std::nullopt;
}

} // namespace

CommitFile::CommitFile(const QString &target)
    : target_(target)
    , finalPath_(QFile::encodeName(QFileInfo(target).absoluteFilePath()))
{
}

CommitFile::~CommitFile()
{
    discard();
}

bool CommitFile::create()
{
    if (const std::optional<QString> refused = refusedTarget(target_)) {
        fail(*refused);
        return false;
    }
    const bool created = nameTemporary([this](const QByteArray &name) {
        fd_ = ::_wopen(wide(nativePath(name)), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                       _S_IREAD | _S_IWRITE);
        return fd_ >= 0;
    });
    if (!created)
        return failWith(errno);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

bool CommitFile::writeAll(const char *data, qint64 length)
{
    while (length > 0) {
        const unsigned piece = static_cast<unsigned>(std::min<qint64>(length, 1 << 30));
        const int written = ::_write(fd_, data, piece);
        if (written <= 0)
            return failWith(written < 0 ? errno : EIO);
        data += written;
        length -= written;
    }
    return true;
}

// The temporary file has its name from the start.
bool CommitFile::linkIntoPlace()
{
    return true;
}

// A hard link is no file a school's Windows keeps: the move replaces it.
bool CommitFile::writeInPlace()
{
    return true;
}

bool CommitFile::nameTemporary(const std::function<bool(const QByteArray &)> &make)
{
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray name = temporaryNameFor(finalPath_);
        if (make(name)) {
            tempPath_ = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool CommitFile::commit()
{
    if (fd_ < 0 && reason_.isEmpty())
        fail(systemReason(EBADF));
    if (reason_.isEmpty() && flushBuffer() && ::_commit(fd_) != 0)
        failWith(errno);
    if (reason_.isEmpty()) {
        const int closing = ::_close(fd_);
        fd_ = -1;
        if (closing != 0)
            failWith(errno);
        else if (!MoveFileExW(wide(nativePath(tempPath_)), wide(nativePath(finalPath_)),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            failWith(errnoOf(GetLastError()));
        else
            tempPath_.clear(); // it is the target now
    }
    discard();
    return reason_.isEmpty();
}

void CommitFile::discard()
{
    if (fd_ >= 0) {
        ::_close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.isEmpty()) {
        ::_wunlink(wide(nativePath(tempPath_)));
        tempPath_.clear();
    }
    buffer_.clear();
    if (isOpen())
        QIODevice::close();
}
