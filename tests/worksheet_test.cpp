// Worksheets with an answer key, read back with poppler; the answers are
// checked against the result lines --readouts gives for the stated points.
#include "program_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

// Runs pdftotext with "-" as its output file, so the text comes back over standard output and no
// second file is needed. It blocks for at most 60 seconds. If the tool cannot be started, the
// result is empty, and the search for the key's heading in the first test then fails.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The x positions of A, B and F in whole numbers; the order of the members matters, as
// statedFigures fills them by position.
struct Figure
{
    int a, b, f;
};

// The figures the answer key states, in order.
std::vector<Figure> statedFigures(const QString &key)
{
    std::vector<Figure> figures;
    // The optional minus lets a negative position be read and then fail the range checks, instead
    // of dropping its figure from the list. "Figur 2: A = 100, B = 400, F = 200" becomes {100,
    // 400, 200}.
    static const QRegularExpression stated(QStringLiteral("Figur \\d+: A = (-?\\d+), B = (-?\\d+), F = (-?\\d+)"));
    for (auto it = stated.globalMatch(key); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        figures.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return figures;
}

TEST(Worksheet, TheAnswersAreTheResultLinesOfTheStatedPoints)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("blatt.pdf"));
    const ProgramRun run = zedazud({"--worksheet", pdf, "--count", "5", "--seed", "7", "--show", "Möndchen,Innenwinkel"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Startwert: 7")));

    const QString text = pdfText(pdf);
    // The heading splits the text into exercises before it and key after it. A missing heading
    // gives -1 and one at the very start gives 0, leaving no exercises; both stop the test.
    const qsizetype solutions = text.indexOf(QStringLiteral("Lösungen"));
    ASSERT_GT(solutions, 0);
    const QString tasks = text.left(solutions), key = text.mid(solutions);
    EXPECT_EQ(tasks.count(QStringLiteral("Bestimme die Katheten, die Winkel α und β, die Flächeninhalte der Möndchen")),
              5);
    EXPECT_FALSE(tasks.contains(QStringLiteral("Hypotenuse"))) << "the exercises show no result lines";

    const std::vector<Figure> figures = statedFigures(key);
    ASSERT_EQ(figures.size(), 5u);
    // The search position only moves forward through the key, so answers must stand in the order
    // of the figures, and a value shared by two figures has to appear once for each.
    qsizetype from = 0;
    for (const Figure &f : figures) {
        // Every figure is one the lesson allows, in a drawing of the design size.
        EXPECT_GE(f.b - f.a, 100);
        EXPECT_GE(f.f, f.a + 5);
        EXPECT_LE(f.f, f.b - 5);
        EXPECT_GE(f.a, 0);
        // B may reach 776 at most; with F kept 5 from either end, A = 100 and B = 200 allow F from
        // 105 to 195.
        EXPECT_LE(f.b, 826 - 50);
        const QString points = QStringLiteral("%1,%2,%3").arg(f.a).arg(f.b).arg(f.f);
        const ProgramRun readouts = zedazud({"--render", folder.filePath(QStringLiteral("x.png")), "--points", points,
                                             "--show", "Möndchen,Innenwinkel,Ergebnisse", "--readouts"});
        ASSERT_EQ(readouts.status, 0);
        const QStringList lines = readouts.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        for (const QString &line : lines) {
            // Everything after the first tab is the result as the key words it; the part before it
            // is not looked for.
            const QString result = line.section(u'\t', 1);
            const qsizetype at = key.indexOf(result, from);
            ASSERT_GE(at, 0) << "answer for " << points.toStdString() << ": " << result.toStdString();
            from = at + result.size();
        }
    }
}

TEST(Worksheet, TheSameSeedGivesTheSameSheetAndANewOneIsNamed)
{
    QTemporaryDir folder;
    // Returns the sheet's text together with the program's output, which names the seed. EXPECT is
    // used because ASSERT returns without a value, which a lambda with a result cannot do.
    const auto sheet = [&](const QString &name, QStringList more) {
        const QString pdf = folder.filePath(name);
        const ProgramRun run = zedazud(QStringList{"--worksheet", pdf} + more);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return std::make_pair(pdfText(pdf), run.out);
    };
    const auto first = sheet(QStringLiteral("a.pdf"), {"--seed", "4711", "--count", "3"});
    const auto again = sheet(QStringLiteral("b.pdf"), {"--seed", "4711", "--count", "3"});
    const auto other = sheet(QStringLiteral("c.pdf"), {"--seed", "4712", "--count", "3"});
    EXPECT_EQ(first.first, again.first);
    EXPECT_NE(first.first, other.first);

    const auto fresh = sheet(QStringLiteral("d.pdf"), {"--count", "3"});
    // Without --seed the program picks one itself; the printed number, fed back in, must reproduce
    // the same sheet.
    const QRegularExpressionMatch seed = QRegularExpression(QStringLiteral("Startwert: (\\d+)")).match(fresh.second);
    ASSERT_TRUE(seed.hasMatch()) << fresh.second.toStdString();
    EXPECT_EQ(sheet(QStringLiteral("e.pdf"), {"--seed", seed.captured(1), "--count", "3"}).first, fresh.first);

    // Every page renders.
    QProcess render;
    // Reads the a.pdf written above and writes one image per page, named p-*.png, so counting them
    // counts the pages. The low resolution keeps this quick.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                             folder.filePath(QStringLiteral("a.pdf")), folder.filePath(QStringLiteral("p"))});
    render.waitForFinished(60000);
    EXPECT_EQ(render.exitCode(), 0);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("p-*.png")}).size(), 3); // two of figures, one of answers
}

TEST(Worksheet, BadInputIsRefusedAndWritesNothing)
{
    // Each case breaks one rule in an otherwise usable call: 0 and 25 lie on either side of the
    // accepted counts, and the last one names a fitting image file, so only --count is out of
    // place.
    const std::pair<const char *, QStringList> cases[] = {
        {"no figures", {"--worksheet", "OUT.pdf", "--count", "0"}},
        {"too many", {"--worksheet", "OUT.pdf", "--count", "25"}},
        {"seed not a number", {"--worksheet", "OUT.pdf", "--seed", "sieben"}},
        {"not a pdf", {"--worksheet", "OUT.png"}},
        {"with points", {"--worksheet", "OUT.pdf", "--points", "100,400,200"}},
        {"count without a worksheet", {"--render", "OUT.png", "--count", "3"}},
    };
    for (const auto &[why, arguments] : cases)
        expectRefused(why, arguments);
}

} // namespace
