/*
 * Turns the program's arguments into one Command: a window start, a file job, a request for help
 * or version, or a refusal. The argument vector is decoded first, then the list is parsed, checked
 * for repeated options and handed to the reader for the window, the worksheet or the picture. The
 * readers stop at the first fault and pass it up as a Refusal, which holds untranslated source
 * text and values until message() is called. A checked job becomes a drawing in two later steps:
 * withFigureRead loads the figure's file, and requestedState then builds the lesson state from the
 * request.
 */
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

#include <algorithm>
#include <random>

namespace {

// A caption as people type it: any letter case, and the umlauts and ß
// written out as many keyboards and shells need (ae, oe, ue, ss).
QString typedForm(const QString &name)
{
    // Composed first: "o" with a combining diaeresis is an "ö" as well.
    QString form = name.normalized(QString::NormalizationForm_C).trimmed().toLower();
    // The text is in small letters by now, so the small umlauts are enough: "Höhe" and "HOEHE"
    // both end as "hoehe".
    form.replace(u'ä', QLatin1String("ae")).replace(u'ö', QLatin1String("oe")).replace(u'ü', QLatin1String("ue"));
    return form.replace(u'ß', QLatin1String("ss"));
}

// count whole numbers separated by commas, each from -100000 to 100000.
std::optional<std::vector<int>> parseIntegers(const QString &text, int count)
{
    // Empty parts are kept: "1,,2" has three parts, of which the middle one fails as a number, and
    // "1,2," is refused for a count of two.
    const QStringList parts = text.split(u',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> values;
    for (const QString &part : parts) {
        const std::optional<qint64> value = parseWholeNumber(part, -ClampLimit, ClampLimit);
        if (!value)
            return std::nullopt;
        // The limits just checked lie well within an int, so the cast loses nothing.
        values.push_back(static_cast<int>(*value));
    }
    return values;
}

// What was read so far, or why the arguments are refused.
template<typename T>
using Reading = std::variant<T, Refusal>;

// Leaves usage and context at their defaults, so it suits faults of the arguments whose text
// stands in the "CommandLine" context; other refusals are built directly as a Refusal.
Refusal refused(const char *source, QStringList values = {})
{
    return Refusal{source, std::move(values)};
}

} // namespace

// The values go in at once: a value that holds "%2" itself (a file's
// name) stays as it is.
QString Refusal::message() const
{
    // Translated here and not where the refusal is made, because the language may be installed in
    // between.
    const QString text = QCoreApplication::translate(context, source);
    QString told;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The place is a single digit, so "%12" is the first value followed by "2". A "%" at the
        // end, before a non-digit or with a number beyond the values gives no valid place and is
        // copied as it stands.
        const int place = i + 1 < text.size() && text[i] == u'%' ? text[i + 1].digitValue() : -1;
        if (place >= 1 && place <= values.size()) {
            told += values[place - 1];
            // Steps over the digit; the loop's own increment steps over the "%".
            ++i;
        } else {
            told += text[i];
        }
    }
    return told;
}

std::optional<qint64> parseWholeNumber(const QString &text, qint64 low, qint64 high)
{
    // Spaces around it and a sign are a whole number's, for every option.
    bool ok = false;
    // ok turns false for an empty text, for "1.5" and for a number that does not fit 64 bits, so
    // none of them passes as a 0.
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

bool isName(const QString &text, const char *name)
{
    return text.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The lesson state as the window's reset leaves it for the drawing area,
// with the handles moved to the requested places as a drag would.
LessonState requestedState(const RenderRequest &request)
{
    // The layers go on in a fixed order: the points or the start, then a figure already read, then
    // a free C. A request whose figure has a path but has not been read yet gives the state
    // without it. readApex relies on this function while request.apex is still unset.
    LessonState state = request.points ? lessonWithHandlesAt(request.size, *request.points) : lessonAtStart(request.size);
    if (request.figure) {
        // Moved into the drawing area, as the window opens it.
        const FigureFile &figure = *request.figure;
        const double scale = state.ViewScale;
        const int shift = shiftFor(request.size.width(), ToView(200, scale));
        FigureStep step = figureStepAt(figure, scale);
        std::vector<QPoint> trace = traceAt(figure, scale);
        // The range handed over is the two edges of the drawing area, less the shift and divided
        // by the scale: a width of 800, a shift of 100 and a scale of 2 give -50 to 350. Step and
        // trace go in together, so that the path of C stays with its figure.
        shiftAlong(step, trace, fittingShift(figure, -shift / scale, (request.size.width() - shift) / scale, scale));
        setApexTraced(state, step.traceC);
        putFigureStep(state, step);
        // Assigned after the two calls above, so the state ends with the file's trace whatever
        // they leave in it.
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
    // Null means that --figure was not given. An empty path is a different case, which readFigure
    // has already refused.
    if (request.figurePath.isNull())
        return request;
    std::variant<FigureFile, QString> read = readFigureFile(request.figurePath, FigureSource::CommandLine);
    if (const QString *why = std::get_if<QString>(&read))
        return *why;
    request.figure = std::get<FigureFile>(std::move(read));
    // The file's boxes replace those of the request; nothing asked for is lost, as --show is
    // refused beside --figure.
    request.ticks = request.figure->ticks;
    return request;
}

std::optional<double> parseScale(const QString &text)
{
    // A decimal comma as German writes it ("1,5"), or a point.
    bool ok = false;
    // Works on a copy, as replace() changes the string in place. The comma is always the decimal
    // sign here: "1,000" is one, and "1.000,5" turns into "1.000.5" and fails.
    const double scale = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !(scale >= LeastScale && scale <= MostScale))
        return std::nullopt;
    return scale;
}

std::optional<QSize> parseSize(const QString &text)
{
    // Nine digits at most keep toInt() below from overflowing, as 999999999 fits an int. Spaces
    // and a capital X do not match.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9})x(\\d{1,9})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    // The pattern lets zero and large numbers through: "0x600" and "20000x100" are refused only
    // here, the latter because 20000 exceeds 16384.
    if (width < 1 || height < 1 || width > MaxRenderSide || height > MaxRenderSide)
        return std::nullopt;
    return QSize(width, height);
}

std::optional<std::array<int, 3>> parsePoints(const QString &text)
{
    const std::optional<std::vector<int>> values = parseIntegers(text, 3);
    if (!values)
        return std::nullopt;
    // The order is A, B, F. Whether B lies far enough to the right of A is checked in readPoints,
    // not here.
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
    // Starts with all boxes off, so the list names the complete set to be shown and adds nothing
    // to the default boxes.
    TickStates ticks{};
    if (typedForm(list) == QLatin1String("none"))
        return ticks;
    // The boxes' names in every language the lesson speaks, whichever is in use.
    std::vector<QStringList> names;
    // Collects one list of captions for each language, in the order of the boxes, so an index into
    // a list is also the index of the box.
    for (const Edition &edition : Editions) {
        QStringList captions;
        for (int i = 0; i < TickBoxCount; ++i)
            captions << typedForm(earlyText(edition.language, "Options", figurePart(i).caption));
        names.push_back(captions);
    }
    for (const QString &item : list.split(u',')) {
        const QString name = typedForm(item);
        int box = -1;
        // The loop runs on after a match, so captions must differ in their typed form: of two
        // equal ones the later box would be taken. Numbers count from 1, so "1" is box 0.
        for (int i = 0; i < TickBoxCount; ++i) {
            const auto named = [&](const QStringList &captions) { return captions[i] == name; };
            if (name == QString::number(i + 1) || std::any_of(names.begin(), names.end(), named))
                box = i;
        }
        if (box < 0)
            return std::nullopt;
        // Naming a box twice is harmless, as it is set and not toggled.
        ticks[box] = true;
    }
    return ticks;
}

namespace {

// Takes the option's name, the value given, the least and the greatest number, in this order. The
// macro only marks the text for translation and leaves it unchanged at run time.
constexpr const char *WrongNumber = QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --%1 %2: erwartet wird eine ganze Zahl von %3 bis %4.");

// Qt's parser found an option it does not know, or a value missing or
// given to a switch; said in our words, as the parser's own are not yet
// translated when the command line is read.
Refusal parseError(const CommandParser &p, const QStringList &arguments)
{
    // Called after the parser has failed, and finds the cause by elimination: an unknown option,
    // then a switch with a value, then what is left, a missing value.
    if (!p.parser.unknownOptionNames().isEmpty()) {
        const QString name = p.parser.unknownOptionNames().first();
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Unbekannte Option: %1"), {(name.size() > 1 ? "--" : "-") + name});
    }
    for (const OptionRow &row : OptionRows) {
        const QString given = QStringLiteral("--%1=").arg(QLatin1String(row.name));
        const auto valued = [&given](const QString &argument) { return argument.startsWith(given); };
        // The search starts after the program's name. It catches the form "--mono=1" for a switch;
        // a separate word after a switch is a positional argument to the parser and no error.
        if (row.value == Value::None && std::any_of(arguments.begin() + 1, arguments.end(), valued))
            return refused(QT_TRANSLATE_NOOP("CommandLine", "--%1 nimmt keine Angabe."), {QLatin1String(row.name)});
    }
    // The parser takes whatever follows an option as its value, so a value can be missing only
    // after the last argument, which is therefore the one to name.
    return refused(QT_TRANSLATE_NOOP("CommandLine", "Nach %1 fehlt die Angabe."), {arguments.last()});
}

// Each option once, but those that may be repeated: a second --render
// would silently win over the first.
std::optional<Refusal> givenTwice(const CommandParser &p)
{
    // The parser lists a name once for each time it was given, which makes the repeats countable.
    const QStringList found = p.parser.optionNames();
    std::vector<std::pair<const QCommandLineOption *, bool>> options{{&p.help, false}, {&p.version, false}};
    for (const OptionRow &row : OptionRows)
        options.emplace_back(&p.option(row.id), row.repeatable);
    for (const auto &[option, repeatable] : options) {
        // Summed over all names of an option, so that "-v --version" counts as two.
        qsizetype times = 0;
        for (const QString &name : option->names())
            times += found.count(name);
        if (times > 1 && !repeatable)
            return refused(QT_TRANSLATE_NOOP("CommandLine", "--%1 ist mehrmals angegeben; bitte nur einmal."),
                           {option->names().last()});
    }
    return std::nullopt;
}

// The options given that do not belong where the job is going: the
// window or the job's file.
std::optional<Opt> foreignTo(const CommandParser &p, unsigned use)
{
    // use is a set of bits, and one shared bit is enough to belong. The first foreign option is
    // the first in the table, not on the command line.
    for (const OptionRow &row : OptionRows) {
        if (p.isSet(row.id) && !(row.use & use))
            return row.id;
    }
    return std::nullopt;
}

// "--crop gehört zu --render, nicht zu --animate." An option of the files
// belongs to one job or two.
Refusal foreignRefusal(Opt foreign, Opt job)
{
    // Collects the values in the order the sentences need them: the foreign option, the jobs it
    // belongs to, and last the job asked for.
    const OptionRow &row = optionRow(foreign);
    QStringList names{QLatin1String(row.name)};
    for (const Opt other : {Opt::render, Opt::animate, Opt::worksheet}) {
        if (row.use & optionRow(other).use)
            names << QLatin1String(optionRow(other).name);
    }
    names << QLatin1String(optionRow(job).name);
    // The number of names picks the sentence: two mean that no file job takes the option, three
    // that one does, four that two do. For --crop with --animate the names are crop, render,
    // animate, so the sentence with three places is used.
    if (names.size() == 2)
        return refused(QT_TRANSLATE_NOOP("CommandLine", "--%1 gilt für das Fenster, nicht für --%2."), names);
    return refused(names.size() == 3 ? QT_TRANSLATE_NOOP("CommandLine", "--%1 gehört zu --%2, nicht zu --%3.")
                                     : QT_TRANSLATE_NOOP("CommandLine", "--%1 gehört zu --%2 und --%3, nicht zu --%4."),
                   names);
}

// A whole number from low to high, or its default when the option is not
// given; or why not.
Reading<qint64> readWholeNumber(const CommandParser &p, Opt id, qint64 byDefault, qint64 low, qint64 high)
{
    // The default is returned without a check against low and high, so callers must pass one that
    // lies within them.
    if (!p.isSet(id))
        return byDefault;
    if (const std::optional<qint64> value = parseWholeNumber(p.value(id), low, high))
        return *value;
    return refused(WrongNumber, {QLatin1String(optionRow(id).name), p.value(id), QString::number(low), QString::number(high)});
}

// --palette, checked by readCommand; none where it is not given.
std::optional<FigurePalette> paletteAsked(const CommandParser &p)
{
    if (!p.isSet(Opt::palette))
        return std::nullopt;
    return paletteNamed(p.value(Opt::palette));
}

// --scale alone, or with a figure's file, opens the window.
Command readWindow(const CommandParser &p)
{
    WindowStart start;
    const QStringList figures = p.parser.positionalArguments();
    if (figures.size() > 1)
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Unerwartete Angabe: %1"), {figures[1]});
    // value(0) gives a null string where no figure was named, so no check of the list's size is
    // needed.
    start.figure = figures.value(0);
    start.palette = paletteAsked(p);
    if (p.isSet(Opt::scale)) {
        const QString value = p.value(Opt::scale);
        // "fit" is no number, so parseScale gives none for it; past the check below exactly one of
        // fit and scale is set.
        start.fit = isName(value, FitScale);
        start.scale = parseScale(value);
        if (!start.fit && !start.scale)
            return refused(QT_TRANSLATE_NOOP("CommandLine",
                                             "Falsche Angabe --scale %1: erwartet wird ein Faktor von %2 bis %3 oder fit."),
                           {value, QString::number(LeastScale), QString::number(MostScale)});
    }
    // Comes true only with --scale, since without it readCommand sends nothing foreign here. Where
    // a positional argument is present as well, that one is named as the fault.
    if (foreignTo(p, Use::Window))
        return start.figure.isEmpty()
                   ? refused(QT_TRANSLATE_NOOP("CommandLine",
                                               "--scale gilt für das Fenster und gehört nicht zu den Datei-Optionen."))
                   : refused(QT_TRANSLATE_NOOP("CommandLine", "Unerwartete Angabe: %1"), {start.figure});
    return start;
}

// --show, or the boxes ticked by default.
Reading<TickStates> readShow(const CommandParser &p, const TickStates &byDefault)
{
    if (!p.isSet(Opt::show))
        return byDefault;
    const QString list = p.value(Opt::show);
    if (const std::optional<TickStates> ticks = parseShow(list))
        return *ticks;
    return refused(QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --show %1: erwartet werden Namen oder Nummern 1 "
                                                    "bis %2 der Kästchen, oder none."),
                   {list, QString::number(TickBoxCount)});
}

// --figure: the figure, its C and its boxes from a file, in place of
// --points, --apex and --show.
std::optional<Refusal> readFigure(const CommandParser &p, RenderRequest &request)
{
    if (!p.isSet(Opt::figure))
        return std::nullopt;
    if (p.isSet(Opt::points) || p.isSet(Opt::apex) || p.isSet(Opt::show))
        return refused(
            QT_TRANSLATE_NOOP("CommandLine", "--figure gibt die Figur vor: --points, --apex und --show gehören nicht dazu."));
    request.figurePath = p.value(Opt::figure); // read when the job runs, once
    // Must be refused here: withFigureRead tells "not given" from "given" by a null path and would
    // try to open an empty one.
    if (request.figurePath.isEmpty())
        return refused(QT_TRANSLATE_NOOP("CommandLine", "--figure nennt keine Datei."));
    return std::nullopt;
}

Command readWorksheet(const CommandParser &p)
{
    if (const std::optional<Opt> foreign = foreignTo(p, Use::Worksheet))
        return foreignRefusal(*foreign, Opt::worksheet);
    CommandLineJob job;
    job.kind = CommandLineJob::Kind::Worksheet;
    job.request.file = p.value(Opt::worksheet);
    // An empty file name fails this test as well.
    if (!job.request.file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Dateiart von %1 unbekannt: Ein Arbeitsblatt ist ein PDF (.pdf)."),
                       {job.request.file});
    const Reading<qint64> count = readWholeNumber(p, Opt::count, DefaultSheetFigures, 1, MaxWorksheetFigures);
    // The default is drawn even when --seed is given, as arguments are evaluated before the call.
    // The upper limit is the greatest 32-bit unsigned number, so the cast to job.seed below keeps
    // each allowed value.
    const Reading<qint64> seed = readWholeNumber(p, Opt::seed, std::random_device{}(), 0, 4294967295);
    const Reading<qint64> level = readWholeNumber(p, Opt::level, DefaultSheetLevel, LeastSheetLevel, MostSheetLevel);
    // All three must be cleared of refusals before the std::get calls below, which throw if the
    // variant holds a Refusal. Where several are wrong, the count is reported first, then the
    // seed, then the level.
    for (const Reading<qint64> *read : {&count, &seed, &level}) {
        if (const Refusal *why = std::get_if<Refusal>(read))
            return *why;
    }
    job.count = int(std::get<qint64>(count));
    job.seed = std::uint32_t(std::get<qint64>(seed));
    job.level = int(std::get<qint64>(level));
    job.mono = p.isSet(Opt::mono);
    job.tasks = p.isSet(Opt::tasks);
    job.proofs = p.isSet(Opt::proofs);
    job.request.palette = paletteAsked(p).value_or(FigurePalette::Design);
    return job;
}

// Which file a picture or an animation goes to, and the options that belong
// to the other kind.
std::optional<Refusal> readTarget(const CommandParser &p, CommandLineJob &job)
{
    // The two refusals that follow leave exactly one of --render and --animate. Neither is given
    // when, for example, --crop stands alone.
    const bool animation = p.isSet(Opt::animate);
    if (animation && p.isSet(Opt::render))
        return refused(
            QT_TRANSLATE_NOOP("CommandLine", "--render und --animate schreiben verschiedene Dateien: bitte nur eine davon."));
    if (!animation && !p.isSet(Opt::render))
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Es fehlt, was geschrieben werden soll: --render DATEI, --animate "
                                                        "DATEI oder --worksheet DATEI."));
    const Opt target = animation ? Opt::animate : Opt::render;
    if (const std::optional<Opt> foreign = foreignTo(p, optionRow(target).use))
        return foreignRefusal(*foreign, target);
    job.kind = animation ? CommandLineJob::Kind::Animate : CommandLineJob::Kind::Render;
    job.request.file = p.value(target);
    if (animation && !job.request.file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Dateiart von %1 unbekannt: Eine Animation ist ein GIF (.gif)."),
                       {job.request.file});
    // A known format that this build cannot write is told apart from an unknown ending, so this
    // test stands before the next one. The text belongs to the "Picture" context, hence the
    // Refusal built by hand.
    if (const std::optional<PictureFormat> format = formatForPath(job.request.file);
        !animation && format && !formatBuilt(*format))
        return Refusal{SvgMissingSource, {}, true, "Picture"};
    if (!animation && !formatForPath(job.request.file))
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Dateiart von %1 unbekannt: Ein Bild ist ein PNG (.png), SVG "
                                                        "(.svg) oder PDF (.pdf)."),
                       {job.request.file});
    return std::nullopt;
}

// An animation's --step and --delay.
std::optional<Refusal> readTiming(const CommandParser &p, CommandLineJob &job)
{
    // Needs no test of the job's kind: readTarget has run before and refused the options foreign
    // to it.
    const Reading<qint64> step = readWholeNumber(p, Opt::step, 1, 1, ClampLimit);
    const Reading<qint64> delay = readWholeNumber(p, Opt::delay, 50, LeastFrameDelay, MostFrameDelay);
    for (const Reading<qint64> *read : {&step, &delay}) {
        if (const Refusal *why = std::get_if<Refusal>(read))
            return *why;
    }
    job.step = int(std::get<qint64>(step));
    job.delay = int(std::get<qint64>(delay));
    return std::nullopt;
}

std::optional<Refusal> readSize(const CommandParser &p, CommandLineJob &job)
{
    const QString text = p.value(Opt::size);
    if (p.isSet(Opt::size)) {
        const std::optional<QSize> size = parseSize(text);
        if (!size)
            return refused(QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --size %1: erwartet wird BxH, je von 1 bis %2."),
                           {text, QString::number(MaxRenderSide)});
        job.request.size = *size;
    }
    // The limit for animations applies to the size in force, given or default. It depends on
    // job.kind, so readTarget has to run before this function.
    const QSize size = job.request.size;
    if (job.kind == CommandLineJob::Kind::Animate && (size.width() > MaxAnimationSide || size.height() > MaxAnimationSide))
        return refused(
            QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --size %1: Eine Animation hat höchstens %2 Pixel je Seite."),
            {text, QString::number(MaxAnimationSide)});
    return std::nullopt;
}

std::optional<Refusal> readPoints(const CommandParser &p, RenderRequest &request)
{
    if (!p.isSet(Opt::points))
        return std::nullopt;
    const QString text = p.value(Opt::points);
    request.points = parsePoints(text);
    if (!request.points)
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --points %1: erwartet werden drei ganze Zahlen "
                                                        "XA,XB,XF von -100000 bis 100000."),
                       {text});
    // Measures B minus A: "-50,150,0" has a diameter of 200. F is not checked here beyond the
    // range of its number.
    if (qint64((*request.points)[1]) - (*request.points)[0] < LeastDiameter)
        return refused(
            QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --points %1: B muss mindestens %2 Pixel rechts von A liegen."),
            {text, QString::number(LeastDiameter)});
    return std::nullopt;
}

// A free C stands where the figure lets it: above AB, over F's track.
std::optional<Refusal> readApex(const CommandParser &p, RenderRequest &request)
{
    if (!p.isSet(Opt::apex))
        return std::nullopt;
    const QString text = p.value(Opt::apex);
    const std::optional<QPoint> apex = parseApex(text);
    if (!apex)
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --apex %1: erwartet werden zwei ganze Zahlen X,Y "
                                                        "von -100000 bis 100000."),
                       {text});
    // The room for C follows from the size and the points, so both must be in the request already.
    // request.apex is set only after the check, so the state used here does not contain the C
    // being tested.
    const ApexRoom room = apexRoom(requestedState(request));
    if (!room.holds(*apex))
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --apex %1: C muss über der Strecke AB liegen: X "
                                                        "von %2 bis %3, Y kleiner als %4."),
                       {text, QString::number(room.leastX), QString::number(room.mostX), QString::number(room.baseY)});
    request.apex = apex;
    return std::nullopt;
}

Command readPicture(const CommandParser &p)
{
    CommandLineJob job;
    // The order counts: readTarget sets the kind that readSize tests, and the size must stand
    // before readApex asks for the room of C.
    for (const auto read : {readTarget, readTiming, readSize}) {
        if (const std::optional<Refusal> why = read(p, job))
            return *why;
    }
    // readFigure comes first to refuse --points and --apex beside a figure; readPoints then fills
    // in what readApex measures against.
    for (const auto read : {readFigure, readPoints, readApex}) {
        if (const std::optional<Refusal> why = read(p, job.request))
            return *why;
    }
    // The boxes already in the request, those ticked at the start, serve as the default. With
    // --figure they are replaced when its file is read.
    const Reading<TickStates> ticks = readShow(p, job.request.ticks);
    if (const Refusal *why = std::get_if<Refusal>(&ticks))
        return *why;
    job.request.ticks = std::get<TickStates>(ticks);
    job.request.palette = paletteAsked(p).value_or(FigurePalette::Design);
    job.request.readouts = p.isSet(Opt::readouts);
    job.request.crop = p.isSet(Opt::crop);
    return job;
}

} // namespace

std::optional<Language> languageAsked(const QStringList &arguments)
{
    // Scans the plain list without the parser, so the language can be known even when the rest of
    // the arguments is faulty. The last --lang wins, and an unknown name there resets the result
    // to none; a --lang without a value is passed over.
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
        // Bytes that are no valid text do not survive decoding and encoding again, so the
        // comparison finds them. The first such argument is kept for the message.
        if (text.toLocal8Bit() != bytes && !inexact)
            inexact = text;
        arguments << text;
    }
    // Read in full even with an inexact argument, as only the result shows whether that argument
    // is the window's figure. In all other cases the refusal below replaces the result, even a
    // refusal or a request for help.
    Command command = readCommand(arguments);
    if (!inexact)
        return command;
    // A figure for the window (a double-click on its file) opens the window,
    // which tells why it cannot read it; any other such name is refused here.
    if (const auto *start = std::get_if<WindowStart>(&command); start && start->figure == *inexact)
        return command;
    // The false leaves out the usage hint, as the name is at fault and not the way the options
    // were used.
    return Refusal{InexactNameSource, {*inexact}, false, "FileNames"};
}

Command readCommand(const QStringList &arguments)
{
    CommandParser p;
    if (!p.parser.parse(arguments))
        return parseError(p, arguments);
    // Checked before help and version, so a repeated option is refused even beside --help. The
    // checks of values come after them: "--help --lang xx" still shows the help.
    if (const std::optional<Refusal> twice = givenTwice(p))
        return *twice;
    if (p.parser.isSet(p.help))
        return HelpRequest{};
    if (p.parser.isSet(p.version))
        return VersionRequest{};
    if (p.isSet(Opt::lang) && !languageNamed(p.value(Opt::lang)))
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --lang %1: erwartet wird de oder en."),
                       {p.value(Opt::lang)});
    if (p.isSet(Opt::palette) && !paletteNamed(p.value(Opt::palette)))
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Falsche Angabe --palette %1: erwartet wird design oder safe."),
                       {p.value(Opt::palette)});
    // No arguments at all lead to the window too, as then nothing is foreign to it. --scale goes
    // there even beside file options, so that readWindow can refuse the mixture in its own words.
    if (!foreignTo(p, Use::Window) || p.isSet(Opt::scale))
        return readWindow(p);
    // From here on a file is to be written, and such a job takes no positional argument.
    if (!p.parser.positionalArguments().isEmpty())
        return refused(QT_TRANSLATE_NOOP("CommandLine", "Unerwartete Angabe: %1"), {p.parser.positionalArguments().first()});
    if (p.isSet(Opt::worksheet))
        return readWorksheet(p);
    return readPicture(p);
}
