// What the program remembers between runs: kept in its own file, read back
// by the next run, and a file that is not ours left alone without a crash.
#include "app/remembered.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

class RememberedFile : public ::testing::Test
{
protected:
    QString file() const { return folder.filePath("zedazud/zedazud.conf"); }
    QString figure(const QString &name) const { return folder.filePath(name); }

    void put(const QByteArray &bytes) const
    {
        QDir().mkpath(folder.filePath("zedazud"));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(none)");
    }

    QTemporaryDir folder;
};

// The next run sees the figures newest first, each once, at most eight;
// the folders and the kind last saved come back too.
TEST_F(RememberedFile, TheNextRunSeesWhatThisOneRemembered)
{
    QStringList opened;
    QTemporaryDir elsewhere;
    {
        Remembered first(file());
        for (int i = 1; i <= 10; ++i) {
            opened.prepend(figure(QStringLiteral("figur%1.zedazud").arg(i)));
            first.addRecentFigure(opened.first());
        }
        first.addRecentFigure(figure("figur5.zedazud"));
        first.setFolderOf(Remembered::Dialog::Save, figure("blatt.pdf"));
        first.setFolderOf(Remembered::Dialog::OpenFigure, elsewhere.filePath(QStringLiteral("x.zedazud")));
        first.setSaveKind(QStringLiteral("worksheet-3"));
    }
    const QStringList expected{figure("figur5.zedazud"),  figure("figur10.zedazud"), figure("figur9.zedazud"),
                               figure("figur8.zedazud"),  figure("figur7.zedazud"),  figure("figur6.zedazud"),
                               figure("figur4.zedazud"),  figure("figur3.zedazud")};
    const Remembered next(file());
    EXPECT_EQ(next.recentFigures(), expected);
    EXPECT_EQ(next.folder(Remembered::Dialog::Save), QDir(folder.path()).absolutePath());
    EXPECT_EQ(next.folder(Remembered::Dialog::OpenFigure), QDir(elsewhere.path()).absolutePath());
    EXPECT_EQ(next.saveKind(), QStringLiteral("worksheet-3"));
}

TEST_F(RememberedFile, AForgottenOrClearedFigureAndAFolderThatIsGoneAreNotOffered)
{
    QTemporaryDir gone;
    {
        Remembered first(file());
        first.addRecentFigure(figure("a.zedazud"));
        first.addRecentFigure(figure("b.zedazud"));
        first.forgetRecentFigure(figure("a.zedazud"));
        first.setFolderOf(Remembered::Dialog::Save, gone.filePath("bild.png"));
    }
    ASSERT_TRUE(gone.remove());
    Remembered next(file());
    EXPECT_EQ(next.recentFigures(), QStringList{figure("b.zedazud")});
    EXPECT_EQ(next.folder(Remembered::Dialog::Save), QString());
    next.clearRecentFigures();
    EXPECT_TRUE(Remembered(file()).recentFigures().isEmpty());
}

// A settings file of wrong values is read for what is sound in it; one that
// is not ours is not read and stays byte for byte as it was, while what
// this run remembers still lasts until it ends.
TEST_F(RememberedFile, ASettingsFileThatIsNotOursIsIgnoredAndKept)
{
    std::mt19937 random(7);
    QByteArray noise(4096, '\0');
    for (char &byte : noise)
        byte = char(random());
    const struct
    {
        const char *what;
        QByteArray bytes;
        QStringList recent; // what is offered of it
        bool kept;          // left exactly as it was
    } cases[] = {
        {"noise", noise, {}, true},
        {"too large to be ours", QByteArray(100 * 1024, 'x'), {}, true},
        {"a broken section", "[recentFigures\n1\\path=/tmp/a.zedazud\nsize=1\n", {}, true},
        {"a stored object", "[save]\nkind=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xff)\n", {}, true},
        {"values of the wrong kind",
         "[recentFigures]\n1\\path=relativ.zedazud\n2\\path=/tmp/a.zedazud\n3\\path=/tmp//a.zedazud\n"
         "4\\path=\nsize=999999999\n[folders]\nsave=relativ\nopenFigure=/tmp/\\xfffd\n[save]\nkind=-\n",
         {"/tmp/a.zedazud"},
         false},
    };
    for (const auto &c : cases) {
        put(c.bytes);
        Remembered remembered(file());
        EXPECT_EQ(remembered.recentFigures(), c.recent) << c.what;
        EXPECT_EQ(remembered.folder(Remembered::Dialog::Save), QString()) << c.what;
        EXPECT_EQ(remembered.folder(Remembered::Dialog::OpenFigure), QString()) << c.what;
        remembered.addRecentFigure(figure("neu.zedazud"));
        EXPECT_EQ(remembered.recentFigures().value(0), figure("neu.zedazud")) << c.what;
        EXPECT_EQ(bytes() == c.bytes, c.kept) << c.what;
    }
}

// Any value reads back as it was written: a folder whose name ends in "]"
// or holds a newline, brackets and an equals sign in a figure's name; the
// file stays ours and is written on.
TEST_F(RememberedFile, OddValuesReadBackAsWritten)
{
    const QString bracketed = folder.filePath(QStringLiteral("Klasse [7]"));
#ifdef Q_OS_WIN
    const QString broken = folder.filePath(QStringLiteral("Zeile zwei")); // Windows has no newline in a name
#else
    const QString broken = folder.filePath(QStringLiteral("Zeile\nzwei"));
#endif
    const QString odd = folder.filePath(QStringLiteral("a=b [c]/stunde]"));
    for (const QString &made : {bracketed, broken, odd})
        ASSERT_TRUE(QDir().mkpath(made));
    {
        Remembered first(file());
        first.setFolderOf(Remembered::Dialog::OpenFigure, bracketed + QStringLiteral("/stunde.zedazud"));
        first.setFolderOf(Remembered::Dialog::Save, broken + QStringLiteral("/bild.png"));
        first.addRecentFigure(odd + QStringLiteral("/x]"));
        first.addRecentFigure(bracketed + QStringLiteral("/stunde.zedazud"));
        first.setPalette(FigurePalette::Safe);
    }
    for (int run = 0; run < 2; ++run) {
        Remembered next(file());
        EXPECT_TRUE(next.problem().isEmpty()) << next.problem().toStdString();
        EXPECT_EQ(next.folder(Remembered::Dialog::OpenFigure), bracketed);
        EXPECT_EQ(next.folder(Remembered::Dialog::Save), broken);
        EXPECT_EQ(next.recentFigures(),
                  (QStringList{bracketed + QStringLiteral("/stunde.zedazud"), odd + QStringLiteral("/x]")}));
        EXPECT_EQ(next.palette(), FigurePalette::Safe) << "the colour-blind palette stays";
        next.setTaskGrade(TaskGrade::Grade9to10); // and the file is written on
    }
    EXPECT_EQ(Remembered(file()).taskGrade(), TaskGrade::Grade9to10);
}

// Two windows at once, each with its own copy: what each changes lasts,
// and a figure one of them opened stays in the other's list.
TEST_F(RememberedFile, TwoWindowsKeepWhatEachChanged)
{
    Remembered one(file()), two(file());
    one.setPalette(FigurePalette::Safe);
    two.addRecentFigure(figure("b.zedazud"));
    one.addRecentFigure(figure("a.zedazud"));
    two.setTaskGrade(TaskGrade::Grade8to9);
    one.setSaveKind(QStringLiteral("pdf"));
    const Remembered next(file());
    EXPECT_EQ(next.palette(), FigurePalette::Safe);
    EXPECT_EQ(next.recentFigures(), (QStringList{figure("a.zedazud"), figure("b.zedazud")}));
    EXPECT_EQ(next.taskGrade(), TaskGrade::Grade8to9);
    EXPECT_EQ(next.saveKind(), QStringLiteral("pdf"));
}

// A file that is not ours is said so, once, to whoever listens, and kept.
TEST_F(RememberedFile, ASettingsFileThatCannotBeReadIsSaidOnce)
{
    put("[recentFigures\n1\\path=/tmp/a.zedazud\n");
    Remembered remembered(file());
    QStringList said;
    remembered.setReporter([&](const QString &problem) { said << problem; });
    remembered.addRecentFigure(figure("neu.zedazud"));
    remembered.setPalette(FigurePalette::Safe);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(file())) << said[0].toStdString();
    EXPECT_EQ(bytes(), QByteArray("[recentFigures\n1\\path=/tmp/a.zedazud\n"));
    Remembered sound(folder.filePath(QStringLiteral("anders.conf")));
    bool heard = false;
    sound.setReporter([&](const QString &) { heard = true; });
    sound.setPalette(FigurePalette::Safe);
    EXPECT_FALSE(heard);
}

#ifndef Q_OS_WIN // named pipes in a folder, and root: POSIX's
// A named pipe in the settings' place is said so and never opened: the
// window does not wait for a writer.
TEST_F(RememberedFile, APipeInItsPlaceIsSaidAndNotOpened)
{
    ASSERT_TRUE(QDir().mkpath(folder.filePath("zedazud")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    Remembered remembered(file());
    EXPECT_FALSE(remembered.problem().isEmpty());
    remembered.setPalette(FigurePalette::Safe);
    EXPECT_EQ(remembered.palette(), FigurePalette::Safe);
    struct stat info{};
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "left as it is";
}
#endif

TEST_F(RememberedFile, AFolderInItsPlaceIsIgnored)
{
    ASSERT_TRUE(QDir().mkpath(file()));
    {
        Remembered remembered(file());
        remembered.addRecentFigure(figure("a.zedazud"));
        EXPECT_EQ(remembered.recentFigures(), QStringList{figure("a.zedazud")});
    }
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

#ifndef Q_OS_WIN
TEST_F(RememberedFile, AnUnreadableFileIsIgnoredAndKept)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads a file of any permissions";
    put("[figures]\nrecent=/tmp/a.zedazud\n");
    ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::WriteOwner));
    Remembered remembered(file());
    EXPECT_TRUE(remembered.recentFigures().isEmpty());
    remembered.addRecentFigure(figure("b.zedazud"));
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(bytes(), QByteArray("[figures]\nrecent=/tmp/a.zedazud\n"));
}
#endif

} // namespace
