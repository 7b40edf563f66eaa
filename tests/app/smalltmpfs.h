#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/statvfs.h>
#include <unistd.h>

// A real file system that runs out of room: a 2 MB tmpfs, mounted for the
// test where it runs as root; filled up to a number of bytes on demand.
class SmallTmpfs
{
public:
    SmallTmpfs()
    {
        mounted_ = geteuid() == 0
                   && QProcess::execute(QStringLiteral("mount"),
                                        {"-t", "tmpfs", "-o", "size=2m", "tmpfs", mountPoint_.path()})
                          == 0;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {mountPoint_.path()});
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return mountPoint_.path(); }

    // Fills it so that about room bytes stay free; false if it cannot.
    bool leaveFree(qint64 room)
    {
        struct statvfs status{};
        if (statvfs(QFile::encodeName(path()).constData(), &status) != 0)
            return false;
        const qint64 fill = qint64(status.f_bavail) * status.f_frsize - room;
        QFile filler(path() + QStringLiteral("/filler"));
        return fill > 0 && filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(fill, 'f')) == fill;
    }
    void emptyAgain() { QFile::remove(path() + QStringLiteral("/filler")); }

private:
    QTemporaryDir mountPoint_;
    bool mounted_ = false;
};
