// A disk that fills up, for the tests: preloaded (LD_PRELOAD) into the
// program or a test, it lets each file below FAILWRITE_DIR take only
// FAILWRITE_AFTER bytes: the write that crosses the limit is cut short, as a
// real disk does, and every write after it fails with ENOSPC. With
// FAILWRITE_NO_TMPFILE set, unnamed temporary files (O_TMPFILE) are refused,
// as on vfat, NFS or SMB. With FAILWRITE_CREATE_DELAY_MS set, a file made
// new below FAILWRITE_DIR (O_CREAT with O_EXCL) exists that long before its
// open returns, so that a signal can be sent the moment it is there.
// Without these variables it changes nothing.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Files = 4096;
long long writtenTo[Files]; // bytes written through each descriptor since it was opened

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Whether the path lies below FAILWRITE_DIR.
bool belowFolder(const char *path)
{
    const char *folder = std::getenv("FAILWRITE_DIR");
    return folder && *folder && std::strncmp(path, folder, std::strlen(folder)) == 0;
}

// Whether the descriptor is a regular file below FAILWRITE_DIR.
bool watched(int fd)
{
    if (!std::getenv("FAILWRITE_AFTER") || fd < 0 || fd >= Files)
        return false;
    struct stat status{};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = 0;
    return belowFolder(path);
}

// The mode that follows the flags when a file may be created.
mode_t modeArgument(int flags, va_list rest)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
}

// Holds an open that made a new file below FAILWRITE_DIR.
void delayCreation(const char *path, int flags)
{
    const char *delay = std::getenv("FAILWRITE_CREATE_DELAY_MS");
    if (delay && (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL) && belowFolder(path)) {
        const int saved = errno;
        usleep(static_cast<useconds_t>(std::atoi(delay)) * 1000);
        errno = saved;
    }
}

template <typename Open>
int checkedOpen(const char *path, int flags, Open open)
{
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("FAILWRITE_NO_TMPFILE")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = open();
    if (fd >= 0 && fd < Files)
        writtenTo[fd] = 0;
    if (fd >= 0)
        delayCreation(path, flags);
    return fd;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void *data, size_t length)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    if (!watched(fd))
        return real(fd, data, length);
    const long long room = std::atoll(std::getenv("FAILWRITE_AFTER")) - writtenTo[fd];
    if (room <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = real(fd, data, length < size_t(room) ? length : size_t(room));
    if (written > 0)
        writtenTo[fd] += written;
    return written;
}

int open(const char *path, int flags, ...)
{
    static const auto real = next<int (*)(const char *, int, ...)>("open");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeArgument(flags, rest);
    va_end(rest);
    return checkedOpen(path, flags, [&] { return real(path, flags, mode); });
}

int open64(const char *path, int flags, ...)
{
    static const auto real = next<int (*)(const char *, int, ...)>("open64");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeArgument(flags, rest);
    va_end(rest);
    return checkedOpen(path, flags, [&] { return real(path, flags, mode); });
}

int openat(int folder, const char *path, int flags, ...)
{
    static const auto real = next<int (*)(int, const char *, int, ...)>("openat");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeArgument(flags, rest);
    va_end(rest);
    return checkedOpen(path, flags, [&] { return real(folder, path, flags, mode); });
}

} // extern "C"
