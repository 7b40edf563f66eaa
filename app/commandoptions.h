#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>

// The command line's words, translated in the context "CommandLine".
class CommandLine
{
    // Gives the class a static tr without making it a QObject. The class name is the lookup
    // context, so renaming it would lose existing translations.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// "1 Inkreis, 2 Außenkreise, …" for the help.
QString numberedCaptions();

// The command line's options, in the order of the help.
enum class Opt { scale, lang, palette, render, animate, worksheet, size, points, apex, show, figure, readouts, step,
                 delay, count, seed, level, mono, tasks, proofs, crop };
constexpr int OptCount = int(Opt::crop) + 1;

// What an option's value is, and so the one rule that reads it.
enum class Value {
    None,    // a switch
    File,    // a path, opened only when the job runs
    Whole,   // a whole number in a range
    Factor,  // a decimal number, point or comma
    Name,    // one of a few names, in any letter case
    Size,    // WxH
    Numbers, // whole numbers separated by commas
    List,    // the boxes' names or numbers, separated by commas
};

// Where an option belongs: the window, or the file one of the three jobs
// writes.
namespace Use {
enum : unsigned { Window = 1, Render = 2, Animate = 4, Worksheet = 8 };
constexpr unsigned Files = Render | Animate | Worksheet;
} // namespace Use

// An option of the command line: the one place it is declared. What the
// parser knows, the help, the check that each is given once and the check
// that it belongs to the job asked for all follow from its row.
struct OptionRow
{
    Opt id;
    const char *name;
    Value value;
    const char *valueName;  // the value's placeholder in the help
    bool valueTranslated;   // DATEI (translated) or XA,XB,XF (as it stands)
    unsigned use;           // Use:: flags
    bool startsJob;         // --render, --animate, --worksheet: names the file the job writes
    const char *help;       // without the "Datei: …" that use gives it
    QString (*helpValue)() = nullptr; // what stands for %1 in the help
    bool repeatable = false;
};

inline constexpr OptionRow OptionRows[OptCount] = {
    {Opt::scale, "scale", Value::Factor, QT_TRANSLATE_NOOP("CommandLine", "FAKTOR"), true, Use::Window, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "vergrößert das ganze Fenster samt Schrift und Linien um FAKTOR (1 bis 4), etwa für "
                    "einen Beamer; z. B. 1,5. Mit fit so groß, wie der Bildschirm erlaubt; ein zu großer "
                    "FAKTOR wird darauf verkleinert.")},
    {Opt::lang, "lang", Value::Name, "de|en", false, Use::Window | Use::Render | Use::Animate | Use::Worksheet, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "die Sprache, de (Deutsch) oder en (Englisch); ohne sie die erste der Sprachen des "
                    "Desktops, die zedazud spricht.")},
    {Opt::palette, "palette", Value::Name, "design|safe", false, Use::Window | Use::Render | Use::Animate | Use::Worksheet, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "die Farben der Figur, design (wie entworfen, Vorgabe) oder safe (auch bei Rot-Grün- "
                    "oder Blau-Gelb-Sehschwäche unterscheidbar, die Winkel mit ihren Buchstaben).")},
    {Opt::render, "render", Value::File, QT_TRANSLATE_NOOP("CommandLine", "DATEI"), true, Use::Render, true,
     QT_TRANSLATE_NOOP("CommandLine",
                    "zeichnet das Bild in DATEI (.png, .svg oder .pdf) und öffnet kein Fenster; die "
                    "Optionen darunter gehören dazu.")},
    {Opt::animate, "animate", Value::File, QT_TRANSLATE_NOOP("CommandLine", "DATEI"), true, Use::Animate, true,
     QT_TRANSLATE_NOOP("CommandLine",
                    "schreibt einen Umlauf der Simulation als endlos laufendes GIF in DATEI und öffnet "
                    "kein Fenster; --size, --points, --apex und --show gehören auch dazu.")},
    {Opt::worksheet, "worksheet", Value::File, QT_TRANSLATE_NOOP("CommandLine", "DATEI"), true, Use::Worksheet, true,
     QT_TRANSLATE_NOOP("CommandLine",
                    "schreibt ein Arbeitsblatt (A4) in DATEI (.pdf): Figuren in wahrer Größe mit Aufgaben, "
                    "dann die Lösungen; was die Figuren zeigen, bestimmt die Klassenstufe (--level).")},
    {Opt::size, "size", Value::Size, QT_TRANSLATE_NOOP("CommandLine", "BxH"), true, Use::Render | Use::Animate, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "die Zeichenfläche in Pixeln, je Seite bis 16384 (Vorgabe 826x661).")},
    {Opt::points, "points", Value::Numbers, "XA,XB,XF", false, Use::Render | Use::Animate, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "die x-Koordinaten von A, B und F in Pixeln; XB - XA mindestens 100.")},
    {Opt::apex, "apex", Value::Numbers, "X,Y", false, Use::Render | Use::Animate, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "setzt C frei auf den Punkt X,Y in Pixeln (wie --points; y nach unten), über der "
                    "Strecke AB; die Ergebniszeilen nennen dann den Winkel γ bei C und ob C innerhalb, auf "
                    "oder außerhalb des Thaleskreises liegt.")},
    {Opt::show, "show", Value::List, QT_TRANSLATE_NOOP("CommandLine", "LISTE"), true, Use::Render | Use::Animate, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "die angekreuzten Kästchen, durch Kommas getrennt, als Nummer oder Name, deutsch oder "
                    "englisch, in beliebiger Schreibung, Umlaute auch als ae, oe, ue, ss: %1; oder „none“ "
                    "(Vorgabe Innenwinkel,Ergebnisse)."), numberedCaptions},
    {Opt::figure, "figure", Value::File, QT_TRANSLATE_NOOP("CommandLine", "DATEI"), true, Use::Render | Use::Animate, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "nimmt die Figur aus DATEI (.zedazud, mit Strg+S gespeichert) statt --points, --apex "
                    "und --show.")},
    {Opt::readouts, "readouts", Value::None, nullptr, false, Use::Render, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "gibt auch die Ergebniszeilen aus: Zeile, Tabulator, Text.")},
    {Opt::step, "step", Value::Whole, QT_TRANSLATE_NOOP("CommandLine", "N"), true, Use::Animate, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "wie weit F je Schritt geht, in Pixeln (Vorgabe 1).")},
    {Opt::delay, "delay", Value::Whole, QT_TRANSLATE_NOOP("CommandLine", "MS"), true, Use::Animate, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "wie lange ein Bild steht, in Millisekunden (Vorgabe 50, mindestens 20).")},
    {Opt::count, "count", Value::Whole, QT_TRANSLATE_NOOP("CommandLine", "N"), true, Use::Worksheet, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "wie viele Figuren (1 bis 24, Vorgabe 4).")},
    {Opt::seed, "seed", Value::Whole, QT_TRANSLATE_NOOP("CommandLine", "S"), true, Use::Worksheet, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "derselbe Startwert ergibt dieselben Figuren; ohne ihn neue, und der Startwert wird "
                    "ausgegeben.")},
    {Opt::level, "level", Value::Whole, "1|2|3", false, Use::Worksheet, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "die Klassenstufe der Aufgaben: 1 Satz des Thales (Klasse 7–8), 2 Katheten und Winkel "
                    "(8–9), 3 die Möndchen (9–10); Vorgabe 2.")},
    {Opt::mono, "mono", Value::None, nullptr, false, Use::Worksheet, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "schwarz-weiß für den Kopierer.")},
    {Opt::tasks, "tasks", Value::None, nullptr, false, Use::Worksheet, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "dazu die Aufgaben des Fensters für die Klassenstufe, zum Lösen am Computer, mit ihren "
                    "Lösungen.")},
    {Opt::proofs, "proofs", Value::None, nullptr, false, Use::Worksheet, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "dazu die Beweise des Satzes des Thales und der Möndchen als Lückentext unter der ersten "
                    "Figur, mit ihren Lösungen.")},
    {Opt::crop, "crop", Value::None, nullptr, false, Use::Render, false,
     QT_TRANSLATE_NOOP("CommandLine",
                    "schneidet das Bild auf die Figur mit ihren Beschriftungen zu, mit schmalem Rand.")},
};

constexpr bool rowsInOptionOrder()
{
    for (int i = 0; i < OptCount; ++i) {
        if (OptionRows[i].id != Opt(i))
            return false;
    }
    return true;
}
static_assert(rowsInOptionOrder(), "a row's place is its option's value");

constexpr const OptionRow &optionRow(Opt id)
{
    return OptionRows[int(id)];
}

// The jobs the option belongs to, as the help names them before its text:
// "Fenster:", "Datei:", "Datei, mit --worksheet:" …
QString optionHelp(const OptionRow &row);

// A parser that knows every option, our own --help (Qt's would also offer
// --help-all, which lists options of the window toolkit the command line
// does not take) and --version.
struct CommandParser
{
    // Registers the options below with parser. They are ready by then, as member initialisers run
    // before the constructor's body.
    CommandParser();

    const QCommandLineOption &option(Opt id) const { return options[int(id)]; }
    bool isSet(Opt id) const { return parser.isSet(option(id)); }
    QString value(Opt id) const { return parser.value(option(id)); }

    QCommandLineParser parser;
    std::array<QCommandLineOption, OptCount> options;
    // The long name has to stay last: givenTwice takes the last one for its message, which would
    // otherwise read --h.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, CommandLine::tr("Zeigt diese Hilfe.")};
    // QCommandLineOption has no default constructor, so the member needs some name until the
    // constructor's body replaces it.
    QCommandLineOption version{QStringLiteral("version")}; // Qt's, set by the parser
};

// The whole help, in the words of the language in use.
QString commandLineHelp();
