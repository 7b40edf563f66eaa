// The English edition against its terminology table (translations/
// terminology.md): every term the table gives is used, and none it
// rejects, in the translations, the English help and the manual page.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <utility>

namespace {

QString sourceFile(const char *path)
{
    QFile file(QStringLiteral(ZEDAZUD_SOURCE_DIR "/") + QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// Every German source text of the program (source) or every English
// translation (translation), one a line.
QString messages(QLatin1String element)
{
    QXmlStreamReader ts(sourceFile("translations/zedazud_en.ts"));
    QStringList texts;
    while (!ts.atEnd()) {
        if (ts.readNext() == QXmlStreamReader::StartElement && ts.name() == element)
            texts << ts.readElementText();
    }
    EXPECT_GT(texts.size(), 400);
    return texts.join(u'\n');
}

// A manual page as it reads: groff's quotes and apostrophe as characters,
// without the quotes that group a macro's arguments.
QString manualPage(const char *path)
{
    QStringList lines = sourceFile(path).split(u'\n');
    for (QString &line : lines) {
        if (line.startsWith(u'.'))
            line.remove(u'"');
    }
    return lines.join(u'\n')
        .replace(QStringLiteral("\\(cq"), QStringLiteral("’"))
        .replace(QStringLiteral("\\(lq"), QStringLiteral("“"))
        .replace(QStringLiteral("\\(rq"), QStringLiteral("”"))
        .replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// The rows of a table of terms, each a list of its cells; a cell of
// several words splits them by "; ".
std::vector<QList<QStringList>> table(const char *path)
{
    std::vector<QList<QStringList>> rows;
    bool header = true;
    for (const QString &line : sourceFile(path).split(u'\n')) {
        if (!line.startsWith(u'|'))
            continue;
        QStringList cells = line.split(u'|');
        cells = cells.mid(1, cells.size() - 2);
        if (std::exchange(header, false) || cells.front().startsWith(QLatin1String("---")))
            continue;
        QList<QStringList> row;
        for (const QString &cell : cells) {
            QStringList words;
            for (const QString &word : cell.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
                if (!word.trimmed().isEmpty())
                    words << word.trimmed();
            }
            row << words;
        }
        rows.push_back(row);
    }
    return rows;
}

struct Edition
{
    const char *what;
    QString text;
};

// A word stands on its own: not inside a longer word.
bool uses(const QString &text, const QString &word)
{
    const QString edge = word.front().isLetter() ? QStringLiteral("\\b") : QString();
    const QString end = word.back().isLetter() ? QStringLiteral("\\b") : QString();
    return QRegularExpression(edge + QRegularExpression::escape(word) + end,
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption)
        .match(text)
        .hasMatch();
}

// The term is used in one of the editions, and no word the table rejects
// for it in any of them.
template <std::size_t N>
void expectTermUsed(const QString &term, const QStringList &rejected, const QString &all, const Edition (&editions)[N])
{
    EXPECT_TRUE(uses(all, term)) << term.toStdString() << " is the table's term";
    for (const QString &word : rejected) {
        for (const Edition &edition : editions)
            EXPECT_FALSE(uses(edition.text, word)) << "“" << word.toStdString() << "” in " << edition.what
                                                   << ", where the table says “" << term.toStdString() << "”";
    }
}

TEST(Terminology, TheEnglishEditionUsesTheTermsOfItsTableAndNoneItRejects)
{
    const std::vector<QList<QStringList>> terms = table("translations/terminology.md");
    ASSERT_GT(terms.size(), 25u);
    const Edition editions[] = {
        {"the translations", messages(QLatin1String("translation"))},
        {"the help", QTextDocumentFragment::fromHtml(sourceFile("app/help/help_en.html")).toPlainText()},
        {"the manual page", manualPage("data/zedazud.1")},
    };
    QString all;
    for (const auto &edition : editions)
        all += edition.text + u'\n';
    for (const QList<QStringList> &row : terms)
        expectTermUsed(row[1].value(0), row.value(2), all, editions);
}

TEST(Terminology, TheGermanEditionUsesTheTermsOfItsTableAndNoneItRejects)
{
    const std::vector<QList<QStringList>> terms = table("translations/terminologie.md");
    ASSERT_GT(terms.size(), 15u);
    const Edition editions[] = {
        {"the source texts", messages(QLatin1String("source"))},
        {"the help", QTextDocumentFragment::fromHtml(sourceFile("app/help/hilfe.html")).toPlainText()},
        {"the manual page", manualPage("data/zedazud.de.1")},
    };
    QString all;
    for (const auto &edition : editions)
        all += edition.text + u'\n';
    for (const QList<QStringList> &row : terms)
        expectTermUsed(row[0].value(0), row.value(1), all, editions);
}

// German writes a decimal comma. A point stands only in a version number
// (GPL-3.0, 1.0.0), in the help's one example of what is refused and where
// the manual page shows the English form.
TEST(Terminology, GermanNumbersHaveADecimalComma)
{
    const QRegularExpression pointed(QStringLiteral("(?<![\\d.-])\\d+\\.\\d+(?![\\d.])"));
    for (const char *path : {"app/help/hilfe.html", "data/zedazud.de.1"}) {
        QString text = sourceFile(path);
        text.remove(QStringLiteral("Eine Zahl wie 13.065")).remove(QStringLiteral("84.9 auf Englisch"));
        const QRegularExpressionMatch found = pointed.match(text);
        EXPECT_FALSE(found.hasMatch()) << path << ": " << found.captured().toStdString();
    }
    const QRegularExpressionMatch found = pointed.match(messages(QLatin1String("source")));
    EXPECT_FALSE(found.hasMatch()) << found.captured().toStdString();
}

} // namespace
