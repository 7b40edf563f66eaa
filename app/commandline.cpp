#include "app/commandline.h"

#include "app/lessonanimation.h"
#include "app/worksheet.h"
#include "interact/drag.h"
#include "model/view.h"
#include "render/picture.h"
#include "thales/geometry.h"
#include "toolkit/commitfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <random>

namespace {

void printTo(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// A caption as people type it: any letter case, and the umlauts and ß
// written out as many keyboards and shells need (ae, oe, ue, ss).
QString typedForm(const QString &name)
{
    // Composed first: "o" with a combining diaeresis is an "ö" as well.
    QString form = name.normalized(QString::NormalizationForm_C).trimmed().toLower();
    form.replace(u'ä', QLatin1String("ae")).replace(u'ö', QLatin1String("oe")).replace(u'ü', QLatin1String("ue"));
    return form.replace(u'ß', QLatin1String("ss"));
}

// "1 Inkreis, 2 Außenkreise, …" for the help.
QString numberedCaptions()
{
    QStringList names;
    for (int i = 0; i < TickBoxCount; ++i)
        names << QStringLiteral("%1 %2").arg(i + 1).arg(QString::fromUtf8(TickCaptions[i]));
    return names.join(QLatin1String(", "));
}

struct Options
{
    QCommandLineOption render{QStringLiteral("render"),
                              QStringLiteral("Datei: zeichnet das Bild in DATEI (.png, .svg oder .pdf) und öffnet kein "
                                             "Fenster; die Optionen darunter gehören dazu."),
                              QStringLiteral("DATEI")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("Datei: die Zeichenfläche in Pixeln, je Seite bis 16384 (Vorgabe 826x661)."),
                            QStringLiteral("BxH")};
    QCommandLineOption points{QStringLiteral("points"),
                              QStringLiteral("Datei: die x-Koordinaten von A, B und F in Pixeln; XB - XA mindestens "
                                             "100."),
                              QStringLiteral("XA,XB,XF")};
    QCommandLineOption apex{QStringLiteral("apex"),
                            QStringLiteral("Datei: setzt C frei auf den Punkt X,Y in Pixeln (wie --points; y "
                                           "nach unten), über der Strecke AB; die Ergebniszeilen nennen dann den "
                                           "Winkel γ bei C und ob C innerhalb, auf oder außerhalb des "
                                           "Thaleskreises liegt."),
                            QStringLiteral("X,Y")};
    QCommandLineOption show{QStringLiteral("show"),
                            QStringLiteral("Datei: die angekreuzten Kästchen, durch Kommas getrennt, als Nummer "
                                           "oder Name in beliebiger Schreibung, Umlaute auch als ae, oe, ue, ss: "
                                           "%1; oder \"none\" (Vorgabe Innenwinkel,Ergebnisse).")
                                .arg(numberedCaptions()),
                            QStringLiteral("LISTE")};
    QCommandLineOption crop{QStringLiteral("crop"),
                            QStringLiteral("Datei, mit --render: schneidet das Bild auf die Figur mit ihren "
                                           "Beschriftungen zu, mit schmalem Rand.")};
    QCommandLineOption readouts{QStringLiteral("readouts"),
                                QStringLiteral("Datei: gibt auch die Ergebniszeilen aus: Zeile, Tabulator, Text.")};
    QCommandLineOption animate{QStringLiteral("animate"),
                               QStringLiteral("Datei: schreibt einen Umlauf der Simulation als endlos laufendes "
                                              "GIF in DATEI und öffnet kein Fenster; --size, --points, --apex und --show "
                                              "gehören auch dazu."),
                               QStringLiteral("DATEI")};
    QCommandLineOption step{QStringLiteral("step"),
                            QStringLiteral("Datei, mit --animate: wie weit F je Schritt geht, in Pixeln "
                                           "(Vorgabe 1)."),
                            QStringLiteral("N")};
    QCommandLineOption delay{QStringLiteral("delay"),
                             QStringLiteral("Datei, mit --animate: wie lange ein Bild steht, in Millisekunden "
                                            "(Vorgabe 50, mindestens 20)."),
                             QStringLiteral("MS")};
    QCommandLineOption worksheet{QStringLiteral("worksheet"),
                                 QStringLiteral("Datei: schreibt ein Arbeitsblatt (A4) in DATEI (.pdf): Figuren in "
                                                "wahrer Größe mit Aufgaben, dann die Lösungen; --show gehört auch "
                                                "dazu."),
                                 QStringLiteral("DATEI")};
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("Datei, mit --worksheet: wie viele Figuren (1 bis 24, Vorgabe 4)."),
                             QStringLiteral("N")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Datei, mit --worksheet: derselbe Startwert ergibt dieselben Figuren; "
                                           "ohne ihn neue, und der Startwert wird ausgegeben."),
                            QStringLiteral("S")};
    QCommandLineOption level{QStringLiteral("level"),
                             QStringLiteral("Datei, mit --worksheet: die Klassenstufe der Aufgaben: 1 Satz des "
                                            "Thales (Klasse 7-8), 2 Katheten und Winkel (8-9), 3 die Möndchen "
                                            "(9-10); Vorgabe 2."),
                             QStringLiteral("1|2|3")};
    QCommandLineOption mono{QStringLiteral("mono"),
                            QStringLiteral("Datei, mit --worksheet: schwarz-weiß für den Kopierer.")};
    QCommandLineOption scale{QStringLiteral("scale"),
                             QStringLiteral("Fenster: vergrößert das ganze Fenster samt Schrift und Linien um "
                                            "FAKTOR (0,5 bis 4), etwa für einen Beamer; z. B. 1.5. Mit fit so "
                                            "groß, wie der Bildschirm erlaubt; ein zu großer FAKTOR wird "
                                            "darauf verkleinert."),
                             QStringLiteral("FAKTOR")};
};

// A whole number from low to high given to an option, or its default when
// the option is not given; none when the text is no such number.
std::optional<int> wholeNumber(const QCommandLineParser &parser, const QCommandLineOption &option, int byDefault,
                               int low, int high)
{
    if (!parser.isSet(option))
        return byDefault;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The bad-input answer: one line saying what is wrong, then the usage.
// Why C cannot stand where the request puts it, or nothing: a free C stands
// above the segment AB, where F can go.
QString apexOutsideText(const RenderRequest &request)
{
    RenderRequest onCircle = request;
    onCircle.apex.reset();
    const LessonState state = requestedState(onCircle);
    const int least = state.A().x() + FootMargin, most = state.B().x() - FootMargin;
    const int baseY = baseLineY(state.ViewScale);
    const QPoint c = *request.apex;
    if (c.x() >= least && c.x() <= most && c.y() < baseY)
        return QString();
    return QStringLiteral("C muss über der Strecke AB liegen: X von %1 bis %2, Y kleiner als %3.")
        .arg(least)
        .arg(most)
        .arg(baseY);
}

int badInput(const QCommandLineParser &parser, const QString &message)
{
    printTo(stderr, QStringLiteral("zedazud: %1\n\n").arg(message) + parser.helpText());
    return 2;
}

// A line on the terminal that keeps count, once a write has taken a second.
class ProgressLine
{
public:
    ProgressLine() { clock_.start(); }
    ~ProgressLine()
    {
        if (shown_)
            std::fputc('\n', stderr);
    }
    bool operator()(int done, int total)
    {
        const qint64 now = clock_.elapsed();
        if (now < 1000 || (now - shownAt_ < 200 && done < total))
            return true;
        shown_ = true;
        shownAt_ = now;
        std::fprintf(stderr, "\rzedazud: Bild %d von %d", done, total);
        std::fflush(stderr);
        return true;
    }

private:
    QElapsedTimer clock_;
    bool shown_ = false;
    qint64 shownAt_ = 0;
};

// The exit status of a write, with its reason on standard error.
int failedWith(const WriteResult &written)
{
    if (written)
        return 0;
    printTo(stderr, QStringLiteral("zedazud: %1\n").arg(written.error));
    return 1;
}

int animate(const RenderRequest &request, int step, int delay)
{
    const PictureSource start{requestedState(request), request.size, request.size, request.ticks};
    ProgressLine progress;
    const WriteResult written = writeLessonAnimation(request.file, start, step, delay, std::ref(progress));
    if (written.end == WriteResult::End::Refused) {
        printTo(stderr, QStringLiteral("zedazud: Ein Umlauf hätte mehr als %1 Bilder; bitte eine größere --step wählen.\n")
                            .arg(MaxAnimationFrames));
        return 2;
    }
    return failedWith(written);
}

int render(const RenderRequest &request)
{
    const PictureSource source{requestedState(request), request.size, request.size, request.ticks, request.crop};
    std::vector<ReadoutText> readouts; // those of the paint that was written, vector or raster
    if (const WriteResult written = writePicture(request.file, *formatForPath(request.file), source, &readouts); !written)
        return failedWith(written);
    if (request.readouts) {
        for (const ReadoutText &line : topToBottom(readouts))
            printTo(stdout, QStringLiteral("%1\t%2\n").arg(line.y).arg(line.text));
    }
    return 0;
}

std::variant<CommandLineJob, int> readWorksheet(const QCommandLineParser &parser, const Options &options)
{
    const QString file = parser.value(options.worksheet);
    for (const QCommandLineOption *other : {&options.render, &options.animate, &options.size, &options.points,
                                            &options.apex, &options.readouts, &options.step, &options.delay,
                                            &options.crop}) {
        if (parser.isSet(*other))
            return badInput(parser, QStringLiteral("--%1 gehört nicht zu --worksheet.").arg(other->names().first()));
    }
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return badInput(parser, QStringLiteral("Dateiart von %1 unbekannt: Ein Arbeitsblatt ist ein PDF (.pdf).").arg(file));
    const std::optional<int> count = wholeNumber(parser, options.count, DefaultSheetFigures, 1, MaxWorksheetFigures);
    if (!count)
        return badInput(parser, QStringLiteral("Falsche Angabe --count %1: erwartet wird eine Zahl von 1 bis %2.")
                                    .arg(parser.value(options.count))
                                    .arg(MaxWorksheetFigures));
    std::uint32_t seed = std::random_device{}();
    if (parser.isSet(options.seed)) {
        bool ok = false;
        seed = parser.value(options.seed).toUInt(&ok);
        if (!ok)
            return badInput(parser, QStringLiteral("Falsche Angabe --seed %1: erwartet wird eine ganze Zahl von 0 bis 4294967295.")
                                        .arg(parser.value(options.seed)));
    }
    TickStates ticks{false, false, false, false, true, true};
    if (parser.isSet(options.show)) {
        const std::optional<TickStates> shown = ::parseShow(parser.value(options.show));
        if (!shown)
            return badInput(parser, QStringLiteral("Falsche Angabe --show %1: erwartet werden Namen oder Nummern 1 bis 6 der Kästchen, oder none.")
                                        .arg(parser.value(options.show)));
        ticks = *shown;
    }
    const std::optional<int> level = wholeNumber(parser, options.level, DefaultSheetLevel, LeastSheetLevel,
                                                 MostSheetLevel);
    if (!level)
        return badInput(parser, QStringLiteral("Falsche Angabe --level %1: erwartet wird 1, 2 oder 3.").arg(parser.value(options.level)));
    CommandLineJob job;
    job.kind = CommandLineJob::Kind::Worksheet;
    job.request.file = file;
    job.request.ticks = ticks;
    job.count = *count;
    job.seed = seed;
    job.level = *level;
    job.mono = parser.isSet(options.mono);
    return job;
}

int writeSheet(const CommandLineJob &job)
{
    const WorksheetRequest sheet{sheetFigures(job.count, job.level, job.seed), job.level, job.request.ticks, job.mono};
    if (const WriteResult written = writeWorksheet(job.request.file, sheet); !written)
        return failedWith(written);
    printTo(stdout, QStringLiteral("Startwert: %1 (--seed %1 macht dasselbe Arbeitsblatt)\n").arg(job.seed));
    return 0;
}

} // namespace

// The lesson state as the window's reset leaves it for the drawing area,
// with the handles moved to the requested places as a drag would.
LessonState requestedState(const RenderRequest &request)
{
    LessonState state = request.points ? lessonWithHandlesAt(request.size, *request.points) : lessonAtStart(request.size);
    if (request.apex) {
        setApexFree(state, true);
        placeApex(state, *request.apex, baseLineY(state.ViewScale), ApexCatch::Exact);
    }
    return state;
}

std::optional<double> parseScale(const QString &text)
{
    bool ok = false;
    const double scale = text.toDouble(&ok);
    if (!ok || !(scale >= LeastScale && scale <= MostScale))
        return std::nullopt;
    return scale;
}

std::optional<WindowStart> windowStart(int argc, char **argv)
{
    WindowStart start;
    const QLatin1String option("--scale"), joined("--scale=");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QString value;
        if (argument == option && i + 1 < argc)
            value = QString::fromLocal8Bit(argv[++i]);
        else if (argument.startsWith(joined))
            value = argument.mid(joined.size());
        else
            return std::nullopt; // anything else is the command line's
        start.fit = value == FitScale;
        if (start.fit) {
            start.scale.reset();
            continue;
        }
        start.scale = parseScale(value);
        if (!start.scale)
            return std::nullopt; // the command line says what is wrong
    }
    return start;
}

std::optional<QSize> parseSize(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9})x(\\d{1,9})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > MaxRenderSide || height > MaxRenderSide)
        return std::nullopt;
    return QSize(width, height);
}

namespace {

// count integers separated by commas, each from -100000 to 100000.
std::optional<std::vector<int>> parseIntegers(const QString &text, int count)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> values;
    for (const QString &part : parts) {
        bool ok = false;
        // Read wide and checked before anything is computed with it.
        const qlonglong value = part.trimmed().toLongLong(&ok);
        if (!ok || value < -ClampLimit || value > ClampLimit)
            return std::nullopt;
        values.push_back(static_cast<int>(value));
    }
    return values;
}

} // namespace

std::optional<std::array<int, 3>> parsePoints(const QString &text)
{
    const std::optional<std::vector<int>> values = parseIntegers(text, 3);
    if (!values)
        return std::nullopt;
    return std::array<int, 3>{(*values)[0], (*values)[1], (*values)[2]};
}

std::optional<QPoint> parseApex(const QString &text)
{
    const std::optional<std::vector<int>> values = parseIntegers(text, 2);
    if (!values)
        return std::nullopt;
    return QPoint((*values)[0], (*values)[1]);
}

std::optional<TickStates> parseShow(const QString &list)
{
    TickStates ticks{};
    if (typedForm(list) == QLatin1String("none"))
        return ticks;
    for (const QString &item : list.split(u',')) {
        const QString name = typedForm(item);
        int box = -1;
        for (int i = 0; i < TickBoxCount; ++i) {
            if (name == typedForm(QString::fromUtf8(TickCaptions[i])) || name == QString::number(i + 1))
                box = i;
        }
        if (box < 0)
            return std::nullopt;
        ticks[box] = true;
    }
    return ticks;
}

std::variant<CommandLineJob, int> readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Satz des Thales und Möndchen des Hippokrates\n\n"
                       "Ohne Optionen, oder nur mit --scale, öffnet sich das Fenster der Unterrichtsstunde. Mit "
                       "--render wird das Bild, mit --animate ein Umlauf der Simulation, mit --worksheet ein "
                       "Arbeitsblatt in eine Datei geschrieben, und kein Fenster öffnet sich."));
    // Our own help option: Qt's also offers --help-all, which lists options
    // of the window toolkit that the command line does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    parser.addOptions({options.scale, options.render, options.animate, options.worksheet, options.size,
                       options.points, options.apex, options.show, options.readouts, options.step, options.delay, options.count,
                       options.seed, options.level, options.mono, options.crop});

    if (!parser.parse(arguments))
        return badInput(parser, parser.errorText());
    if (parser.isSet(help)) {
        printTo(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        printTo(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                      QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return badInput(parser, QStringLiteral("Unerwartete Angabe: %1").arg(parser.positionalArguments().first()));
    if (parser.isSet(options.scale)) {
        if (parser.value(options.scale) != FitScale && !parseScale(parser.value(options.scale)))
            return badInput(parser, QStringLiteral("Falsche Angabe --scale %1: erwartet wird ein Faktor von %2 bis %3 oder fit.")
                                        .arg(parser.value(options.scale))
                                        .arg(LeastScale)
                                        .arg(MostScale));
        return badInput(parser, QStringLiteral("--scale gilt für das Fenster und gehört nicht zu den Datei-Optionen."));
    }
    if (parser.isSet(options.worksheet))
        return readWorksheet(parser, options);
    if (parser.isSet(options.count) || parser.isSet(options.seed) || parser.isSet(options.level)
        || parser.isSet(options.mono))
        return badInput(parser, QStringLiteral("--count, --seed, --level und --mono gehören zu --worksheet."));
    const bool animation = parser.isSet(options.animate);
    if (animation && parser.isSet(options.render))
        return badInput(parser, QStringLiteral("--render und --animate schreiben verschiedene Dateien: bitte nur eine davon."));
    if (!animation && !parser.isSet(options.render))
        return badInput(parser, QStringLiteral("Es fehlt, was geschrieben werden soll: --render DATEI, --animate DATEI oder --worksheet DATEI."));
    if (!animation && (parser.isSet(options.step) || parser.isSet(options.delay)))
        return badInput(parser, QStringLiteral("--step und --delay gehören zu --animate."));

    RenderRequest request;
    request.file = parser.value(animation ? options.animate : options.render);
    if (animation && !request.file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        return badInput(parser, QStringLiteral("Dateiart von %1 unbekannt: Eine Animation ist ein GIF (.gif).").arg(request.file));
    if (!animation && !formatForPath(request.file))
        return badInput(parser, QStringLiteral("Dateiart von %1 unbekannt: Ein Bild ist ein PNG (.png), SVG (.svg) oder PDF (.pdf).").arg(request.file));
    const std::optional<int> step = wholeNumber(parser, options.step, 1, 1, ClampLimit);
    if (!step)
        return badInput(parser, QStringLiteral("Falsche Angabe --step %1: erwartet wird eine ganze Zahl von Pixeln, mindestens 1.")
                                    .arg(parser.value(options.step)));
    const std::optional<int> delay = wholeNumber(parser, options.delay, 50, LeastFrameDelay, MostFrameDelay);
    if (!delay)
        return badInput(parser, QStringLiteral("Falsche Angabe --delay %1: erwartet werden Millisekunden von %2 bis %3.")
                                    .arg(parser.value(options.delay))
                                    .arg(LeastFrameDelay)
                                    .arg(MostFrameDelay));
    if (parser.isSet(options.size)) {
        const std::optional<QSize> size = parseSize(parser.value(options.size));
        if (!size)
            return badInput(parser, QStringLiteral("Falsche Angabe --size %1: erwartet wird BxH, je von 1 bis %2.")
                                        .arg(parser.value(options.size))
                                        .arg(MaxRenderSide));
        request.size = *size;
    }
    if (animation && (request.size.width() > MaxAnimationSide || request.size.height() > MaxAnimationSide))
        return badInput(parser, QStringLiteral("Falsche Angabe --size %1: Eine Animation hat höchstens %2 Pixel je Seite.")
                                    .arg(parser.value(options.size))
                                    .arg(MaxAnimationSide));
    if (parser.isSet(options.points)) {
        request.points = parsePoints(parser.value(options.points));
        if (!request.points)
            return badInput(parser, QStringLiteral("Falsche Angabe --points %1: erwartet werden drei ganze Zahlen XA,XB,XF von -100000 bis 100000.")
                                        .arg(parser.value(options.points)));
        if (qint64((*request.points)[1]) - (*request.points)[0] < LeastDiameter)
            return badInput(parser, QStringLiteral("Falsche Angabe --points %1: B muss mindestens %2 Pixel rechts von A liegen.")
                                        .arg(parser.value(options.points))
                                        .arg(LeastDiameter));
    }
    if (parser.isSet(options.apex)) {
        request.apex = parseApex(parser.value(options.apex));
        if (!request.apex)
            return badInput(parser, QStringLiteral("Falsche Angabe --apex %1: erwartet werden zwei ganze Zahlen X,Y von -100000 bis 100000.")
                                        .arg(parser.value(options.apex)));
        if (const QString outside = apexOutsideText(request); !outside.isEmpty())
            return badInput(parser, QStringLiteral("Falsche Angabe --apex %1: %2").arg(parser.value(options.apex), outside));
    }
    if (parser.isSet(options.show)) {
        const std::optional<TickStates> ticks = parseShow(parser.value(options.show));
        if (!ticks)
            return badInput(parser, QStringLiteral("Falsche Angabe --show %1: erwartet werden Namen oder Nummern 1 bis 6 der Kästchen, oder none.")
                                        .arg(parser.value(options.show)));
        request.ticks = *ticks;
    }
    request.readouts = parser.isSet(options.readouts);
    request.crop = parser.isSet(options.crop);
    if (animation && request.crop)
        return badInput(parser, QStringLiteral("--crop geht nur mit --render: Die Bilder einer Animation "
                                               "behalten die ganze Zeichenfläche."));
    if (animation && request.readouts)
        return badInput(parser, QStringLiteral("--readouts geht nur mit --render: Eine Animation hat keine "
                                               "festen Ergebnisse."));
    CommandLineJob job;
    job.kind = animation ? CommandLineJob::Kind::Animate : CommandLineJob::Kind::Render;
    job.request = request;
    job.step = *step;
    job.delay = *delay;
    return job;
}

int runJob(const CommandLineJob &job)
{
    switch (job.kind) {
    case CommandLineJob::Kind::Render:
        return render(job.request);
    case CommandLineJob::Kind::Animate:
        return animate(job.request, job.step, job.delay);
    case CommandLineJob::Kind::Worksheet:
        return writeSheet(job);
    }
    return 2;
}

namespace {

// Whatever reached standard output is checked: a seed or a result line that
// was lost is a failure, not a success.
bool outputWritten()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    const int error = errno;
    printTo(stderr, QStringLiteral("zedazud: Die Ausgabe lässt sich nicht schreiben: %1\n")
                        .arg(error ? systemReason(error) : QStringLiteral("Die Ausgabe ist gescheitert.")));
    return false;
}

} // namespace

int runCommandLine(const QStringList &arguments)
{
    int status = 0;
    try {
        const std::variant<CommandLineJob, int> read = readCommandLine(arguments);
        status = std::holds_alternative<int>(read) ? std::get<int>(read) : runJob(std::get<CommandLineJob>(read));
    } catch (const std::bad_alloc &) {
        printTo(stderr, QStringLiteral("zedazud: %1\n").arg(outOfMemoryReason()));
        status = 1;
    }
    if (!outputWritten())
        return std::max(status, 1);
    return status;
}
