#include "app/commandline.h"

#include "app/commandoptions.h"
#include "app/figurefiles.h"
#include "app/lessonanimation.h"
#include "app/worksheet.h"
#include "interact/drag.h"
#include "model/view.h"
#include "render/picture.h"
#include "thales/apex.h"
#include "toolkit/exactnames.h"
#include "toolkit/language.h"

#include <QRegularExpression>
#include <QTranslator>

#include <random>

namespace {

// A caption as people type it: any letter case, and the umlauts and ß
// written out as many keyboards and shells need (ae, oe, ue, ss).
QString typedForm(const QString &name)
{
    // Composed first: "o" with a combining diaeresis is an "ö" as well.
    QString form = name.normalized(QString::NormalizationForm_C).trimmed().toLower();
    form.replace(u'ä', QLatin1String("ae")).replace(u'ö', QLatin1String("oe")).replace(u'ü', QLatin1String("ue"));
    return form.replace(u'ß', QLatin1String("ss"));
}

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

// What was read so far, or why the arguments are refused.
template<typename T>
using Reading = std::variant<T, Refusal>;

Refusal refused(const QString &message)
{
    return Refusal{message};
}

} // namespace

// The lesson state as the window's reset leaves it for the drawing area,
// with the handles moved to the requested places as a drag would.
LessonState requestedState(const RenderRequest &request)
{
    LessonState state = request.points ? lessonWithHandlesAt(request.size, *request.points) : lessonAtStart(request.size);
    if (request.figure) {
        // Moved into the drawing area, as the window opens it.
        const FigureFile &figure = *request.figure;
        const double scale = state.ViewScale;
        const int shift = shiftFor(request.size.width(), ToView(200, scale));
        FigureStep step = figureStepAt(figure, scale);
        std::vector<QPoint> trace = traceAt(figure, scale);
        shiftAlong(step, trace, fittingShift(figure, -shift / scale, (request.size.width() - shift) / scale, scale));
        setApexTraced(state, step.traceC);
        putFigureStep(state, step);
        state.ApexTrace = trace;
    }
    if (request.apex) {
        setApexFree(state, true);
        placeApex(state, *request.apex, baseLineY(state.ViewScale), ApexCatch::Exact);
    }
    return state;
}

std::variant<RenderRequest, QString> withFigureRead(RenderRequest request)
{
    if (request.figurePath.isNull())
        return request;
    std::variant<FigureFile, QString> read = readFigureFile(request.figurePath, FigureSource::CommandLine);
    if (const QString *why = std::get_if<QString>(&read))
        return *why;
    request.figure = std::get<FigureFile>(std::move(read));
    request.ticks = request.figure->ticks;
    return request;
}

std::optional<double> parseScale(const QString &text)
{
    // A decimal comma as German writes it ("1,5"), or a point.
    bool ok = false;
    const double scale = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !(scale >= LeastScale && scale <= MostScale))
        return std::nullopt;
    return scale;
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
    // The boxes' names in either language, whichever is in use.
    QTranslator translation;
    const bool read = translation.load(englishTranslation());
    QStringList german, english;
    for (int i = 0; i < TickBoxCount; ++i) {
        german << typedForm(QString::fromUtf8(TickCaptions[i]));
        english << typedForm(read ? translation.translate("Options", TickCaptions[i]) : QString());
    }
    for (const QString &item : list.split(u',')) {
        const QString name = typedForm(item);
        int box = -1;
        for (int i = 0; i < TickBoxCount; ++i) {
            if (name == german[i] || name == english[i] || name == QString::number(i + 1))
                box = i;
        }
        if (box < 0)
            return std::nullopt;
        ticks[box] = true;
    }
    return ticks;
}

namespace {

// Qt's parser found an option it does not know, or a value missing or
// where none belongs; said in our words, as the parser's own are not yet
// translated when the command line is read.
Refusal parseError(const CommandParser &p, const QStringList &arguments)
{
    if (!p.parser.unknownOptionNames().isEmpty()) {
        const QString name = p.parser.unknownOptionNames().first();
        return refused(CommandLine::tr("Unbekannte Option: %1").arg((name.size() > 1 ? "--" : "-") + name));
    }
    const QString last = arguments.last();
    if (last.startsWith(u'-') && !last.contains(u'='))
        return refused(CommandLine::tr("Nach %1 fehlt die Angabe.").arg(last));
    return refused(CommandLine::tr("Falsche Angabe: %1").arg(p.parser.errorText()));
}

// Each option once: a second --render would silently win over the first.
// No option but those of the window: its size, its language and its colours.
bool windowOnly(const CommandParser &p)
{
    const Options &o = p.options;
    for (const QString &name : p.parser.optionNames()) {
        if (!o.scale.names().contains(name) && !o.lang.names().contains(name) && !o.palette.names().contains(name))
            return false;
    }
    return true;
}

std::optional<Refusal> givenTwice(const CommandParser &p)
{
    const Options &o = p.options;
    const QStringList found = p.parser.optionNames();
    for (const QCommandLineOption *option :
         {&p.help, &p.version, &o.scale, &o.lang, &o.palette, &o.render, &o.animate, &o.worksheet, &o.size, &o.points, &o.apex, &o.show, &o.figure,
          &o.readouts, &o.step, &o.delay, &o.count, &o.seed, &o.level, &o.mono, &o.tasks, &o.crop}) {
        qsizetype times = 0;
        for (const QString &name : option->names())
            times += found.count(name);
        if (times > 1)
            return refused(CommandLine::tr("--%1 ist mehrmals angegeben; bitte nur einmal.").arg(option->names().last()));
    }
    return std::nullopt;
}

// --palette, checked by readCommand; none where it is not given.
std::optional<FigurePalette> paletteAsked(const CommandParser &p)
{
    if (!p.parser.isSet(p.options.palette))
        return std::nullopt;
    return paletteNamed(p.parser.value(p.options.palette));
}

// --scale alone, or with a figure's file, opens the window.
Command readWindow(const CommandParser &p)
{
    WindowStart start;
    const QStringList figures = p.parser.positionalArguments();
    if (figures.size() > 1)
        return refused(CommandLine::tr("Unerwartete Angabe: %1").arg(figures[1]));
    start.figure = figures.value(0);
    start.palette = paletteAsked(p);
    const bool scaled = p.parser.isSet(p.options.scale);
    if (scaled) {
        const QString value = p.parser.value(p.options.scale);
        if (value != FitScale && !parseScale(value))
            return refused(CommandLine::tr("Falsche Angabe --scale %1: erwartet wird ein Faktor von %2 bis %3 oder fit.")
                               .arg(value)
                               .arg(LeastScale)
                               .arg(MostScale));
        start.fit = value == FitScale;
        if (!start.fit)
            start.scale = parseScale(value);
    }
    if (!windowOnly(p))
        return refused(start.figure.isEmpty()
                           ? CommandLine::tr("--scale gilt für das Fenster und gehört nicht zu den Datei-Optionen.")
                           : CommandLine::tr("Unerwartete Angabe: %1").arg(start.figure));
    return start;
}

// --show, or the boxes ticked by default.
Reading<TickStates> readShow(const CommandParser &p, const TickStates &byDefault)
{
    if (!p.parser.isSet(p.options.show))
        return byDefault;
    const QString list = p.parser.value(p.options.show);
    if (const std::optional<TickStates> ticks = parseShow(list))
        return *ticks;
    return refused(CommandLine::tr("Falsche Angabe --show %1: erwartet werden Namen oder Nummern 1 bis 6 der "
                                   "Kästchen, oder none.")
                       .arg(list));
}

// --seed, or a new one.
Reading<std::uint32_t> readSeed(const CommandParser &p)
{
    if (!p.parser.isSet(p.options.seed))
        return std::uint32_t(std::random_device{}());
    bool ok = false;
    const std::uint32_t seed = p.parser.value(p.options.seed).toUInt(&ok);
    if (ok)
        return seed;
    return refused(CommandLine::tr("Falsche Angabe --seed %1: erwartet wird eine ganze Zahl von 0 bis 4294967295.")
                       .arg(p.parser.value(p.options.seed)));
}

// --figure: the figure, its C and its boxes from a file, in place of
// --points, --apex and --show.
std::optional<Refusal> readFigure(const CommandParser &p, RenderRequest &request)
{
    const Options &o = p.options;
    if (!p.parser.isSet(o.figure))
        return std::nullopt;
    if (p.parser.isSet(o.points) || p.parser.isSet(o.apex) || p.parser.isSet(o.show))
        return refused(CommandLine::tr("--figure gibt die Figur vor: --points, --apex und --show gehören nicht dazu."));
    request.figurePath = p.parser.value(o.figure); // read when the job runs, once
    return std::nullopt;
}

std::optional<Refusal> foreignToWorksheet(const CommandParser &p)
{
    const Options &o = p.options;
    for (const QCommandLineOption *other :
         {&o.render, &o.animate, &o.size, &o.points, &o.apex, &o.readouts, &o.step, &o.delay, &o.crop}) {
        if (p.parser.isSet(*other))
            return refused(CommandLine::tr("--%1 gehört nicht zu --worksheet.").arg(other->names().first()));
    }
    return std::nullopt;
}

Command readWorksheet(const CommandParser &p)
{
    const Options &o = p.options;
    if (const std::optional<Refusal> foreign = foreignToWorksheet(p))
        return *foreign;
    CommandLineJob job;
    job.kind = CommandLineJob::Kind::Worksheet;
    job.request.file = p.parser.value(o.worksheet);
    if (!job.request.file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return refused(CommandLine::tr("Dateiart von %1 unbekannt: Ein Arbeitsblatt ist ein PDF (.pdf).")
                           .arg(job.request.file));
    const std::optional<int> count = wholeNumber(p.parser, o.count, DefaultSheetFigures, 1, MaxWorksheetFigures);
    if (!count)
        return refused(CommandLine::tr("Falsche Angabe --count %1: erwartet wird eine Zahl von 1 bis %2.")
                           .arg(p.parser.value(o.count))
                           .arg(MaxWorksheetFigures));
    const Reading<std::uint32_t> seed = readSeed(p);
    if (const Refusal *why = std::get_if<Refusal>(&seed))
        return *why;
    if (p.parser.isSet(o.show) || p.parser.isSet(o.figure))
        return refused(CommandLine::tr("--show und --figure gehören nicht zu --worksheet: Was die Figuren eines "
                                       "Arbeitsblatts zeigen, bestimmt die Klassenstufe."));
    const std::optional<int> level = wholeNumber(p.parser, o.level, DefaultSheetLevel, LeastSheetLevel, MostSheetLevel);
    if (!level)
        return refused(CommandLine::tr("Falsche Angabe --level %1: erwartet wird 1, 2 oder 3.").arg(p.parser.value(o.level)));
    job.count = *count;
    job.seed = std::get<std::uint32_t>(seed);
    job.level = *level;
    job.mono = p.parser.isSet(o.mono);
    job.tasks = p.parser.isSet(o.tasks);
    job.request.palette = paletteAsked(p).value_or(FigurePalette::Design);
    return job;
}

// Which file a picture or an animation goes to, and the options that belong
// to the other kind.
std::optional<Refusal> readTarget(const CommandParser &p, CommandLineJob &job)
{
    const Options &o = p.options;
    if (p.parser.isSet(o.count) || p.parser.isSet(o.seed) || p.parser.isSet(o.level) || p.parser.isSet(o.mono))
        return refused(CommandLine::tr("--count, --seed, --level und --mono gehören zu --worksheet."));
    if (p.parser.isSet(o.tasks))
        return refused(CommandLine::tr("--tasks gehört zu --worksheet."));
    const bool animation = p.parser.isSet(o.animate);
    if (animation && p.parser.isSet(o.render))
        return refused(CommandLine::tr("--render und --animate schreiben verschiedene Dateien: bitte nur eine davon."));
    if (!animation && !p.parser.isSet(o.render))
        return refused(CommandLine::tr("Es fehlt, was geschrieben werden soll: --render DATEI, --animate DATEI oder "
                                       "--worksheet DATEI."));
    if (!animation && (p.parser.isSet(o.step) || p.parser.isSet(o.delay)))
        return refused(CommandLine::tr("--step und --delay gehören zu --animate."));
    job.kind = animation ? CommandLineJob::Kind::Animate : CommandLineJob::Kind::Render;
    job.request.file = p.parser.value(animation ? o.animate : o.render);
    if (animation && !job.request.file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        return refused(CommandLine::tr("Dateiart von %1 unbekannt: Eine Animation ist ein GIF (.gif).").arg(job.request.file));
    if (!animation && !formatForPath(job.request.file))
        return refused(CommandLine::tr("Dateiart von %1 unbekannt: Ein Bild ist ein PNG (.png), SVG (.svg) oder PDF "
                                       "(.pdf).")
                           .arg(job.request.file));
    return std::nullopt;
}

// An animation's --step and --delay.
std::optional<Refusal> readTiming(const CommandParser &p, CommandLineJob &job)
{
    const Options &o = p.options;
    const std::optional<int> step = wholeNumber(p.parser, o.step, 1, 1, ClampLimit);
    if (!step)
        return refused(CommandLine::tr("Falsche Angabe --step %1: erwartet wird eine ganze Zahl von Pixeln, "
                                       "mindestens 1.")
                           .arg(p.parser.value(o.step)));
    const std::optional<int> delay = wholeNumber(p.parser, o.delay, 50, LeastFrameDelay, MostFrameDelay);
    if (!delay)
        return refused(CommandLine::tr("Falsche Angabe --delay %1: erwartet werden Millisekunden von %2 bis %3.")
                           .arg(p.parser.value(o.delay))
                           .arg(LeastFrameDelay)
                           .arg(MostFrameDelay));
    job.step = *step;
    job.delay = *delay;
    return std::nullopt;
}

std::optional<Refusal> readSize(const CommandParser &p, CommandLineJob &job)
{
    const QString text = p.parser.value(p.options.size);
    if (p.parser.isSet(p.options.size)) {
        const std::optional<QSize> size = parseSize(text);
        if (!size)
            return refused(CommandLine::tr("Falsche Angabe --size %1: erwartet wird BxH, je von 1 bis %2.")
                               .arg(text)
                               .arg(MaxRenderSide));
        job.request.size = *size;
    }
    const QSize size = job.request.size;
    if (job.kind == CommandLineJob::Kind::Animate && (size.width() > MaxAnimationSide || size.height() > MaxAnimationSide))
        return refused(CommandLine::tr("Falsche Angabe --size %1: Eine Animation hat höchstens %2 Pixel je Seite.")
                           .arg(text)
                           .arg(MaxAnimationSide));
    return std::nullopt;
}

std::optional<Refusal> readPoints(const CommandParser &p, RenderRequest &request)
{
    if (!p.parser.isSet(p.options.points))
        return std::nullopt;
    const QString text = p.parser.value(p.options.points);
    request.points = parsePoints(text);
    if (!request.points)
        return refused(CommandLine::tr("Falsche Angabe --points %1: erwartet werden drei ganze Zahlen XA,XB,XF von "
                                       "-100000 bis 100000.")
                           .arg(text));
    if (qint64((*request.points)[1]) - (*request.points)[0] < LeastDiameter)
        return refused(CommandLine::tr("Falsche Angabe --points %1: B muss mindestens %2 Pixel rechts von A liegen.")
                           .arg(text)
                           .arg(LeastDiameter));
    return std::nullopt;
}

// A free C stands where the figure lets it: above AB, over F's track.
std::optional<Refusal> readApex(const CommandParser &p, RenderRequest &request)
{
    if (!p.parser.isSet(p.options.apex))
        return std::nullopt;
    const QString text = p.parser.value(p.options.apex);
    const std::optional<QPoint> apex = parseApex(text);
    if (!apex)
        return refused(CommandLine::tr("Falsche Angabe --apex %1: erwartet werden zwei ganze Zahlen X,Y von -100000 "
                                       "bis 100000.")
                           .arg(text));
    const ApexRoom room = apexRoom(requestedState(request));
    if (!room.holds(*apex))
        return refused(CommandLine::tr("Falsche Angabe --apex %1: C muss über der Strecke AB liegen: X von %2 bis %3, "
                                       "Y kleiner als %4.")
                           .arg(text)
                           .arg(room.leastX)
                           .arg(room.mostX)
                           .arg(room.baseY));
    request.apex = apex;
    return std::nullopt;
}

std::optional<Refusal> readPictureOnly(const CommandParser &p, CommandLineJob &job)
{
    job.request.readouts = p.parser.isSet(p.options.readouts);
    job.request.crop = p.parser.isSet(p.options.crop);
    if (job.kind != CommandLineJob::Kind::Animate)
        return std::nullopt;
    if (job.request.crop)
        return refused(CommandLine::tr("--crop geht nur mit --render: Die Bilder einer Animation behalten die ganze "
                                       "Zeichenfläche."));
    if (job.request.readouts)
        return refused(CommandLine::tr("--readouts geht nur mit --render: Eine Animation hat keine festen Ergebnisse."));
    return std::nullopt;
}

Command readPicture(const CommandParser &p)
{
    CommandLineJob job;
    for (const auto read : {readTarget, readTiming, readSize}) {
        if (const std::optional<Refusal> why = read(p, job))
            return *why;
    }
    for (const auto read : {readFigure, readPoints, readApex}) {
        if (const std::optional<Refusal> why = read(p, job.request))
            return *why;
    }
    const Reading<TickStates> ticks = readShow(p, job.request.ticks);
    if (const Refusal *why = std::get_if<Refusal>(&ticks))
        return *why;
    job.request.ticks = std::get<TickStates>(ticks);
    job.request.palette = paletteAsked(p).value_or(FigurePalette::Design);
    if (const std::optional<Refusal> why = readPictureOnly(p, job))
        return *why;
    return job;
}

} // namespace

std::optional<Language> languageAsked(const QStringList &arguments)
{
    std::optional<Language> asked;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            asked = languageNamed(arguments[i + 1]);
        else if (argument.startsWith(QLatin1String("--lang=")))
            asked = languageNamed(argument.mid(7));
    }
    return asked;
}

Command readCommand(int argc, char *argv[])
{
    QStringList arguments;
    std::optional<QString> inexact; // the first argument that is no valid text
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QString::fromLocal8Bit(bytes);
        if (text.toLocal8Bit() != bytes && !inexact)
            inexact = text;
        arguments << text;
    }
    Command command = readCommand(arguments);
    if (!inexact)
        return command;
    // A figure for the window (a double-click on its file) opens the window,
    // which tells why it cannot read it; any other such name is refused here.
    if (const auto *start = std::get_if<WindowStart>(&command); start && start->figure == *inexact)
        return command;
    return Refusal{inexactNameText(*inexact), false};
}

Command readCommand(const QStringList &arguments)
{
    CommandParser p;
    const QCommandLineParser &parser = p.parser;
    if (!p.parser.parse(arguments))
        return parseError(p, arguments);
    if (const std::optional<Refusal> twice = givenTwice(p))
        return *twice;
    if (parser.isSet(p.help))
        return HelpRequest{};
    if (parser.isSet(p.version))
        return VersionRequest{};
    if (parser.isSet(p.options.lang) && !languageNamed(parser.value(p.options.lang)))
        return refused(CommandLine::tr("Falsche Angabe --lang %1: erwartet wird de oder en.")
                           .arg(parser.value(p.options.lang)));
    if (parser.isSet(p.options.palette) && !paletteNamed(parser.value(p.options.palette)))
        return refused(CommandLine::tr("Falsche Angabe --palette %1: erwartet wird design oder safe.")
                           .arg(parser.value(p.options.palette)));
    if (windowOnly(p) || parser.isSet(p.options.scale))
        return readWindow(p);
    if (!parser.positionalArguments().isEmpty())
        return refused(CommandLine::tr("Unerwartete Angabe: %1").arg(parser.positionalArguments().first()));
    if (parser.isSet(p.options.worksheet))
        return readWorksheet(p);
    return readPicture(p);
}
