// A name Qt shows with U+FFFD for bytes that are no valid UTF-8 is exact
// only when no entry of other bytes shows as the same text.
#include "toolkit/exactnames.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

void make(const QByteArray &path, bool folder = false)
{
    if (folder)
        ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
    else
        ASSERT_EQ(::close(::open(path.constData(), O_CREAT | O_WRONLY, 0600)), 0);
}

TEST(ExactNames, ANameIsExactWhenNoOtherBytesShowAsIt)
{
    const QByteArray invalid = "bild\xe4.png";         // Latin-1 ä: no valid UTF-8
    const QByteArray replacement = "bild\xef\xbf\xbd.png"; // U+FFFD itself, valid UTF-8
    const struct
    {
        const char *what;
        QList<QByteArray> files, folders;
        QByteArray asked; // the bytes whose text is asked about
        bool exact;
        const char *badPart; // the part named as the bad one
    } cases[] = {
        {"a plain name", {"bild.png"}, {}, "bild.png", true, ""},
        {"a name of invalid bytes", {invalid}, {}, invalid, false, "bild\uFFFD.png"},
        {"a name with U+FFFD itself, alone", {replacement}, {}, replacement, true, ""},
        {"U+FFFD beside invalid bytes that show alike", {invalid, replacement}, {}, replacement, false, "bild\uFFFD.png"},
        {"a new name with U+FFFD", {}, {}, replacement, true, ""},
        {"a file in a folder of invalid bytes", {"ordner\xe4/bild.png"}, {"ordner\xe4"}, "ordner\xe4/bild.png", false,
         "ordner\uFFFD"},
    };
    for (const auto &c : cases) {
        QTemporaryDir folder;
        const QByteArray root = QFile::encodeName(folder.path()) + '/';
        for (const QByteArray &name : c.folders)
            make(root + name, true);
        for (const QByteArray &name : c.files)
            make(root + name);
        EXPECT_EQ(isExactFileName(QFile::decodeName(root + c.asked)), c.exact) << c.what;
        EXPECT_EQ(inexactPart(QFile::decodeName(root + c.asked)), QString::fromUtf8(c.badPart)) << c.what;
        // Qt cannot remove what it cannot name.
        for (const QByteArray &name : c.files)
            ::unlink((root + name).constData());
        for (const QByteArray &name : c.folders)
            ::rmdir((root + name).constData());
    }
}

} // namespace
