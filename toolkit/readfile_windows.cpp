/*
 * Handles folders by name first, then opens other paths once and takes kind, size and bytes from
 * that descriptor, with accept asked before reading.
 */
#include "toolkit/readfile.h"

#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace {

FileKind kindOf(const struct _stat64 &info)
{
    switch (info.st_mode & _S_IFMT) {
    case _S_IFREG:
        return FileKind::Regular;
    case _S_IFDIR:
        return FileKind::Folder;
    case _S_IFIFO:
        return FileKind::Pipe;
    }
    return FileKind::Other;
}

} // namespace

FileRead readWholeFile(const QString &path, qint64 most, const std::function<bool(FileKind, qint64)> &accept)
{
    FileRead result;
    // A folder opens on Windows only as a folder: it is told so by its name.
    if (QFileInfo(path).isDir()) {
        result.kind = FileKind::Folder;
        // With no descriptor to read from, bytes stays empty even if accept agrees.
        result.read = accept(result.kind, 0);
        return result;
    }
    const QString native = QFileInfo(path).absoluteFilePath();
    // Binary mode keeps CR LF pairs as they are and does not end the file at a Ctrl-Z byte. The
    // pointer is into native, which therefore has to outlive the call.
    const int fd = ::_wopen(reinterpret_cast<const wchar_t *>(native.utf16()), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    struct _stat64 info{};
    if (::_fstat64(fd, &info) != 0) {
        result.error = errno;
    } else {
        result.kind = kindOf(info);
        result.size = info.st_size;
        result.read = accept(result.kind, result.size);
        char block[4096];
        while (result.read && result.bytes.size() <= most) {
            const int got = ::_read(fd, block, sizeof block);
            if (got < 0)
                result.error = errno;
            // End of file and failure both stop the loop; error tells them apart, and bytes keeps
            // what was read before a failure.
            if (got <= 0)
                break;
            result.bytes.append(block, got);
        }
    }
    ::_close(fd);
    return result;
}
