#include "app/commandoptions.h"

#include "model/options.h"

QString numberedCaptions()
{
    QStringList names;
    for (int i = 0; i < TickBoxCount; ++i)
        names << QStringLiteral("%1 %2").arg(i + 1).arg(QCoreApplication::translate("Options", TickCaptions[i]));
    return names.join(QLatin1String(", "));
}

CommandParser::CommandParser()
{
    parser.setApplicationDescription(
        CommandLine::tr("Satz des Thales und Möndchen des Hippokrates\n\n"
                        "Ohne Optionen, oder nur mit --scale, öffnet sich das Fenster der Unterrichtsstunde, "
                        "mit einer FIGUR (.zedazud) darin, wo eine angegeben ist. Mit "
                        "--render wird das Bild, mit --animate ein Umlauf der Simulation, mit --worksheet ein "
                        "Arbeitsblatt in eine Datei geschrieben, und kein Fenster öffnet sich."));
    parser.addOption(help);
    version = parser.addVersionOption();
    const Options &o = options;
    parser.addOptions({o.scale, o.lang, o.palette, o.render, o.animate, o.worksheet, o.size, o.points, o.apex, o.show, o.figure,
                       o.readouts, o.step, o.delay, o.count, o.seed, o.level, o.mono, o.tasks, o.crop});
    parser.addPositionalArgument(CommandLine::tr("FIGUR"),
                                 CommandLine::tr("Fenster: öffnet die Figur aus der Datei FIGUR (.zedazud)."),
                                 CommandLine::tr("[FIGUR]"));
}

QString commandLineHelp()
{
    return CommandParser().parser.helpText();
}
