// The committed write on POSIX systems: an unnamed temporary file where
// the file system has them, renamed into place with link and rename.
#include "toolkit/commitfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The words of this file, for the translation (the same as the writes'
// other words).
namespace {

class FileWrite
{
    Q_DECLARE_TR_FUNCTIONS(FileWrite)
};

} // namespace

namespace {

// Named temporary files to remove when a signal ends the program. A signal
// is the whole process's, so this table is too; a handler may touch nothing
// but plain memory, so its entries are fixed and each is claimed by a flag.
constexpr int PendingSlots = 16;
struct PendingName
{
    std::atomic<bool> used{false};
    char path[PATH_MAX]{};
};
PendingName pendingNames[PendingSlots];

extern "C" void removePendingAndEnd(int signal)
{
    for (PendingName &name : pendingNames) {
        if (name.used.load(std::memory_order_acquire))
            ::unlink(name.path);
    }
    // The signal's own ending, as if no handler had been there.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Installed with the first named temporary file, for the signals that end a
// program politely; one that is ignored (nohup) or handled by someone else
// is left as it is.
void installSignalCleanup()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction old{};
            if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL)
                continue;
            struct sigaction cleanup{};
            cleanup.sa_handler = removePendingAndEnd;
            sigemptyset(&cleanup.sa_mask);
            ::sigaction(signal, &cleanup, nullptr);
        }
    });
}

std::mutex &pendingTableLock()
{
    static std::mutex lock;
    return lock;
}

int claimPendingSlot(const QByteArray &path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    installSignalCleanup();
    const std::lock_guard lock(pendingTableLock());
    for (int i = 0; i < PendingSlots; ++i) {
        PendingName &name = pendingNames[i];
        if (!name.used.load(std::memory_order_acquire)) {
            // The path is whole before the handler may see the entry.
            std::memcpy(name.path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
            name.used.store(true, std::memory_order_release);
            return i;
        }
    }
    return -1; // more than the table holds at once: that file is not cleaned up on a signal
}

void releasePendingSlot(int &slot)
{
    if (slot < 0)
        return;
    const std::lock_guard lock(pendingTableLock());
    pendingNames[slot].used.store(false, std::memory_order_release);
    slot = -1;
}

// A name beside the target that nothing has yet.
QByteArray temporaryNameFor(const QByteArray &path)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = path + '.';
    for (int i = 0; i < 6; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return name;
}

QByteArray directoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The signal a write past the file-size limit raises, ignored where nobody
// else handles it: the write then fails with EFBIG.
void keepGoingPastSizeLimits()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction old{};
        if (::sigaction(SIGXFSZ, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
            ::signal(SIGXFSZ, SIG_IGN);
    });
}

// Everything of one open file written over another from its start, the
// other cut to its length and on the disk; 0, or the error.
int copyOver(int from, int to)
{
    if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0)
        return errno;
    char block[65536];
    off_t total = 0;
    for (;;) {
        const ssize_t got = ::read(from, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, block + done, std::size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return errno;
            done += put;
        }
        total += got;
    }
    return ::ftruncate(to, total) != 0 || ::fsync(to) != 0 ? errno : 0;
}

// Whether the target is a regular file with more names than one (hard links).
bool hardLinked(const QByteArray &path)
{
    struct stat info{};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 1;
}

// Why what stands at the target (through any symbolic link) is not to be
// replaced: only a regular file is, and one that is not read-only.
std::optional<QString> refusedTarget(const QByteArray &target)
{
    struct stat existing{};
    if (::stat(target.constData(), &existing) != 0)
        return std::nullopt; // nothing there yet, or the write will say why
    if (S_ISDIR(existing.st_mode))
        return systemReason(EISDIR);
    if (!S_ISREG(existing.st_mode))
        return FileWrite::tr("Dort liegt keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; "
                             "es wird nicht ersetzt.");
    if ((existing.st_mode & 0222) == 0)
        return FileWrite::tr("Die Datei dort ist schreibgeschützt; sie wird nicht ersetzt.");
    return std::nullopt;
}

} // namespace

CommitFile::CommitFile(const QString &target)
    : target_(target)
{
    const QFileInfo info(target);
    finalPath_ = QFile::encodeName(info.isSymLink() ? info.symLinkTarget() : target);
}

CommitFile::~CommitFile()
{
    discard();
}

bool CommitFile::create()
{
    // A file-size limit (ulimit -f) ends the write with its reason, not the
    // program with a signal.
    keepGoingPastSizeLimits();
    if (const std::optional<QString> refused = refusedTarget(QFile::encodeName(target_))) {
        fail(*refused);
        return false;
    }
    const QByteArray directory = directoryOf(finalPath_);
    fd_ = ::open(directory.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == EROFS)
            return failWith(errno); // a named file would fail the same way
        // No unnamed temporary files here (vfat, NFS, SMB): a named one,
        // removed on a signal.
        const bool created = nameTemporary([this](const QByteArray &name) {
            fd_ = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            return fd_ >= 0;
        });
        if (!created)
            return failWith(errno);
    }
    // A file that is replaced keeps its permissions.
    struct stat existing{};
    if (::stat(finalPath_.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd_, existing.st_mode & 07777);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

bool CommitFile::writeAll(const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd_, data, static_cast<std::size_t>(length));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return failWith(written < 0 ? errno : EIO);
        data += written;
        length -= written;
    }
    return true;
}

bool CommitFile::linkIntoPlace()
{
    if (!tempPath_.isEmpty())
        return true;
    // An unnamed file gets a name beside the target first, as a rename
    // cannot give one; the name is removed on a signal until renamed.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    const bool linked = nameTemporary([&self](const QByteArray &name) {
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    });
    return linked || failWith(errno);
}

bool CommitFile::nameTemporary(const std::function<bool(const QByteArray &)> &make)
{
    for (;;) {
        const QByteArray name = temporaryNameFor(finalPath_);
        // Claimed before the file exists: a signal that comes the moment it
        // does (as one pending during the call is delivered right on its
        // return) finds the name to remove. A name that turns out taken
        // stands there only for the one call that fails on it.
        int slot = claimPendingSlot(name);
        if (make(name)) {
            tempPath_ = name;
            slot_ = slot;
            return true;
        }
        const int error = errno;
        releasePendingSlot(slot);
        if (error != EEXIST) {
            errno = error;
            return false;
        }
    }
}

bool CommitFile::commit()
{
    if (fd_ < 0 && reason_.isEmpty())
        fail(systemReason(EBADF));
    if (reason_.isEmpty() && flushBuffer() && ::fsync(fd_) != 0)
        failWith(errno);
    if (reason_.isEmpty() && linkIntoPlace()) {
        const int closing = ::close(fd_);
        fd_ = -1;
        if (closing != 0)
            failWith(errno);
        else if (hardLinked(finalPath_))
            writeInPlace(); // the temporary file goes with discard
        else if (::rename(tempPath_.constData(), finalPath_.constData()) != 0)
            failWith(errno);
        else
            tempPath_.clear(); // it is the target now
    }
    discard();
    return reason_.isEmpty();
}

// A file with other names (hard links) keeps them: a rename would give
// this name a new file and leave the others with the old content. So the
// content, complete in the temporary file, is written over the file where
// it is, after its old content is kept beside it, which is written back
// should that fail.
bool CommitFile::writeInPlace()
{
    const int source = ::open(tempPath_.constData(), O_RDONLY | O_CLOEXEC);
    const int target = ::open(finalPath_.constData(), O_RDWR | O_CLOEXEC);
    int backup = -1;
    QByteArray backupPath;
    for (int tries = 0; source >= 0 && target >= 0 && backup < 0 && tries < 100; ++tries) {
        backupPath = temporaryNameFor(finalPath_);
        backup = ::open(backupPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (backup < 0 && errno != EEXIST)
            break;
    }
    int error = source < 0 || target < 0 || backup < 0 ? errno : copyOver(target, backup);
    if (error == 0) {
        error = copyOver(source, target);
        if (error != 0)
            copyOver(backup, target); // the old content back, as far as the disk lets it
    }
    for (const int fd : {source, target, backup}) {
        if (fd >= 0)
            ::close(fd);
    }
    if (backup >= 0)
        ::unlink(backupPath.constData());
    return error == 0 || failWith(error);
}

void CommitFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.isEmpty()) {
        ::unlink(tempPath_.constData());
        tempPath_.clear();
    }
    releasePendingSlot(slot_);
    buffer_.clear();
    if (isOpen())
        QIODevice::close();
}
