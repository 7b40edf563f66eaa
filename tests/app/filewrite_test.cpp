// Every kind of file the program writes, written where it cannot be written
// whole: a disk that fills up after a number of bytes (a preloaded library,
// always), a real small tmpfs (where the tests may mount one), too little
// memory, and signals while a named temporary file exists. The old file
// must stay as it was, nothing else may be left, and the message must say
// why in German.
#include "program_run.h"
#include "smalltmpfs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray OldContent = "the file that was there before";
const char DiskFull[] = "Auf dem Datenträger ist kein Platz mehr.";
const char NoMemory[] = "nicht genug Arbeitsspeicher";

struct Kind
{
    const char *name;
    QStringList arguments; // OUT stands for the target
};

const Kind Kinds[] = {
    {"png", {"--render", "OUT", "--show", "1,2,3,4,5,6"}},
    {"svg", {"--render", "OUT", "--show", "1,2,3,4,5,6"}},
    {"pdf", {"--render", "OUT", "--show", "1,2,3,4,5,6"}},
    {"gif", {"--animate", "OUT", "--step", "25", "--show", "1,2,3,4,5,6"}},
    {"worksheet.pdf", {"--worksheet", "OUT", "--count", "6", "--seed", "1"}},
};

QString targetIn(const QString &folder, const Kind &kind)
{
    return folder + QStringLiteral("/x.") + QString::fromLatin1(kind.name);
}

ProgramRun runKind(const Kind &kind, const QString &target, const QProcessEnvironment &environment)
{
    QStringList arguments = kind.arguments;
    arguments.replaceInStrings(QStringLiteral("OUT"), target);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZEDAZUD_BINARY), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The program with the filling disk preloaded.
QProcessEnvironment withFailingDisk(const QString &folder, qint64 after)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAILWRITE_LIBRARY));
    environment.insert(QStringLiteral("FAILWRITE_DIR"), folder);
    environment.insert(QStringLiteral("FAILWRITE_AFTER"), QString::number(after));
    // A sanitized build's runtime must otherwise come first of all libraries.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":verify_asan_link_order=0"));
    return environment;
}

void putOldFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(OldContent);
}

// The folder holds the old file, unchanged, and nothing else.
void expectOldFileAlone(const QString &folder, const QString &target, const std::string &why)
{
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << why;
    EXPECT_EQ(file.readAll(), OldContent) << why;
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList(QFileInfo(target).fileName()))
        << why;
}

qint64 sizeWhenWhole(const Kind &kind)
{
    QTemporaryDir folder;
    const QString target = targetIn(folder.path(), kind);
    const ProgramRun run = runKind(kind, target, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.status, 0) << kind.name << run.err.toStdString();
    return QFileInfo(target).size();
}

// Only a regular file is replaced: a named pipe (directly or through a
// symbolic link), a socket and a read-only file are refused with their
// reason and stay as they were, every kind of file alike.
TEST(FileWrite, OnlyARegularFileIsReplaced)
{
    for (const Kind &kind : Kinds) {
        QTemporaryDir folder;
        const QString suffix = QStringLiteral(".") + QString::fromLatin1(kind.name);
        const QString fifo = folder.filePath(QStringLiteral("rohr") + suffix);
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString linked = targetIn(folder.path(), kind);
        ASSERT_TRUE(QFile::link(fifo, linked));
        const QString socket = folder.filePath(QStringLiteral("buchse") + suffix);
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketName = QFile::encodeName(socket);
        ASSERT_LT(socketName.size(), qsizetype(sizeof address.sun_path));
        std::memcpy(address.sun_path, socketName.constData(), socketName.size());
        ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        const QString readOnly = folder.filePath(QStringLiteral("fest") + suffix);
        putOldFile(readOnly);
        ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const std::pair<QString, const char *> targets[] = {
            {fifo, "keine gewöhnliche Datei"},
            {linked, "keine gewöhnliche Datei"},
            {socket, "keine gewöhnliche Datei"},
            {readOnly, "schreibgeschützt"},
        };
        for (const auto &[target, reason] : targets) {
            const ProgramRun run = runKind(kind, target, QProcessEnvironment::systemEnvironment());
            EXPECT_NE(run.status, 0) << kind.name << " " << target.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(reason))) << kind.name << ": " << run.err.toStdString();
        }
        struct stat info{};
        ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << kind.name;
        EXPECT_TRUE(QFileInfo(linked).isSymLink()) << kind.name;
        QFile kept(readOnly);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), OldContent) << kind.name;
        ::close(listening);
    }
}

// A file-size limit (ulimit -f) ends a write with its reason and a non-zero
// exit, the old file kept and no temporary file left, instead of the
// signal's silent end.
TEST(FileWrite, AFileSizeLimitIsAMessageNotASignal)
{
    for (const Kind &kind : Kinds) {
        QTemporaryDir folder;
        const QString target = targetIn(folder.path(), kind);
        putOldFile(target);
        QStringList arguments = kind.arguments;
        arguments.replaceInStrings(QStringLiteral("OUT"), target);
        QProcess process;
        process.start(QStringLiteral("bash"), QStringList{"-c", "ulimit -f 1 && exec \"$0\" \"$@\"",
                                                           QStringLiteral(ZEDAZUD_BINARY)}
                                                  + arguments);
        ASSERT_TRUE(process.waitForFinished(120000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << kind.name << " ended by a signal";
        EXPECT_NE(process.exitCode(), 0) << kind.name;
        EXPECT_TRUE(err.contains(QStringLiteral("zu groß"))) << kind.name << ": " << err.toStdString();
        expectOldFileAlone(folder.path(), target, kind.name);
    }
}

TEST(FileWrite, ADiskThatFillsUpKeepsTheOldFileAndSaysSo)
{
    for (const Kind &kind : Kinds) {
        const qint64 whole = sizeWhenWhole(kind);
        ASSERT_GT(whole, 100) << kind.name;
        for (const qint64 after : {qint64(0), qint64(1), whole / 3, whole - 1}) {
            const std::string why = std::string(kind.name) + " after " + std::to_string(after) + " bytes";
            QTemporaryDir folder;
            const QString target = targetIn(folder.path(), kind);
            putOldFile(target);
            const ProgramRun run = runKind(kind, target, withFailingDisk(folder.path(), after));
            EXPECT_EQ(run.status, 1) << why;
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(DiskFull))) << why << ": " << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(target)) << why;
            EXPECT_TRUE(run.out.isEmpty()) << why << ": no seed for a sheet that was not written";
            expectOldFileAlone(folder.path(), target, why);
        }
        // Room for every byte: written as usual.
        QTemporaryDir folder;
        const QString target = targetIn(folder.path(), kind);
        EXPECT_EQ(runKind(kind, target, withFailingDisk(folder.path(), whole)).status, 0) << kind.name;
        EXPECT_EQ(QFileInfo(target).size(), whole) << kind.name;
    }
}

// A real file system that runs out of room: a 2 MB tmpfs, filled so that
// about half of each file fits.
TEST(FileWrite, ASmallTmpfsThatRunsFullKeepsTheOldFile)
{
    SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    for (const Kind &kind : Kinds) {
        const qint64 whole = sizeWhenWhole(kind);
        const QString target = targetIn(disk.path(), kind);
        putOldFile(target);
        ASSERT_TRUE(disk.leaveFree(whole / 2 + 4096)) << kind.name;
        const ProgramRun run = runKind(kind, target, QProcessEnvironment::systemEnvironment());
        disk.emptyAgain();
        EXPECT_EQ(run.status, 1) << kind.name;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(DiskFull))) << kind.name << ": " << run.err.toStdString();
        expectOldFileAlone(disk.path(), target, kind.name);
        QFile::remove(target);
    }
}

// A file with a second name (a hard link, as a teacher keeps one figure in
// two folders) keeps both: each name reads the new picture, the file stays
// one, and nothing is left beside it. On a disk too full for the old
// content's copy beside it, the file is left as it was.
TEST(FileWrite, AHardLinkedFileKeepsItsOtherNames)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("thales.png"), other = folder.filePath("auch.png");
    putOldFile(target);
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
    const ProgramRun run = zedazud({"--render", target});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    struct stat a{}, b{};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino) << "still one file";
    EXPECT_EQ(a.st_nlink, 2u);
    EXPECT_EQ(QImage(other).size(), QSize(826, 661)) << "the other name reads the new picture";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"auch.png", "thales.png"}));

    SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString full = disk.path() + "/thales.png", fullOther = disk.path() + "/auch.png";
    QFile old(full);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(600 * 1024, 'x'));
    old.close();
    ASSERT_EQ(::link(QFile::encodeName(full).constData(), QFile::encodeName(fullOther).constData()), 0);
    ASSERT_TRUE(disk.leaveFree(64 * 1024)); // room for the new picture, not for a copy of the old
    const ProgramRun tight = zedazud({"--render", full});
    disk.emptyAgain();
    EXPECT_EQ(tight.status, 1);
    EXPECT_TRUE(tight.err.contains(QString::fromUtf8(DiskFull))) << tight.err.toStdString();
    QFile kept(fullOther);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(600 * 1024, 'x'));
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"auch.png", "thales.png"}));
}

// Where there are no unnamed temporary files (vfat, NFS, SMB), a signal that
// ends the program removes the named one: during a long write, and in the
// instant the file has just been made (held there by the preloaded library).
TEST(FileWrite, ASignalRemovesTheNamedTemporaryFile)
{
    for (const bool justMade : {false, true})
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(justMade ? "just made" : "while writing");
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("long.gif"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAILWRITE_LIBRARY));
        environment.insert(QStringLiteral("FAILWRITE_NO_TMPFILE"), QStringLiteral("1"));
        if (justMade) {
            environment.insert(QStringLiteral("FAILWRITE_DIR"), folder.path());
            environment.insert(QStringLiteral("FAILWRITE_CREATE_DELAY_MS"), QStringLiteral("5000"));
        }
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + ":verify_asan_link_order=0");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZEDAZUD_BINARY),
                      {"--animate", target, "--size", "1600x1200", "--step", "2", "--show", "1,2,3,4,5,6"});
        ASSERT_TRUE(process.waitForStarted());
        QStringList seen;
        for (int i = 0; i < 3000 && seen.isEmpty(); ++i) {
            QThread::msleep(10);
            seen = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        }
        ASSERT_EQ(seen.size(), 1) << "a named temporary file while writing";
        EXPECT_TRUE(seen.first().startsWith(QStringLiteral("long.gif."))) << seen.first().toStdString();
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "ended by the signal " << signal;
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << signal;
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true; // its runtime reserves more address space than any limit here
#else
constexpr bool Sanitized = false;
#endif

// Too little memory ends the write with a message, on the main thread and
// on the GIF writer's threads alike: no crash, no abort, no file.
TEST(FileWrite, TooLittleMemoryIsAMessageNotACrash)
{
    if (Sanitized)
        GTEST_SKIP() << "an address-space limit does not go with AddressSanitizer";
    const struct
    {
        const char *why;
        QStringList arguments;
        rlim_t kilobytes;
        bool mayFinish; // near the need, how far a write gets depends on its threads
    } cases[] = {
        {"a large animation, 300 MB", {"--animate", "OUT.gif", "--size", "4096x4096", "--step", "200"}, 300000, true},
        {"a large animation, 150 MB", {"--animate", "OUT.gif", "--size", "4096x4096", "--step", "200"}, 150000, false},
        {"a large animation, 100 MB", {"--animate", "OUT.gif", "--size", "4096x4096", "--step", "200"}, 100000, false},
        {"the largest picture, 300 MB", {"--render", "OUT.png", "--size", "16384x16384"}, 300000, false},
    };
    for (const auto &c : cases) {
        QTemporaryDir folder;
        QStringList arguments = c.arguments;
        arguments.replaceInStrings(QStringLiteral("OUT"), folder.filePath(QStringLiteral("x")));
        QProcess process;
        const rlim_t limit = c.kilobytes * 1024;
        process.setChildProcessModifier([limit] {
            const rlimit memory{limit, limit};
            setrlimit(RLIMIT_AS, &memory);
        });
        process.start(QStringLiteral(ZEDAZUD_BINARY), arguments);
        ASSERT_TRUE(process.waitForFinished(120000)) << c.why;
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << c.why << ": " << err.toStdString();
        if (c.mayFinish && process.exitCode() == 0)
            continue;
        EXPECT_EQ(process.exitCode(), 1) << c.why << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(NoMemory))) << c.why << ": " << err.toStdString();
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.why;
    }
}

// What goes to standard output is part of the result: the seed of a sheet
// that was lost is a failure.
TEST(FileWrite, AFullStandardOutputIsAFailure)
{
    QTemporaryDir folder;
    for (const QStringList &arguments :
         {QStringList{"--worksheet", folder.filePath("w.pdf"), "--count", "1"},
          QStringList{"--render", folder.filePath("r.png"), "--readouts"}, QStringList{"--help"}}) {
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(ZEDAZUD_BINARY), arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 1) << arguments.first().toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("Die Ausgabe lässt sich nicht schreiben: ")
                                 + QString::fromUtf8(DiskFull)))
            << err.toStdString();
    }
}

// A name that is not valid UTF-8 would be written under another one (each
// bad byte a U+FFFD): it is refused, and no file is written or replaced.
TEST(FileWrite, ANameThatIsNoValidTextIsRefused)
{
    QTemporaryDir folder;
    QFile other(folder.filePath(QStringLiteral("bild\uFFFD.png")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("kept");
    other.close();
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return environment;
    }());
    process.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" --render \"$(printf 'bild\\344.png')\"",
                                              QStringLiteral(ZEDAZUD_BINARY)});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains("ist kein gültiger Name in der Zeichenkodierung des Systems")) << err.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList(QStringLiteral("bild\uFFFD.png")));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "kept");
}

// Standard output closed before the program starts: what would be printed
// there reaches no one, and that is said as such; a file alone is written
// as usual.
TEST(FileWrite, AClosedStandardOutputIsAFailureWithItsReason)
{
    QTemporaryDir folder;
    const auto runClosed = [](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{"-c", "exec \"$0\" \"$@\" >&-", QStringLiteral(ZEDAZUD_BINARY)} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::pair(process.exitCode(), QString::fromUtf8(process.readAllStandardError()));
    };
    for (const QStringList &arguments :
         {QStringList{"--render", folder.filePath("r.png"), "--readouts"}, QStringList{"--version"}}) {
        const auto [status, err] = runClosed(arguments);
        EXPECT_EQ(status, 1) << arguments.first().toStdString();
        EXPECT_EQ(err, "zedazud: Die Ausgabe lässt sich nicht schreiben: Die Standardausgabe ist geschlossen.\n");
    }
    const auto [status, err] = runClosed({"--render", folder.filePath("quiet.png")});
    EXPECT_EQ(status, 0) << err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("quiet.png")));
}

} // namespace
