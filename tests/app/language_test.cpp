// The lesson in English: the command line speaks the language asked for or
// the desktop's, with English words and decimal points in the result lines.
#include "program_run.h"

#include "app/commandline.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// The program run with the desktop's language variables set so.
ProgramRun zedazudIn(const QStringList &environment, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The variables of the machine running the tests are taken out first. A leftover LC_ALL would
    // outrank the LANG a case sets and decide the language in its place.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        variables.remove(QString::fromLatin1(name));
    // Split at the first equals sign only: "LANGUAGE=fr:de" sets LANGUAGE to "fr:de", and a value
    // may itself hold further equals signs.
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    // Must come before start(), since the process takes its environment when it is started.
    process.setProcessEnvironment(variables);
    process.start(QStringLiteral(ZEDAZUD_BINARY), arguments);
    // EXPECT and not ASSERT, as a fatal check can't stand in a function that returns a value.
    // After a timeout the test is marked failed and the lines below still run.
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(English, TheWorkedExampleHasItsWordsAndDecimalPoints)
{
    QTemporaryDir folder;
    // The boxes' English and German names are both taken under --lang en and must give the same
    // lines.
    for (const char *boxes : {"lunes,results", "Möndchen,Ergebnisse"}) {
        const ProgramRun run = zedazud({"--lang", "en", "--render", folder.filePath("x.png"), "--points",
                                        "100,400,196", "--show", boxes, "--readouts"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // Two pixels are a millimetre: AB = (400 - 100) / 2 = 150. With F at 196, AF is 96 pixels,
        // so AC = √(96 · 300) / 2 = 84.9 and BC = √(204 · 300) / 2 = 123.7. The two lunes, 31.79
        // and 20.69, add up to the triangle's 52.48.
        EXPECT_EQ(run.out, "10\tHypotenuse AB = 150\n"
                           "26\tLeg AC = 84.9\n"
                           "42\tLeg BC = 123.7\n"
                           "58\tAngle α = 55.6°\n"
                           "74\tAngle β = 34.4°\n"
                           "555\tArea of the triangle = area of the lunes = 52.48 cm²\n"
                           "571\tArea of the lune on BC = 31.79 cm²\n"
                           "587\tArea of the lune on AC = 20.69 cm²\n")
            << boxes;
    }
    // The German edition takes the English names too.
    const ProgramRun german = zedazud({"--render", folder.filePath("x.png"), "--points", "100,400,196", "--show",
                                       "lunes,results", "--readouts"});
    EXPECT_TRUE(german.out.contains("555\tFlächeninhalt Dreieck = Flächeninhalt Möndchen = 52,48 cm²\n"))
        << german.out.toStdString() << german.err.toStdString();
}

// The first of the desktop's languages the lesson speaks; English for
// another; German where none is named; --lang over all of them.
TEST(English, TheDesktopsLanguageOrLangChooses)
{
    // Points without a file to write end the program at once with status 2 and a message that
    // exists in both languages, so the message tells which one was chosen.
    const QStringList nothing{"--points", "100,400,196"};
    const QString english = "zedazud: Nothing to write: give --render FILE, --animate FILE or --worksheet FILE.\n"
                            "See zedazud --help.\n";
    const QString german = "zedazud: Es fehlt, was geschrieben werden soll: --render DATEI, --animate DATEI oder "
                           "--worksheet DATEI.\nMehr dazu: zedazud --help\n";
    // With LANG=fr_FR.UTF-8 alone the answer is English; adding LANGUAGE=fr:de passes over French
    // and finds German. LANG=C counts as naming no language.
    const struct
    {
        QStringList environment;
        // Put before the other arguments, as two words or as one with an equals sign; empty leaves
        // the choice to the environment.
        QStringList lang;
        QString said;
    } cases[] = {
        {{"LANG=C"}, {}, german},
        {{"LANG=en_GB.UTF-8"}, {}, english},
        {{"LANG=fr_FR.UTF-8"}, {}, english},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=fr:de"}, {}, german},
        {{"LC_ALL=de_AT.UTF-8", "LANG=en_US.UTF-8"}, {}, german},
        {{"LANG=de_DE.UTF-8"}, {"--lang", "en"}, english},
        {{"LANG=en_GB.UTF-8"}, {"--lang=de"}, german},
    };
    for (const auto &c : cases) {
        const ProgramRun run = zedazudIn(c.environment, c.lang + nothing);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.said) << c.environment.join(u' ').toStdString();
    }
    const ProgramRun help = zedazud({"--lang", "en", "--help"});
    EXPECT_TRUE(help.out.contains("--lang <de|en>")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("File: draws the picture into FILE")) << help.out.toStdString();
}

TEST(English, LangIsTheWindowsOptionTooAndTakesDeOrEnOnly)
{
    // Parsed inside the test, as running the program with these arguments would open its window.
    EXPECT_TRUE(std::holds_alternative<WindowStart>(readCommand(QStringList{"zedazud", "--lang", "en"})));
    EXPECT_TRUE(std::holds_alternative<WindowStart>(readCommand(QStringList{"zedazud", "--scale", "2", "--lang", "de"})));
    expectRefused("no such language", {"--lang", "fr", "--render", "OUT"});
    // The same --scale 2 is accepted above, where no file is asked for.
    expectRefused("the window's scale with a file", {"--lang", "en", "--scale", "2", "--render", "OUT"});
    const ProgramRun refused = zedazud({"--lang", "xx"});
    // expectRefused looks only at the status and the start of the message; here the whole sentence
    // is compared.
    EXPECT_EQ(refused.err, "zedazud: Falsche Angabe --lang xx: erwartet wird de oder en.\nMehr dazu: zedazud --help\n");
}

} // namespace
