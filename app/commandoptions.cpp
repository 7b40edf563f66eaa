/*
 * Builds the parser and its help text from the table OptionRows, so that both follow the same
 * rows. Each row becomes one parser option, with a help line that says where the option applies.
 * The texts are translated while a CommandParser is constructed, so commandLineHelp builds a fresh
 * one in the language then installed.
 */
#include "app/commandoptions.h"

#include "model/options.h"

#include <utility>

QString numberedCaptions()
{
    QStringList names;
    // Counts from 1, as parseShow reads the numbers.
    for (int i = 0; i < TickBoxCount; ++i)
        names << QStringLiteral("%1 %2").arg(i + 1).arg(QCoreApplication::translate("Options", figurePart(i).caption));
    return names.join(QLatin1String(", "));
}

QString optionHelp(const OptionRow &row)
{
    QString text = CommandLine::tr(row.help);
    if (row.helpValue)
        text = text.arg(row.helpValue());
    // Tested from narrow to wide: the window alone, the window among others, a single job, and
    // last a mixture of jobs, which gets the plain "Datei".
    if (row.use == Use::Window)
        return CommandLine::tr("Fenster: %1").arg(text);
    if (row.use & Use::Window)
        return CommandLine::tr("Fenster und Datei: %1").arg(text);
    for (const Opt job : {Opt::render, Opt::animate, Opt::worksheet}) {
        // An option that starts a job is passed over, or --render would be described as going with
        // --render. Both values go in at once, so a "%1" in the text would stay untouched.
        if (!row.startsJob && row.use == optionRow(job).use)
            return CommandLine::tr("Datei, mit --%1: %2").arg(QLatin1String(optionRow(job).name), text);
    }
    return CommandLine::tr("Datei: %1").arg(text);
}

namespace {

QCommandLineOption parserOption(const OptionRow &row)
{
    const QString name = QLatin1String(row.name);
    // Without a value name the parser treats the option as a switch and fails on "--name=value",
    // which parseError then explains.
    if (row.value == Value::None)
        return QCommandLineOption(name, optionHelp(row));
    const QString value = row.valueTranslated ? CommandLine::tr(row.valueName) : QString::fromUtf8(row.valueName);
    return QCommandLineOption(name, optionHelp(row), value);
}

// QCommandLineOption has no default constructor, so the array cannot be made first and filled
// later; the index sequence writes out one element for each row, in the table's order.
template<std::size_t... I>
std::array<QCommandLineOption, OptCount> parserOptions(std::index_sequence<I...>)
{
    return {parserOption(OptionRows[I])...};
}

} // namespace

CommandParser::CommandParser()
    : options(parserOptions(std::make_index_sequence<OptCount>()))
{
    parser.setApplicationDescription(
        CommandLine::tr("Satz des Thales und Möndchen des Hippokrates\n\n"
                        "Ohne Optionen, oder nur mit --scale, öffnet sich das Fenster der Unterrichtsstunde, "
                        "mit einer FIGUR (.zedazud) darin, wo eine angegeben ist. Mit "
                        "--render wird das Bild, mit --animate ein Umlauf der Simulation, mit --worksheet ein "
                        "Arbeitsblatt in eine Datei geschrieben, und kein Fenster öffnet sich."));
    parser.addOption(help);
    // Kept because readCommand and givenTwice ask for this option by the object itself.
    version = parser.addVersionOption();
    for (const QCommandLineOption &option : options)
        parser.addOption(option);
    parser.addPositionalArgument(CommandLine::tr("FIGUR"),
                                 CommandLine::tr("Fenster: öffnet die Figur aus der Datei FIGUR (.zedazud)."),
                                 CommandLine::tr("[FIGUR]"));
}

QString commandLineHelp()
{
    return CommandParser().parser.helpText();
}
