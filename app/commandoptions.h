#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

// The command line's words, translated in the context "CommandLine".
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// "1 Inkreis, 2 Außenkreise, …" for the help.
QString numberedCaptions();

// The options the command line takes, each with its help text.
struct Options
{
    QCommandLineOption render{QStringLiteral("render"),
                              CommandLine::tr("Datei: zeichnet das Bild in DATEI (.png, .svg oder .pdf) und öffnet kein "
                                             "Fenster; die Optionen darunter gehören dazu."),
                              CommandLine::tr("DATEI")};
    QCommandLineOption size{QStringLiteral("size"),
                            CommandLine::tr("Datei: die Zeichenfläche in Pixeln, je Seite bis 16384 (Vorgabe 826x661)."),
                            CommandLine::tr("BxH")};
    QCommandLineOption points{QStringLiteral("points"),
                              CommandLine::tr("Datei: die x-Koordinaten von A, B und F in Pixeln; XB - XA mindestens "
                                             "100."),
                              QStringLiteral("XA,XB,XF")};
    QCommandLineOption apex{QStringLiteral("apex"),
                            CommandLine::tr("Datei: setzt C frei auf den Punkt X,Y in Pixeln (wie --points; y "
                                           "nach unten), über der Strecke AB; die Ergebniszeilen nennen dann den "
                                           "Winkel γ bei C und ob C innerhalb, auf oder außerhalb des "
                                           "Thaleskreises liegt."),
                            QStringLiteral("X,Y")};
    QCommandLineOption show{QStringLiteral("show"),
                            CommandLine::tr("Datei: die angekreuzten Kästchen, durch Kommas getrennt, als Nummer "
                                           "oder Name, deutsch oder englisch, in beliebiger Schreibung, Umlaute "
                                           "auch als ae, oe, ue, ss: %1; oder „none“ (Vorgabe "
                                           "Innenwinkel,Ergebnisse).")
                                .arg(numberedCaptions()),
                            CommandLine::tr("LISTE")};
    QCommandLineOption figure{QStringLiteral("figure"),
                              CommandLine::tr("Datei: nimmt die Figur aus DATEI (.zedazud, mit Strg+S gespeichert) "
                                              "statt --points, --apex und --show."),
                              CommandLine::tr("DATEI")};
    QCommandLineOption crop{QStringLiteral("crop"),
                            CommandLine::tr("Datei, mit --render: schneidet das Bild auf die Figur mit ihren "
                                           "Beschriftungen zu, mit schmalem Rand.")};
    QCommandLineOption readouts{QStringLiteral("readouts"),
                                CommandLine::tr("Datei: gibt auch die Ergebniszeilen aus: Zeile, Tabulator, Text.")};
    QCommandLineOption animate{QStringLiteral("animate"),
                               CommandLine::tr("Datei: schreibt einen Umlauf der Simulation als endlos laufendes "
                                              "GIF in DATEI und öffnet kein Fenster; --size, --points, --apex und --show "
                                              "gehören auch dazu."),
                               CommandLine::tr("DATEI")};
    QCommandLineOption step{QStringLiteral("step"),
                            CommandLine::tr("Datei, mit --animate: wie weit F je Schritt geht, in Pixeln "
                                           "(Vorgabe 1)."),
                            CommandLine::tr("N")};
    QCommandLineOption delay{QStringLiteral("delay"),
                             CommandLine::tr("Datei, mit --animate: wie lange ein Bild steht, in Millisekunden "
                                            "(Vorgabe 50, mindestens 20)."),
                             CommandLine::tr("MS")};
    QCommandLineOption worksheet{QStringLiteral("worksheet"),
                                 CommandLine::tr("Datei: schreibt ein Arbeitsblatt (A4) in DATEI (.pdf): Figuren in "
                                                "wahrer Größe mit Aufgaben, dann die Lösungen; was die Figuren zeigen, "
                                                "bestimmt die Klassenstufe (--level)."),
                                 CommandLine::tr("DATEI")};
    QCommandLineOption count{QStringLiteral("count"),
                             CommandLine::tr("Datei, mit --worksheet: wie viele Figuren (1 bis 24, Vorgabe 4)."),
                             CommandLine::tr("N")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            CommandLine::tr("Datei, mit --worksheet: derselbe Startwert ergibt dieselben Figuren; "
                                           "ohne ihn neue, und der Startwert wird ausgegeben."),
                            CommandLine::tr("S")};
    QCommandLineOption level{QStringLiteral("level"),
                             CommandLine::tr("Datei, mit --worksheet: die Klassenstufe der Aufgaben: 1 Satz des "
                                            "Thales (Klasse 7–8), 2 Katheten und Winkel (8–9), 3 die Möndchen "
                                            "(9–10); Vorgabe 2."),
                             CommandLine::tr("1|2|3")};
    QCommandLineOption mono{QStringLiteral("mono"),
                            CommandLine::tr("Datei, mit --worksheet: schwarz-weiß für den Kopierer.")};
    QCommandLineOption tasks{QStringLiteral("tasks"),
                             CommandLine::tr("Datei, mit --worksheet: dazu die Aufgaben des Fensters für die "
                                             "Klassenstufe, zum Lösen am Computer, mit ihren Lösungen.")};
    QCommandLineOption scale{QStringLiteral("scale"),
                             CommandLine::tr("Fenster: vergrößert das ganze Fenster samt Schrift und Linien um "
                                            "FAKTOR (1 bis 4), etwa für einen Beamer; z. B. 1,5. Mit fit so "
                                            "groß, wie der Bildschirm erlaubt; ein zu großer FAKTOR wird "
                                            "darauf verkleinert."),
                             CommandLine::tr("FAKTOR")};
    QCommandLineOption palette{QStringLiteral("palette"),
                               CommandLine::tr("Fenster und Datei: die Farben der Figur, design (wie entworfen, "
                                               "Vorgabe) oder safe (auch bei Rot-Grün- oder Blau-Gelb-Sehschwäche "
                                               "unterscheidbar, die Winkel mit ihren Buchstaben)."),
                               QStringLiteral("design|safe")};
    QCommandLineOption lang{QStringLiteral("lang"),
                            CommandLine::tr("Fenster und Datei: die Sprache, de (Deutsch) oder en (Englisch); ohne "
                                            "sie die erste der Sprachen des Desktops, die zedazud spricht."),
                            QStringLiteral("de|en")};
};

// A parser that knows every option, our own --help (Qt's would also offer
// --help-all, which lists options of the window toolkit the command line
// does not take) and --version.
struct CommandParser
{
    CommandParser();

    QCommandLineParser parser;
    Options options;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, CommandLine::tr("Zeigt diese Hilfe.")};
    QCommandLineOption version{QStringLiteral("version")}; // Qt's, set by the parser
};

// The whole help, in the words of the language in use.
QString commandLineHelp();
