// Worksheets with an answer key, read back with poppler; the answers are
// checked against what the test computes from the data printed on the sheet.
#include "program_run.h"
#include "reddots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// The text of a sheet in the order it was written: a figure's letters, then
// the column of text beside it, line after line.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
        .match(QString::fromUtf8(info.readAllStandardOutput()))
        .captured(1)
        .toInt();
}

QString pageText(const QString &pdf, int page)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The words of a page and their boxes in points, as poppler reads them.
struct Word
{
    QString text;
    QRectF box;
};

std::vector<Word> pageWords(const QString &pdf, int page)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    text.waitForFinished();
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (const QRegularExpressionMatch &m : word.globalMatch(QString::fromUtf8(text.readAllStandardOutput()))) {
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({m.captured(5), QRectF(from, to)});
    }
    return words;
}

// What tells the sheets of the two languages apart.
struct Edition
{
    QStringList lang; // the options that choose it
    QString solutions, figure, triangle, luneAC, luneBC, sum, roundingApart;
    QChar point;
};

const Edition German{{},
                     "Lösungen",
                     "Figur",
                     "Flächeninhalt Dreieck ABC",
                     "Flächeninhalt Möndchen über AC",
                     "Flächeninhalt Möndchen über BC",
                     "Summe der Möndchen",
                     "bis auf die Rundung",
                     u','};
const Edition English{{"--lang", "en"},
                      "Answers",
                      "Figure",
                      "Area of the triangle ABC",
                      "Area of the lune on AC",
                      "Area of the lune on BC",
                      "Sum of the lunes",
                      "apart from rounding",
                      u'.'};

// A number as the sheet prints it, with its edition's decimal separator.
double printed(const QString &text, const Edition &edition = German)
{
    return QString(text).replace(edition.point, u'.').toDouble();
}

// What a careful pupil computes from the data printed under a figure, by
// other routes than the program's: AC from Pythagoras in the triangle AFC
// with the height from the Höhensatz, the central angle of a chord by the
// law of cosines, the lunes as half discs less circular segments.
struct Worked
{
    double ac, bc, alpha, beta, triangle, luneAC, luneBC;
};

Worked worked(double ab, double af)
{
    const double fb = ab - af;
    const double h = std::sqrt(af * fb); // Höhensatz: h² = AF · FB
    Worked w{};
    w.ac = std::hypot(af, h);
    w.bc = std::hypot(fb, h);
    w.alpha = std::atan(h / af) * 180 / M_PI; // in the right triangle AFC
    w.beta = std::atan(h / fb) * 180 / M_PI;
    w.triangle = ab * h / 2 / 100;
    const double r = ab / 2;
    const auto lune = [&](double chord) {
        const double central = std::acos(1 - chord * chord / (2 * r * r));
        const double segment = r * r * central / 2 - r * r * std::sin(central) / 2;
        return (M_PI * chord * chord / 8 - segment) / 100;
    };
    w.luneAC = lune(w.ac);
    w.luneBC = lune(w.bc);
    return w;
}

struct SheetText
{
    QString tasks, key;
};

SheetText sheetText(const QString &pdf, const Edition &edition = German)
{
    const QString text = pdfText(pdf);
    const qsizetype solutions = text.indexOf(edition.solutions);
    EXPECT_GT(solutions, 0) << pdf.toStdString();
    return {text.left(solutions), text.mid(solutions)};
}

// One figure's block of the key: the lines after its heading, up to the next.
QStringList keyOf(const QString &key, int figure, const Edition &edition)
{
    const QString heading = QStringLiteral("%1 %2: ").arg(edition.figure).arg(figure);
    const qsizetype from = key.indexOf(heading);
    if (from < 0)
        return {};
    const qsizetype to = key.indexOf(QStringLiteral("%1 %2: ").arg(edition.figure).arg(figure + 1), from);
    return key.mid(from, to < 0 ? -1 : to - from).split(u'\n', Qt::SkipEmptyParts).mid(1);
}

// The value of the line "<label> = <number> <unit>" in a block, or NaN.
double valueOf(const QStringList &block, const QString &label, const QString &unit, const Edition &edition)
{
    const QRegularExpression form(QStringLiteral("^") + QRegularExpression::escape(label) + QStringLiteral(" = (-?\\d+(")
                                  + QRegularExpression::escape(edition.point) + QStringLiteral("\\d+)?) ?")
                                  + QRegularExpression::escape(unit));
    for (const QString &line : block) {
        const QRegularExpressionMatch m = form.match(line.trimmed());
        if (m.hasMatch())
            return printed(m.captured(1), edition);
    }
    return std::nan("");
}

// Whether printed is exact rounded to decimals places (trailing zeros may be left off).
void expectRounded(double printedValue, double exact, int decimals, const std::string &what)
{
    EXPECT_LE(std::abs(printedValue - exact), 0.5 * std::pow(10.0, -decimals) + 1e-9)
        << what << ": printed " << printedValue << ", from the data " << exact;
}

// Every answer of the key follows from the numbers printed on the sheet,
// rounded as printed, at every level, over seeds sheets with odd and even data.
void expectKeyFollowsFromData(const Edition &edition, int seeds, int &odd, int &even)
{
    QTemporaryDir folder;
    // The data line may break after a comma beside its figure.
    const QRegularExpression data(QStringLiteral("AB = (\\d+) mm, AF = (\\d+) mm(,\\s+α = (\\d+(")
                                  + QRegularExpression::escape(edition.point) + QStringLiteral("\\d)?)°)?"));
    for (int level = 1; level <= 3; ++level) {
        for (int seed = 1; seed <= seeds; ++seed) {
            const QString pdf = folder.filePath(QStringLiteral("l%1s%2.pdf").arg(level).arg(seed));
            const ProgramRun run = zedazud(edition.lang + QStringList{"--worksheet", pdf, "--count", "6", "--seed",
                                                                      QString::number(seed), "--level",
                                                                      QString::number(level)});
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            const SheetText sheet = sheetText(pdf, edition);
            QStringList givens; // no two figures of a sheet alike
            int figure = 0;
            for (auto it = data.globalMatch(QString(sheet.tasks).replace(u'\n', u' ')); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                ++figure;
                const std::string what = "level " + std::to_string(level) + ", seed " + std::to_string(seed)
                                         + ", figure " + std::to_string(figure);
                const double ab = m.captured(1).toInt(), af = m.captured(2).toInt();
                EXPECT_FALSE(givens.contains(m.captured(0).left(m.captured(0).indexOf(u'α')))) << what << ": " << m.captured(0).toStdString();
                givens << m.captured(0).left(m.captured(0).indexOf(u'α'));
                (int(ab) % 2 ? odd : even)++;
                const QStringList block = keyOf(sheet.key, figure, edition);
                ASSERT_FALSE(block.isEmpty()) << what;
                EXPECT_TRUE(sheet.key.contains(QStringLiteral("%1 %2: %3").arg(edition.figure).arg(figure).arg(m.captured(0))))
                    << what;
                const Worked w = worked(ab, af);
                if (level == 1) {
                    ASSERT_FALSE(m.captured(4).isEmpty()) << what << ": α is given";
                    expectRounded(printed(m.captured(4), edition), w.alpha, 1, what + " α given");
                    expectRounded(valueOf(block, "β", "°", edition), 90 - printed(m.captured(4), edition), 1, what + " β");
                    EXPECT_TRUE(block.first().startsWith("γ = 90°")) << what;
                } else if (level == 2) {
                    expectRounded(valueOf(block, "AC", "mm", edition), w.ac, 1, what + " AC");
                    expectRounded(valueOf(block, "BC", "mm", edition), w.bc, 1, what + " BC");
                    expectRounded(valueOf(block, "α", "°", edition), w.alpha, 1, what + " α");
                    expectRounded(valueOf(block, "β", "°", edition), w.beta, 1, what + " β");
                    EXPECT_TRUE(block.contains("γ = 90°")) << what;
                    if (figure == 1 || figure == 3) {
                        EXPECT_EQ(w.ac, std::round(w.ac)) << what << ": whole legs";
                        EXPECT_EQ(w.bc, std::round(w.bc)) << what << ": whole legs";
                    }
                } else {
                    expectRounded(valueOf(block, "AC", "mm", edition), w.ac, 1, what + " AC");
                    expectRounded(valueOf(block, "BC", "mm", edition), w.bc, 1, what + " BC");
                    expectRounded(valueOf(block, edition.triangle, "cm²", edition), w.triangle, 2, what + " triangle");
                    expectRounded(valueOf(block, edition.luneAC, "cm²", edition), w.luneAC, 2, what + " lune AC");
                    const double luneAC = valueOf(block, edition.luneAC, "cm²", edition);
                    const double luneBC = valueOf(block, edition.luneBC, "cm²", edition);
                    expectRounded(luneBC, w.luneBC, 2, what + " lune BC");
                    // The key agrees with itself as printed: the parts add up to
                    // the sum, which says so where it parts from the triangle's.
                    const double sum = valueOf(block, edition.sum, "cm²", edition);
                    EXPECT_NEAR(sum, luneAC + luneBC, 1e-9) << what << ": the sum of the parts as printed";
                    EXPECT_NEAR(sum, w.triangle, 0.01 + 1e-9) << what << ": the sum of two rounded parts";
                    const bool apart = std::abs(sum - valueOf(block, edition.triangle, "cm²", edition)) > 1e-9;
                    EXPECT_EQ(block.join(u' ').contains(edition.roundingApart), apart) << what;
                }
            }
            EXPECT_EQ(figure, 6) << "level " << level << ", seed " << seed;
        }
    }
}

TEST(Worksheet, TheKeyFollowsFromThePrintedData)
{
    int odd = 0, even = 0;
    expectKeyFollowsFromData(German, 8, odd, even);
    EXPECT_GT(odd, 10);
    EXPECT_GT(even, 10);
}

// The English sheet, with its decimal points, is checked the same way.
TEST(Worksheet, TheEnglishKeyFollowsFromItsPrintedData)
{
    int odd = 0, even = 0;
    expectKeyFollowsFromData(English, 3, odd, even);
    EXPECT_GT(odd + even, 50);
}

// Tasks for the grade: Thales alone at level 1, the legs and angles at 2,
// the lunes at 3; each figure says it is drawn to scale.
TEST(Worksheet, EachLevelAsksForItsOwnGrade)
{
    QTemporaryDir folder;
    const struct
    {
        int level;
        const char *asks;
        const char *not_;
    } cases[] = {
        {1, "Begründe deine Antwort mit dem Satz des Thales", "Kathete"},
        {2, "Berechne die Kathete AC mit dem Kathetensatz", "Möndchen über"},
        {3, "Flächeninhalte der Möndchen über AC und über BC", "Satz des Thales."},
    };
    for (const auto &c : cases) {
        const QString pdf = folder.filePath(QStringLiteral("%1.pdf").arg(c.level));
        ASSERT_EQ(zedazud({"--worksheet", pdf, "--count", "3", "--level", QString::number(c.level)}).status, 0);
        const SheetText sheet = sheetText(pdf);
        // A task beside its figure may break over lines.
        EXPECT_EQ(sheet.tasks.simplified().count(QString::fromUtf8(c.asks)), 3) << c.level;
        EXPECT_FALSE(sheet.tasks.contains(QString::fromUtf8(c.not_))) << c.level;
        EXPECT_EQ(sheet.tasks.count(QStringLiteral("(Maßstab 1:1)")), 3) << c.level;
        EXPECT_TRUE(sheet.tasks.contains(QStringLiteral("Maßstab 1:1: Die Figuren sind in wahrer Größe gezeichnet")));
    }
}

// Text copied from a sheet comes as plain letters: no ligature in its text
// ("Öffne", "Figur"), in either language, with the tasks and the key.
TEST(Worksheet, ItsTextCopiesAsPlainLetters)
{
    QTemporaryDir folder;
    for (const Edition *edition : {&German, &English}) {
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        ASSERT_EQ(zedazud(edition->lang + QStringList{"--worksheet", pdf, "--level", "3", "--tasks"}).status, 0);
        const QString text = pdfText(pdf);
        EXPECT_GT(text.size(), 500);
        for (const char16_t ligature : {u'\uFB00', u'\uFB01', u'\uFB02', u'\uFB03', u'\uFB04'})
            EXPECT_FALSE(text.contains(QChar(ligature))) << edition->lang.join(' ').toStdString();
        EXPECT_TRUE(text.contains(edition == &German ? QStringLiteral("Öffne") : QStringLiteral("figure")));
    }
}

// With --tasks a sheet carries the window's eight tasks of its grade for the
// computer, their numbers from its first figure, and their key; without,
// none. The key's numbers are worked out here from the first figure's data.
TEST(Worksheet, TheComputerTasksTakeTheFirstFiguresNumbersAndHaveTheirKey)
{
    QTemporaryDir folder;
    // The first data line of the sheet is the first figure's.
    const QRegularExpression data(QStringLiteral("AB = (\\d+) mm, AF = (\\d+) mm"));
    const QString computer = QStringLiteral("Aufgaben am Computer");
    for (int level = 1; level <= 3; ++level) {
        const QString pdf = folder.filePath(QStringLiteral("%1.pdf").arg(level));
        const QStringList arguments{"--worksheet", pdf, "--count", "2", "--seed", "7", "--level", QString::number(level)};
        ASSERT_EQ(zedazud(arguments).status, 0);
        EXPECT_FALSE(pdfText(pdf).contains(computer)) << level;
        ASSERT_EQ(zedazud(arguments + QStringList{"--tasks"}).status, 0);
        const SheetText sheet = sheetText(pdf);
        const QRegularExpressionMatch first = data.match(sheet.tasks);
        ASSERT_TRUE(first.hasMatch()) << sheet.tasks.left(400).toStdString();
        const int ab = first.captured(1).toInt(), af = first.captured(2).toInt();
        const QString tasks = sheet.tasks.mid(sheet.tasks.indexOf(computer));
        EXPECT_TRUE(tasks.contains(QStringLiteral("Klasse %1").arg(QStringList{"7–8", "8–9", "9–10"}[level - 1])));
        EXPECT_TRUE(tasks.simplified().contains(QStringLiteral("AB = %1 mm, AF = %2 mm.").arg(ab).arg(af)));
        for (int task = 1; task <= 8; ++task)
            EXPECT_TRUE(tasks.contains(QStringLiteral("\n%1. ").arg(task))) << level << " " << task;
        const QString key = sheet.key.mid(sheet.key.indexOf(computer));
        ASSERT_TRUE(key.contains(QStringLiteral("\n8. "))) << level;
        const Worked w = worked(ab, af);
        const QRegularExpression number(QStringLiteral("= (\\d+(?:,\\d+)?) (?:mm|cm²)"));
        const auto keyed = [&](int task) {
            const qsizetype at = key.indexOf(QStringLiteral("\n%1. ").arg(task));
            return printed(number.match(key.mid(at, key.indexOf(u'\n', at + 1) - at)).captured(1));
        };
        if (level == 2) {
            EXPECT_TRUE(tasks.contains(QStringLiteral("AF = %1 mm und FB = %2 mm").arg(af).arg(ab - af)));
            expectRounded(keyed(3), std::sqrt(double(af) * (ab - af)), 1, "the height CF");
            expectRounded(keyed(5), ab, 1, "the hypotenuse from the legs");
        } else if (level == 3) {
            // The triangle as the figures' key gives it, which a pupil also
            // reaches from the legs as printed, to a tenth of a millimetre.
            const double ac = std::round(w.ac * 10) / 10, bc = std::round(w.bc * 10) / 10;
            expectRounded(keyed(1), w.triangle, 2, "the triangle");
            EXPECT_LE(keyed(1), (ac + 0.05) * (bc + 0.05) / 200 + 0.005) << "within what the printed legs allow";
            EXPECT_GE(keyed(1), (ac - 0.05) * (bc - 0.05) / 200 - 0.005) << "within what the printed legs allow";
            expectRounded(keyed(5), w.luneBC, 2, "the lune over BC");
        }
    }
}

// With --proofs a sheet carries both proofs as gap texts under its first
// figure, and their key with the gaps filled: the numbers worked out here
// from the first figure's printed data, each with the decimals of its kind
// as the sheet's key writes them.
TEST(Worksheet, TheProofsAreGapTextsWhoseKeyTheFirstFigureFills)
{
    QTemporaryDir folder;
    const QRegularExpression data(QStringLiteral("AB = (\\d+) mm, AF = (\\d+) mm"));
    // As the key writes them: every decimal of its kind.
    const auto number = [](double value, int decimals) {
        return QString::number(value, 'f', decimals).replace(u'.', u',');
    };
    for (const int seed : {7, 4711, 123456}) {
        const QString pdf = folder.filePath(QStringLiteral("%1.pdf").arg(seed));
        const QStringList arguments{"--worksheet", pdf, "--count", "2", "--seed", QString::number(seed), "--level", "3"};
        ASSERT_EQ(zedazud(arguments).status, 0);
        EXPECT_FALSE(pdfText(pdf).contains(QStringLiteral("Beweis: "))) << "none without --proofs";
        ASSERT_EQ(zedazud(arguments + QStringList{"--proofs"}).status, 0);
        const SheetText sheet = sheetText(pdf);
        const QRegularExpressionMatch first = data.match(sheet.tasks);
        ASSERT_TRUE(first.hasMatch());
        const double ab = first.captured(1).toDouble(), af = first.captured(2).toDouble();
        const QString gaps = sheet.tasks.mid(sheet.tasks.indexOf(QStringLiteral("Beweis: Satz des Thales"))).simplified();
        const QString key = sheet.key.mid(sheet.key.indexOf(QStringLiteral("Beweis: Satz des Thales"))).simplified();
        ASSERT_TRUE(gaps.contains(QStringLiteral("Beweis: Möndchen des Hippokrates"))) << seed;
        ASSERT_TRUE(key.contains(QStringLiteral("Beweis: Möndchen des Hippokrates"))) << seed;
        // A gap for every number of the nine steps, and the key fills them all.
        EXPECT_EQ(gaps.count(QStringLiteral("__________")), 1 + 2 + 2 + 1 + 2 + 2 + 2 + 3 + 5) << seed;
        EXPECT_TRUE(gaps.contains(QStringLiteral("MA = MB = MC = __________."))) << gaps.left(600).toStdString();
        EXPECT_FALSE(key.contains(QStringLiteral("__"))) << "the key fills every gap";
        const Worked w = worked(ab, af);

        const double ac = w.ac / 10, bc = w.bc / 10; // in centimetres, as the half discs are reckoned
        const struct
        {
            const char *what;
            QString text;
        } filled[] = {
            {"the radii", QStringLiteral("MA = MB = MC = %1 mm.").arg(number(ab / 2, 1))},
            {"the base angles", QStringLiteral("ACM je %1°").arg(number(w.alpha, 1))},
            {"the other pair", QStringLiteral("BCM je %1°").arg(number(w.beta, 1))},
            {"the half disc over AC", QStringLiteral("AC² / 8 = %1 cm²").arg(number(std::numbers::pi * ac * ac / 8, 2))},
            {"the half disc over BC", QStringLiteral("BC² / 8 = %1 cm²").arg(number(std::numbers::pi * bc * bc / 8, 2))},
            {"the Thales half disc", QStringLiteral("AB² / 8 = %1 cm²").arg(number(std::numbers::pi * ab * ab / 800, 2))},
            {"the lunes add up to the triangle",
             QStringLiteral("%1 cm² + %2 cm² = ").arg(number(w.luneAC, 2), number(w.luneBC, 2))},
        };
        // The figure above the gaps, drawn with the base angles' marks, gives
        // none of their numbers away.
        EXPECT_FALSE(gaps.contains(number(w.alpha, 1) + QStringLiteral("°"))) << seed;
        EXPECT_FALSE(gaps.contains(number(w.beta, 1) + QStringLiteral("°"))) << seed;
        for (const auto &f : filled)
            EXPECT_TRUE(key.contains(f.text)) << seed << ": " << f.what << ": " << f.text.toStdString() << "\n"
                                              << key.left(1600).toStdString();
    }
}

// No page of a sheet holds only a line or two: a figure's exercise and a
// figure's answers each stay together.
TEST(Worksheet, NoPageHoldsOnlyALineOrTwo)
{
    QTemporaryDir folder;
    for (int level = 1; level <= 3; ++level) {
        for (const int count : {1, 5, 7}) {
            const QString pdf = folder.filePath(QStringLiteral("%1-%2.pdf").arg(level).arg(count));
            ASSERT_EQ(zedazud({"--worksheet", pdf, "--count", QString::number(count), "--seed", "11", "--level",
                               QString::number(level)})
                          .status,
                      0);
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {pdf});
            info.waitForFinished();
            const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                  .match(QString::fromUtf8(info.readAllStandardOutput()))
                                  .captured(1)
                                  .toInt();
            ASSERT_GE(pages, 2);
            for (int page = 1; page <= pages; ++page) {
                QProcess text;
                text.start(QStringLiteral("pdftotext"),
                           {"-f", QString::number(page), "-l", QString::number(page), pdf, QStringLiteral("-")});
                text.waitForFinished();
                const qsizetype lines =
                    QString::fromUtf8(text.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size();
                EXPECT_GE(lines, 4) << "level " << level << ", " << count << " figures, page " << page;
            }
        }
    }
}

// The pages of a sheet fill up: 24 figures at level 1 took 14 pages at
// two a page; as many now share a page as fit with room to work.
TEST(Worksheet, APageHoldsAsManyFiguresAsFit)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("many.pdf"));
    ASSERT_EQ(zedazud({"--worksheet", pdf, "--count", "24", "--seed", "123456", "--level", "1"}).status, 0);
    int taskPages = 0;
    for (int page = 1; page <= pageCount(pdf); ++page)
        taskPages += pageText(pdf, page).contains(QStringLiteral("(Maßstab 1:1)"));
    EXPECT_LE(taskPages, 10);
}

QImage renderedPage(const QString &pdf, int page, int dpi);

// A text beside or under a figure stays off it: no coloured pixel of the
// figure (a mark, a lune, a dot) within a word's box, and no two words on
// top of each other. The figure's own letters are the figure's.
TEST(Worksheet, TheTextsStayClearOfTheFigures)
{
    static const QStringList figureLetters = {"A", "B", "C", "F", "M", "α", "β", "γ"};
    QTemporaryDir folder;
    for (int level = 1; level <= 3; ++level) {
        for (const int seed : {1, 4711, 123456}) {
            const QString pdf = folder.filePath(QStringLiteral("%1-%2.pdf").arg(level).arg(seed));
            ASSERT_EQ(zedazud({"--worksheet", pdf, "--count", "7", "--seed", QString::number(seed), "--level",
                               QString::number(level)})
                          .status,
                      0);
            for (int page = 1; pageText(pdf, page).contains(QStringLiteral("(Maßstab 1:1)")); ++page) {
                const QImage image = renderedPage(pdf, page, 72); // a pixel a point
                const std::vector<Word> words = pageWords(pdf, page);
                const std::string where = QStringLiteral("level %1, seed %2, page %3").arg(level).arg(seed).arg(page).toStdString();
                for (std::size_t i = 0; i < words.size(); ++i) {
                    if (figureLetters.contains(words[i].text))
                        continue;
                    const QRect box = words[i].box.toAlignedRect().adjusted(1, 1, -1, -1);
                    int coloured = 0;
                    for (int y = box.top(); y <= box.bottom(); ++y) {
                        for (int x = box.left(); x <= box.right(); ++x) {
                            const QRgb p = image.pixel(x, y);
                            coloured += std::max({qRed(p), qGreen(p), qBlue(p)})
                                            - std::min({qRed(p), qGreen(p), qBlue(p)})
                                        > 24;
                        }
                    }
                    EXPECT_EQ(coloured, 0) << words[i].text.toStdString() << ", " << where;
                    for (std::size_t j = i + 1; j < words.size(); ++j) {
                        EXPECT_FALSE(words[i].box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(words[j].box))
                            << words[i].text.toStdString() << " / " << words[j].text.toStdString() << ", " << where;
                    }
                }
            }
        }
    }
}

QImage renderedPage(const QString &pdf, int page, int dpi)
{
    const QString stem = pdf + QStringLiteral(".page");
    QProcess::execute(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-png", "-singlefile", "-f",
                                                   QString::number(page), "-l", QString::number(page), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// At 1:1, AB on paper is as long as the data says: the centres of the red
// dots at A and B, measured on the printed page at 10 pixels a millimetre.
TEST(Worksheet, TheFiguresAreDrawnToScale)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("scale.pdf"));
    ASSERT_EQ(zedazud({"--worksheet", pdf, "--count", "1", "--seed", "3", "--level", "1"}).status, 0);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("AB = (\\d+) mm")).match(sheetText(pdf).tasks);
    ASSERT_TRUE(m.hasMatch());
    const std::vector<double> dots = redDots(renderedPage(pdf, 1, 254)); // A, F and B
    ASSERT_GE(dots.size(), 2u);
    const double a = dots.front(), b = dots.back();
    EXPECT_NEAR((b - a) / 10, m.captured(1).toInt(), 0.5) << "AB on paper in mm";
}

// --mono: not a coloured pixel on any page, and the lunes still show (grey).
TEST(Worksheet, MonoHasNoColourAndKeepsTheLunesGrey)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("mono.pdf"));
    ASSERT_EQ(zedazud({"--worksheet", pdf, "--count", "2", "--seed", "9", "--level", "3", "--mono"}).status, 0);
    const QImage page = renderedPage(pdf, 1, 60);
    int coloured = 0, grey = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            const int spread = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            coloured += spread > 12;
            grey += spread <= 12 && qRed(p) > 150 && qRed(p) < 245;
        }
    }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(grey, 2000) << "the filled lunes as grey";
}

TEST(Worksheet, TheSameSeedGivesTheSameSheetAndANewOneIsNamed)
{
    QTemporaryDir folder;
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
    const QRegularExpressionMatch seed = QRegularExpression(QStringLiteral("Startwert: (\\d+)")).match(fresh.second);
    ASSERT_TRUE(seed.hasMatch()) << fresh.second.toStdString();
    EXPECT_EQ(sheet(QStringLiteral("e.pdf"), {"--seed", seed.captured(1), "--count", "3"}).first, fresh.first);

    // Every page renders.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                             folder.filePath(QStringLiteral("a.pdf")), folder.filePath(QStringLiteral("p"))});
    render.waitForFinished(60000);
    EXPECT_EQ(render.exitCode(), 0);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("p-*.png")}).size(),
              pageCount(folder.filePath(QStringLiteral("a.pdf"))));
}

TEST(Worksheet, BadInputIsRefusedAndWritesNothing)
{
    const std::pair<const char *, QStringList> cases[] = {
        {"no figures", {"--worksheet", "OUT.pdf", "--count", "0"}},
        {"too many", {"--worksheet", "OUT.pdf", "--count", "25"}},
        {"seed not a number", {"--worksheet", "OUT.pdf", "--seed", "sieben"}},
        {"not a pdf", {"--worksheet", "OUT.png"}},
        {"with points", {"--worksheet", "OUT.pdf", "--points", "100,400,200"}},
        {"count without a worksheet", {"--render", "OUT.png", "--count", "3"}},
        {"level 0", {"--worksheet", "OUT.pdf", "--level", "0"}},
        {"level 4", {"--worksheet", "OUT.pdf", "--level", "4"}},
        {"mono without a worksheet", {"--render", "OUT.png", "--mono"}},
        {"tasks without a worksheet", {"--render", "OUT.png", "--tasks"}},
        {"proofs without a worksheet", {"--render", "OUT.png", "--proofs"}},
        {"boxes for a worksheet: its grade decides", {"--worksheet", "OUT.pdf", "--show", "1,2,3"}},
    };
    for (const auto &[why, arguments] : cases)
        expectRefused(why, arguments);
}

} // namespace
