// The command line's options against what the manual pages say of them,
// and the one rule each kind of value is read by. Reading opens no file.
#include "app/commandline.h"
#include "app/commandoptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace {

// The options a manual page lists, each with whether it takes a value
// (.BI --count " N") or is a switch (.B --crop).
std::map<QString, bool> manualOptions(const char *path)
{
    QFile file(QStringLiteral(ZEDAZUD_SOURCE_DIR "/") + QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QString page = QString::fromUtf8(file.readAll());
    const QString section = page.section(QRegularExpression(QStringLiteral("\\n\\.SH OPTION(EN|S)\\n")), 1)
                                .section(QStringLiteral("\n.SH "), 0, 0);
    std::map<QString, bool> options;
    const QRegularExpression entry(QStringLiteral("\\n\\.TP\\n\\.(BI?) \\\\-\\\\-([a-z]+)"));
    for (const QRegularExpressionMatch &match : entry.globalMatch(u'\n' + section))
        options[match.captured(2)] = match.captured(1) == QLatin1String("BI");
    return options;
}

TEST(CommandOptions, TheManualPagesListTheOptionsTheProgramTakes)
{
    std::map<QString, bool> declared;
    for (const OptionRow &row : OptionRows)
        declared[QLatin1String(row.name)] = row.value != Value::None;
    for (const char *page : {"data/zedazud.1", "data/zedazud.de.1"}) {
        const std::map<QString, bool> listed = manualOptions(page);
        EXPECT_EQ(listed.size(), 21u) << page;
        EXPECT_EQ(listed, declared) << page;
    }
}

// A value each option takes well, the program's own name first.
QStringList withTwice(const QString &name)
{
    static const std::map<QString, QString> values{
        {"scale", "2"},      {"lang", "de"},      {"palette", "safe"}, {"render", "x.png"}, {"animate", "x.gif"},
        {"worksheet", "x.pdf"}, {"size", "100x100"}, {"points", "100,400,200"}, {"apex", "200,300"},
        {"show", "1"},       {"figure", "f.zedazud"}, {"step", "2"},   {"delay", "50"},     {"count", "2"},
        {"seed", "1"},       {"level", "1"},
    };
    QStringList option{"--" + name};
    if (values.count(name))
        option << values.at(name);
    return QStringList{"zedazud"} + option + option;
}

TEST(CommandOptions, EveryOptionGivenTwiceIsRefused)
{
    for (const auto &[name, takesValue] : manualOptions("data/zedazud.1")) {
        const Command command = readCommand(withTwice(name));
        const Refusal *refusal = std::get_if<Refusal>(&command);
        ASSERT_NE(refusal, nullptr) << name.toStdString();
        EXPECT_EQ(refusal->message(), "--" + name + " ist mehrmals angegeben; bitte nur einmal.") << name.toStdString();
    }
}

struct Reading
{
    QStringList arguments;
    bool taken;
};

// A whole number with spaces around it or a sign, and a name in any letter
// case, for every option that takes one; what is not such a value is
// refused by each.
TEST(CommandOptions, EachKindOfValueIsReadByOneRule)
{
    const QStringList animation{"--animate", "x.gif"}, sheet{"--worksheet", "x.pdf"}, picture{"--render", "x.png"};
    const Reading cases[] = {
        {animation + QStringList{"--step", " 5"}, true},     {animation + QStringList{"--step", "+5"}, true},
        {animation + QStringList{"--delay", " 50"}, true},   {animation + QStringList{"--delay", "+50"}, true},
        {sheet + QStringList{"--count", " 5"}, true},        {sheet + QStringList{"--count", "+5"}, true},
        {sheet + QStringList{"--seed", " 5"}, true},         {sheet + QStringList{"--seed", "+5"}, true},
        {sheet + QStringList{"--level", " 3"}, true},        {sheet + QStringList{"--level", "+3"}, true},
        {animation + QStringList{"--step", "5px"}, false},   {animation + QStringList{"--delay", "5,0"}, false},
        {sheet + QStringList{"--count", "2.0"}, false},      {sheet + QStringList{"--seed", "-1"}, false},
        {sheet + QStringList{"--level", "zwei"}, false},     {picture + QStringList{"--palette", "SAFE"}, true},
        {picture + QStringList{"--palette", "Design"}, true}, {picture + QStringList{"--lang", "DE"}, true},
        {picture + QStringList{"--lang", "En"}, true},       {{"--scale", "FIT"}, true},
        {picture + QStringList{"--show", "NONE"}, true},     {picture + QStringList{"--palette", "sicher"}, false},
        {picture + QStringList{"--points", " 100, +400,200 "}, true}, {picture + QStringList{"--points", "100,400,2e2"}, false},
    };
    for (const Reading &c : cases) {
        const Command command = readCommand(QStringList{"zedazud"} + c.arguments);
        EXPECT_EQ(!std::holds_alternative<Refusal>(command), c.taken)
            << c.arguments.join(u' ').toStdString() << ": "
            << (std::holds_alternative<Refusal>(command) ? std::get<Refusal>(command).message().toStdString() : "");
    }
}

// The figure's file is opened where the job runs, once: reading the
// command line names it only. An empty name is the command line's fault.
TEST(CommandOptions, ReadingTheCommandLineOpensNoFile)
{
    const Command job = readCommand(QStringList{"zedazud", "--render", "x.png", "--figure", "/nowhere/gibt-es-nicht.zedazud"});
    ASSERT_TRUE(std::holds_alternative<CommandLineJob>(job));
    EXPECT_EQ(std::get<CommandLineJob>(job).request.figurePath, "/nowhere/gibt-es-nicht.zedazud");
    EXPECT_FALSE(std::get<CommandLineJob>(job).request.figure);

    const Command empty = readCommand(QStringList{"zedazud", "--render", "x.png", "--figure", ""});
    ASSERT_TRUE(std::holds_alternative<Refusal>(empty));
    EXPECT_EQ(std::get<Refusal>(empty).message(), "--figure nennt keine Datei.");
}

// An option that belongs to another job names the jobs it belongs to.
TEST(CommandOptions, AnOptionOfAnotherJobIsToldWhereItBelongs)
{
    const struct
    {
        QStringList arguments;
        const char *said;
    } cases[] = {
        {{"--animate", "x.gif", "--crop"}, "--crop gehört zu --render, nicht zu --animate."},
        {{"--render", "x.png", "--count", "3"}, "--count gehört zu --worksheet, nicht zu --render."},
        {{"--worksheet", "x.pdf", "--apex", "1,2"}, "--apex gehört zu --render und --animate, nicht zu --worksheet."},
        {{"--render", "x.png", "--crop=ja"}, "--crop nimmt keine Angabe."},
        // A value that holds a placeholder itself is told as it is.
        {{"--render", "100%2.jpg"}, "Dateiart von 100%2.jpg unbekannt: Ein Bild ist ein PNG (.png), SVG (.svg) oder "
                                    "PDF (.pdf)."},
        {{"--render", "x.png", "--size", "%1x%2"}, "Falsche Angabe --size %1x%2: erwartet wird BxH, je von 1 bis 16384."},
    };
    for (const auto &c : cases) {
        const Command command = readCommand(QStringList{"zedazud"} + c.arguments);
        ASSERT_TRUE(std::holds_alternative<Refusal>(command)) << c.said;
        EXPECT_EQ(std::get<Refusal>(command).message(), QString::fromUtf8(c.said));
    }
}

} // namespace
