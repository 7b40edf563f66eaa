// The docs against the code: every name the glossary and the design notes
// give in backticks exists in the sources, every file they name is there,
// and the figure file's examples open.
#include "app/figurefiles.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Reads a file given relative to the source folder. One that cannot be opened fails the test but
// does not stop it: the caller gets an empty string.
QString sourceFile(const QString &path)
{
    QFile file(QStringLiteral(ZEDAZUD_SOURCE_DIR "/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Every word of the program's sources, its tests and its control trees.
QSet<QString> sourceWords()
{
    // Matches the raw text, so words in comments and string literals count as well as identifiers.
    QSet<QString> words;
    const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    for (const char *folder : {"app", "control", "devices", "gif", "interact", "lesson", "model", "numtext", "render",
                               "tasks", "thales", "toolkit", "tests", "bench", "fuzz", "scripts"}) {
        QDirIterator files(QStringLiteral(ZEDAZUD_SOURCE_DIR "/") + QLatin1String(folder), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The second alternative lets in files without an extension whose names are lower-case
            // letters and hyphens, as scripts often have.
            if (!path.contains(QRegularExpression(QStringLiteral("\\.(h|cpp|ui|py|sh|cmake|txt)$|/[a-z-]+$"))))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QRegularExpressionMatch &match : word.globalMatch(QString::fromUtf8(file.readAll())))
                words.insert(match.captured());
        }
    }
    return words;
}

// Accepts the path as it stands, be it file or folder, and otherwise tries its stem as a header or
// a source file.
bool fileExists(const QString &path)
{
    const QString root = QStringLiteral(ZEDAZUD_SOURCE_DIR "/");
    if (QFileInfo::exists(root + path))
        return true;
    // interact/figurefile.{h,cpp}, render/paintcycle
    const QString stem = path.section(u'.', 0, 0);
    // The stem ends at the first dot, so "interact/figurefile.{h,cpp}" becomes
    // "interact/figurefile". One of the two files is enough.
    return QFileInfo::exists(root + stem + ".h") || QFileInfo::exists(root + stem + ".cpp");
}

TEST(Docs, EveryNameTheGlossaryAndTheDesignGiveExists)
{
    const QSet<QString> words = sourceWords();
    // Guards against a scan that found next to nothing, which would otherwise show up as a long
    // list of missing names.
    ASSERT_GT(words.size(), 1000);
    const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$"));
    // A path needs a slash after a lower-case first part; an identifier may be qualified with ::.
    // Quoted text that fits neither, such as a command with spaces, is passed over and not
    // counted.
    const QRegularExpression path(QStringLiteral("^[a-z0-9_]+/[A-Za-z0-9_./{},-]*$"));
    for (const char *doc : {"docs/glossary.md", "docs/design.md"}) {
        int checked = 0;
        for (const QRegularExpressionMatch &match : quoted.globalMatch(sourceFile(QLatin1String(doc)))) {
            const QString name = match.captured(1);
            if (path.match(name).hasMatch()) {
                EXPECT_TRUE(fileExists(name)) << doc << " names the file " << name.toStdString();
                ++checked;
            } else if (identifier.match(name).hasMatch() && !name.front().isDigit()) {
                // Looks up the last part of a qualified name: for SaveDialog::crop the word sought
                // is crop.
                EXPECT_TRUE(words.contains(name.section(QStringLiteral("::"), -1)))
                    << doc << " names " << name.toStdString() << ", which the sources do not have";
                ++checked;
            }
        }
        // Shows that the patterns still match the document; without it, a page in which nothing
        // was recognised would pass.
        EXPECT_GT(checked, 50) << doc;
    }
}

TEST(Docs, TheFigureFilesExamplesOpen)
{
    const QString doc = sourceFile(QStringLiteral("docs/figure-file.md"));
    // The lazy match ends each example at its own closing fence, and the option lets the dot cross
    // line breaks. A greedy one would swallow the text between two examples.
    const QRegularExpression example(QStringLiteral("```json\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption);
    int opened = 0;
    for (const QRegularExpressionMatch &match : example.globalMatch(doc)) {
        QTemporaryDir folder;
        QFile file(folder.filePath("beispiel.zedazud"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(match.captured(1).toUtf8());
        // Closing flushes the text to the disk before readFigureFile opens the same file by name.
        file.close();
        const std::variant<FigureFile, QString> read = readFigureFile(file.fileName(), FigureSource::CommandLine);
        // The variant holds either the figure or a message, which is printed when the example does
        // not open.
        EXPECT_TRUE(std::holds_alternative<FigureFile>(read))
            << (std::holds_alternative<QString>(read) ? std::get<QString>(read).toStdString() : "");
        ++opened;
    }
    // An exact count, so an example whose fence is no longer recognised is noticed; adding one to
    // the document means raising it.
    EXPECT_EQ(opened, 2);
}

} // namespace
