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

namespace {

QString sourceFile(const char *path)
{
    QFile file(QStringLiteral(ZEDAZUD_SOURCE_DIR "/") + QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// Every English translation of the program's texts, one a line.
QString translations()
{
    QXmlStreamReader ts(sourceFile("translations/zedazud_en.ts"));
    QStringList texts;
    while (!ts.atEnd()) {
        if (ts.readNext() == QXmlStreamReader::StartElement && ts.name() == QLatin1String("translation"))
            texts << ts.readElementText();
    }
    EXPECT_GT(texts.size(), 400);
    return texts.join(u'\n');
}

// The manual page as it reads: groff's quotes and apostrophe as characters.
QString manualPage()
{
    return sourceFile("data/zedazud.1")
        .replace(QStringLiteral("\\(cq"), QStringLiteral("’"))
        .replace(QStringLiteral("\\(lq"), QStringLiteral("“"))
        .replace(QStringLiteral("\\(rq"), QStringLiteral("”"))
        .replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

struct Term
{
    QString german, english;
    QStringList rejected;
};

// The rows of the table: German | English | Not (several, split by "; ").
std::vector<Term> table()
{
    std::vector<Term> terms;
    for (const QString &line : sourceFile("translations/terminology.md").split(u'\n')) {
        const QStringList cells = line.split(u'|');
        if (cells.size() != 5 || cells[1].trimmed() == QLatin1String("German") || cells[1].startsWith(QLatin1String("---")))
            continue;
        Term term{cells[1].trimmed(), cells[2].trimmed(), {}};
        for (const QString &word : cells[3].split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            if (!word.trimmed().isEmpty())
                term.rejected << word.trimmed();
        }
        terms.push_back(term);
    }
    return terms;
}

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

TEST(Terminology, TheEnglishEditionUsesTheTermsOfItsTableAndNoneItRejects)
{
    const std::vector<Term> terms = table();
    ASSERT_GT(terms.size(), 25u);
    const struct
    {
        const char *what;
        QString text;
    } editions[] = {
        {"the translations", translations()},
        {"the help", QTextDocumentFragment::fromHtml(sourceFile("app/help/help_en.html")).toPlainText()},
        {"the manual page", manualPage()},
    };
    QString all;
    for (const auto &edition : editions)
        all += edition.text + u'\n';
    for (const Term &term : terms) {
        EXPECT_TRUE(uses(all, term.english)) << term.english.toStdString() << " (" << term.german.toStdString()
                                             << ") is the table's term";
        for (const QString &word : term.rejected) {
            for (const auto &edition : editions)
                EXPECT_FALSE(uses(edition.text, word)) << "“" << word.toStdString() << "” in " << edition.what
                                                       << ", where the table says “" << term.english.toStdString() << "”";
        }
    }
}

} // namespace
