/*
 * Opens the path once, takes kind and size from that descriptor, and lets accept decide before a
 * byte is read. A failure to open or stat returns its errno without asking accept.
 */
#include "toolkit/readfile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileKind kindOf(const struct stat &info)
{
    if (S_ISREG(info.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(info.st_mode))
        return FileKind::Folder;
    if (S_ISFIFO(info.st_mode))
        return FileKind::Pipe;
    return FileKind::Other;
}

// Reads the open file to its end, and a byte beyond the most; the error of
// reading, or 0.
int readToEnd(int fd, qint64 most, QByteArray &text)
{
    char block[4096];
    // At exactly most bytes it still reads once more: 0 then means the file ended there, and
    // anything else takes text past most, which marks it as too long.
    while (text.size() <= most) {
        const ssize_t got = ::read(fd, block, sizeof block);
        // A signal came before any byte did; nothing is lost by reading again.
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

FileRead readWholeFile(const QString &path, qint64 most, const std::function<bool(FileKind, qint64)> &accept)
{
    FileRead result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0) {
        result.error = errno;
    } else {
        result.kind = kindOf(info);
        result.size = info.st_size;
        result.read = accept(result.kind, result.size);
        // Stays true when reading then fails, so error has to be looked at as well; a refusal
        // leaves error 0.
        if (result.read) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            // Now blocking again, a read waits for a pipe's writer instead of failing with EAGAIN.
            result.error = readToEnd(fd, most, result.bytes);
        }
    }
    ::close(fd);
    return result;
}
