/*
 * Turns a figure into JSON text and back, and converts it between the file's design units and a
 * window's pixels. Reading runs through readFigureText, which calls one reader for each part of
 * the JSON object; a reader that finds a wrong value throws Refused, and its reason becomes the
 * returned message. Writing goes from figureFileOf, which divides pixels by the view scale, to
 * figureText. Opening goes from readFigureText to figureStepAt and traceAt, which multiply by the
 * scale of the window at hand, while fittingShift and shiftAlong move the result sideways. Numbers
 * that people count from 1 stand so in the file and are kept from 0 in memory.
 */
#include "interact/figurefile.h"

#include "model/view.h"
#include "thales/settle.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Written by figureText and compared by checkFormat: with another text here, files saved before
// would be refused.
constexpr char FormatName[] = "zedazud figure";
// The boxes' keys in the order of TickBox.
constexpr const char *PointKeys[3] = {"A", "B", "F"};
// A place further out than this (design units) is no figure's.
constexpr double FarthestPlace = ClampLimit;
// The figure has a triangle only where B lies more than this many pixels
// right of A.
constexpr int LeastTriangleDiameter = 10;

class Figures
{
    // Gives the free functions below a tr(). Translations are looked up under the context
    // FigureFile, not under the class's own name, so the context must stay as the translation
    // files have it.
    Q_DECLARE_TR_FUNCTIONS(FigureFile)
};

// Why a file is refused: what in it is wrong.
struct Refused
{
    // Already translated, because readFigureText hands it on unchanged as its result.
    QString reason;
};

// A coordinate in design units, or Refused naming what. A missing key arrives as an undefined
// value and is refused like a string or null, so a coordinate has no silent default.
double place(const QJsonValue &value, const char *what)
{
    const double v = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(v) || std::fabs(v) > FarthestPlace)
        throw Refused{Figures::tr("„%1“ ist keine Zahl der Zeichnung.").arg(QString::fromLatin1(what))};
    return v;
}

// A switch that may be left out: a missing key reads as false, so a file without it still opens.
// Anything else that is not a boolean, such as 1, "true" or null, is refused rather than
// converted.
bool flag(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return false;
    if (!value.isBool())
        throw Refused{Figures::tr("„%1“ ist weder true noch false.").arg(QString::fromLatin1(key))};
    return value.toBool();
}

// A nested object that may be left out. A missing one comes back empty, so flag() then finds false
// for its keys, while place() still refuses: a file without "points" fails with the message about
// A. A null or an array under the key is refused here.
QJsonObject part(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isUndefined() && !value.isObject())
        throw Refused{Figures::tr("„%1“ hat nicht die Form einer Figur.").arg(QString::fromLatin1(key))};
    return value.toObject();
}

// A file holds what a window can make: its points within the lesson's clamp
// at the design's size, A and B far enough apart there for a triangle (a
// window many times the design's size still keeps them 100 of its pixels
// apart), F between them and a free C above AB.
void checkWindowMade(const FigureFile &figure)
{
    // The limits are the lesson's pixel limits, whereas the file holds design units, so the values
    // are scaled as for a panel of the design's size. The verdict on a file thus does not depend
    // on the window that opens it.
    const double scale = viewScaleFor(DesignPanelSize);
    const auto pixels = [scale](double units) { return units * scale; };
    for (const double x : figure.x) {
        if (std::fabs(pixels(x)) > ClampLimit)
            throw Refused{Figures::tr("Ein Punkt liegt weiter draußen, als das Fenster ihn ziehen lässt.")};
    }
    // Exactly LeastTriangleDiameter pixels is still too near: the distance must be greater.
    if (pixels(figure.x[1] - figure.x[0]) <= LeastTriangleDiameter)
        throw Refused{Figures::tr("A und B liegen zu nah beieinander für ein Dreieck.")};
    // F may lie on A or on B here; only a place outside the two is refused.
    if (figure.x[2] < figure.x[0] || figure.x[2] > figure.x[1])
        throw Refused{Figures::tr("F liegt nicht zwischen A und B.")};
    // y grows downwards, so above AB means smaller than the base line's y; a C on the line itself
    // is refused too.
    if (figure.freeApexY && (*figure.freeApexY >= BaseLineDesignY || std::fabs(pixels(*figure.freeApexY)) > ClampLimit))
        throw Refused{Figures::tr("C liegt nicht über der Strecke AB.")};
}

void readPoints(const QJsonObject &root, FigureFile &figure)
{
    const QJsonObject points = part(root, "points");
    for (int i = 0; i < 3; ++i)
        figure.x[i] = place(points.value(QLatin1String(PointKeys[i])), PointKeys[i]);
    // Checked before checkWindowMade, whose distance test would also catch A right of B but would
    // call the points too close together.
    if (figure.x[0] >= figure.x[1])
        throw Refused{Figures::tr("A liegt nicht links von B.")};
    const QJsonObject apex = part(root, "apex");
    figure.freeC = flag(apex, "free");
    // The height is read even when "free" is false; figureStepAt then leaves it unused.
    if (apex.contains(QLatin1String("y")))
        figure.freeApexY = place(apex.value(QLatin1String("y")), "apex y");
    // Comes last because it looks at the three points and C's height together.
    checkWindowMade(figure);
}

void readOptions(const QJsonObject &root, FigureFile &figure)
{
    const QJsonObject boxes = part(root, "boxes");
    // The keys come from figurePart, as they do in figureText, so both directions agree on a box's
    // name.
    for (int box = 0; box < TickBoxCount; ++box)
        figure.ticks[box] = flag(boxes, figurePart(box).fileKey);
    const QJsonObject grids = part(root, "grids");
    figure.squares = flag(grids, "squares");
    figure.mmPaper = flag(grids, "mmPaper");
    figure.axes = flag(grids, "axes");
    const QJsonArray slotList = root.value(QLatin1String("slots")).toArray();
    // All or nothing: without values the slots keep those a new FigureFile has, otherwise there
    // must be exactly SlotCount of them, since the loop below uses the list's size to index
    // slotValues.
    if (!slotList.isEmpty() && slotList.size() != SlotCount)
        throw Refused{Figures::tr("„slots“ hat nicht %1 Werte.").arg(SlotCount)};
    for (int i = 0; i < int(slotList.size()); ++i) {
        const double v = slotList[i].toDouble(std::nan(""));
        // A non-number has become NaN, which also differs from its own trunc. The range is checked
        // before the conversion to int below.
        if (!slotList[i].isDouble() || v != std::trunc(v) || std::fabs(v) > FarthestPlace)
            throw Refused{Figures::tr("„slots“ enthält keine ganze Zahl.")};
        figure.slotValues[std::size_t(i)] = int(v);
    }
}

void readTrace(const QJsonObject &root, FigureFile &figure)
{
    const QJsonObject trace = part(root, "trace");
    figure.traceC = flag(trace, "on");
    for (const QJsonValue &entry : trace.value(QLatin1String("places")).toArray()) {
        const QJsonArray at = entry.toArray();
        // An entry that is no array turns into an empty one and so fails here as well, before
        // at[0] and at[1] are read.
        if (at.size() != 2)
            throw Refused{Figures::tr("Ein Ort der Spur ist kein Punkt.")};
        figure.trace.emplace_back(place(at[0], "trace x"), place(at[1], "trace y"));
    }
    if (figure.trace.size() > MostTracePlaces)
        throw Refused{Figures::tr("Die Spur hat mehr als %1 Orte.").arg(MostTracePlaces)};
}

// The grades by their names in the file, in the order of TaskGrade.
constexpr const char *GradeKeys[TaskGradeCount] = {"7-8", "8-9", "9-10"};
// The most a typed answer holds, and the most answers a question offers.
constexpr int MostTypedAnswer = 200;
constexpr int MostTaskChoices = 3;

// A number counted from 1 in the file, returned counted from 0: with most 3, the file's 1 to 3
// become 0 to 2, while 0, 4 and 2.5 are refused. It serves the tasks and the chosen answers alike.
int taskNumber(const QJsonValue &value, int most)
{
    const double v = value.toDouble(std::nan(""));
    if (!value.isDouble() || v != std::trunc(v) || v < 1 || v > most)
        throw Refused{Figures::tr("„tasks“ nennt eine Aufgabe, die es nicht gibt.")};
    return int(v) - 1;
}

// A pupil's answer to a task: what they typed, the answer they chose
// (from 1, as the window lists them) and the numbers the task gave.
TaskAnswer taskAnswer(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject())
        throw Refused{Figures::tr("„tasks“ nennt eine Antwort, die keine ist.")};
    TaskAnswer answer;
    answer.index = taskNumber(object.value(QLatin1String("task")), MostTasksAGrade);
    const QJsonValue typed = object.value(QLatin1String("typed"));
    // "typed" may be missing, which leaves the text empty; the length is counted in QString's
    // UTF-16 units, not in visible characters.
    if (!typed.isUndefined() && (!typed.isString() || typed.toString().size() > MostTypedAnswer))
        throw Refused{Figures::tr("„tasks“ nennt eine Antwort, die keine ist.")};
    answer.typed = typed.toString();
    const QJsonValue chosen = object.value(QLatin1String("chosen"));
    if (!chosen.isUndefined())
        answer.chosen = taskNumber(chosen, MostTaskChoices);
    const QJsonValue given = object.value(QLatin1String("given"));
    if (!given.isUndefined()) {
        const QJsonArray numbers = given.toArray();
        const auto number = [](const QJsonValue &n) { return n.isDouble() && std::fabs(n.toDouble()) < 1e9; };
        // A "given" that is no array becomes an empty one and fails the size test, which stands
        // first so that both elements exist when they are looked at.
        if (numbers.size() != 2 || !number(numbers[0]) || !number(numbers[1]))
            throw Refused{Figures::tr("„tasks“ nennt Zahlen einer Aufgabe, die keine sind.")};
        answer.givens = std::array<double, 2>{numbers[0].toDouble(), numbers[1].toDouble()};
    }
    return answer;
}

// Tasks are numbered from 1 in the file, as the window shows them.
void readTasks(const QJsonObject &root, FigureFile &figure)
{
    // Without "tasks" the figure has no task place at all. Once the key is there, "grade" and
    // "task" are required, while "open", "met" and "answers" may be missing.
    if (!root.contains(QLatin1String("tasks")))
        return;
    const QJsonObject tasks = part(root, "tasks");
    TaskPlace place;
    place.open = flag(tasks, "open");
    const QString grade = tasks.value(QLatin1String("grade")).toString();
    const auto *named = std::find_if(std::begin(GradeKeys), std::end(GradeKeys),
                                     [&](const char *key) { return grade == QLatin1String(key); });
    if (named == std::end(GradeKeys))
        throw Refused{Figures::tr("„tasks“ nennt keine der Klassen „7-8“, „8-9“ oder „9-10“.")};
    // The position in GradeKeys is the enum's value, which is why the keys must stand in the order
    // of TaskGrade.
    place.grade = TaskGrade(named - std::begin(GradeKeys));
    place.index = taskNumber(tasks.value(QLatin1String("task")), MostTasksAGrade);
    const QJsonObject met = part(tasks, "met");
    const QJsonObject answers = part(tasks, "answers");
    for (int g = 0; g < TaskGradeCount; ++g) {
        // A grade that is missing from "met" gives an empty list. Each number is held against the
        // same MostTasksAGrade, whichever grade it belongs to.
        for (const QJsonValue &number : met.value(QLatin1String(GradeKeys[g])).toArray())
            place.met[g].push_back(taskNumber(number, MostTasksAGrade));
        for (const QJsonValue &answer : answers.value(QLatin1String(GradeKeys[g])).toArray())
            place.answers[g].push_back(taskAnswer(answer));
    }
    figure.task = place;
}

// The counterpart of taskAnswer: an empty text, a choice below 0 and absent numbers are left out,
// and the index and the choice go back to counting from 1.
QJsonObject answerObject(const TaskAnswer &answer)
{
    QJsonObject object{{QLatin1String("task"), answer.index + 1}};
    if (!answer.typed.isEmpty())
        object.insert(QLatin1String("typed"), answer.typed);
    if (answer.chosen >= 0)
        object.insert(QLatin1String("chosen"), answer.chosen + 1);
    if (answer.givens)
        object.insert(QLatin1String("given"), QJsonArray{(*answer.givens)[0], (*answer.givens)[1]});
    return object;
}

// The simulation's delay and step, each as the window's box takes it.
void readSimulation(const QJsonObject &root, FigureFile &figure)
{
    if (!root.contains(QLatin1String("simulation")))
        return;
    const QJsonObject simulation = part(root, "simulation");
    // Refuses a value outside least to most instead of clamping it, and a missing one too: a
    // "simulation" must hold both delay and step, just as figureText writes them only together.
    const auto whole = [&](const char *key, int least, int most) {
        const QJsonValue value = simulation.value(QLatin1String(key));
        const double v = value.toDouble(std::nan(""));
        if (!value.isDouble() || v != std::trunc(v) || v < least || v > most)
            throw Refused{Figures::tr("„%1“ der Simulation ist keine ganze Zahl von %2 bis %3.")
                              .arg(QString::fromLatin1(key))
                              .arg(least)
                              .arg(most)};
        return int(v);
    };
    figure.delay = whole("delay", LeastSimDelay, MostSimDelay);
    figure.step = whole("step", 0, MostSimStep);
}

// The proofs by the names a figure file gives them.
constexpr std::array<std::pair<Proof, const char *>, 2> ProofNames{{{Proof::Thales, "thales"}, {Proof::Lunes, "lunes"}}};

// "proof": {"name": "thales", "step": 3}, the step counted from 1 as the
// window counts it.
void readProof(const QJsonObject &root, FigureFile &figure)
{
    if (!root.contains(QLatin1String("proof")))
        return;
    const QJsonObject proof = part(root, "proof");
    const QString name = proof.value(QLatin1String("name")).toString();
    const auto named = std::find_if(ProofNames.begin(), ProofNames.end(),
                                    [&](const auto &entry) { return name == QLatin1String(entry.second); });
    if (named == ProofNames.end())
        throw Refused{Figures::tr("„proof“ nennt keinen der Beweise „thales“ oder „lunes“.")};
    const double step = proof.value(QLatin1String("step")).toDouble(std::nan(""));
    // The upper bound depends on the proof named, so the name has to be resolved before the step
    // is checked.
    const int steps = proofStepCount(named->first);
    if (!proof.value(QLatin1String("step")).isDouble() || step != std::trunc(step) || step < 1 || step > steps)
        throw Refused{Figures::tr("„proof“ nennt einen Schritt, den es nicht gibt: erwartet wird 1 bis %1.").arg(steps)};
    // The file's step 3 is kept as 2.
    figure.proof = {named->first, int(step) - 1};
}

// Needs a proof that ProofNames lists, since the search result is used without a test for the end.
// figureText therefore skips Proof::None, and a new proof needs its entry in ProofNames before it
// can be saved.
QJsonObject proofObject(const ProofPlace &place)
{
    const auto named = std::find_if(ProofNames.begin(), ProofNames.end(),
                                    [&](const auto &entry) { return entry.first == place.proof; });
    return {{QLatin1String("name"), QLatin1String(named->second)}, {QLatin1String("step"), place.step + 1}};
}

// "met" gets a list for each grade, even an empty one, whereas "answers" names only grades that
// have some and is dropped when none has. readTasks reads a missing list as an empty one, so
// nothing is lost.
QJsonObject tasksObject(const TaskPlace &place)
{
    QJsonObject met;
    for (int g = 0; g < TaskGradeCount; ++g) {
        QJsonArray numbers;
        for (const int index : place.met[g])
            numbers.append(index + 1);
        met.insert(QLatin1String(GradeKeys[g]), numbers);
    }
    QJsonObject object{{QLatin1String("open"), place.open},
                       {QLatin1String("grade"), QLatin1String(GradeKeys[static_cast<int>(place.grade)])},
                       {QLatin1String("task"), place.index + 1},
                       {QLatin1String("met"), met}};
    QJsonObject answers;
    for (int g = 0; g < TaskGradeCount; ++g) {
        QJsonArray given;
        for (const TaskAnswer &answer : place.answers[g])
            given.append(answerObject(answer));
        if (!given.isEmpty())
            answers.insert(QLatin1String(GradeKeys[g]), given);
    }
    if (!answers.isEmpty())
        object.insert(QLatin1String("answers"), answers);
    return object;
}

void checkFormat(const QJsonObject &root)
{
    if (root.value(QLatin1String("format")).toString() != QLatin1String(FormatName))
        throw Refused{Figures::tr("Die Datei ist keine Figur von zedazud.")};
    const QJsonValue version = root.value(QLatin1String("version"));
    // Versions are whole numbers from 1; those up to FigureFormatVersion are read by the same
    // readers.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::trunc(version.toDouble()))
        throw Refused{Figures::tr("Die Fassung der Figur fehlt oder ist unlesbar.")};
    if (version.toDouble() > FigureFormatVersion)
        throw Refused{Figures::tr("Die Figur stammt aus einer neueren Fassung von zedazud (Fassung %1).")
                          .arg(QString::number(version.toDouble(), 'f', 0))};
}

// The options a step and a file hold alike, from one to the other: the one
// list of them.
template<typename From, typename To>
void copyOptions(const From &from, To &to)
{
    // Used from step to file by figureFileOf and from file to step by figureStepAt, so an option
    // missing here is lost both ways. The points, C's height and the trace are not in the list
    // because they have to be scaled.
    to.ticks = from.ticks;
    to.traceC = from.traceC;
    to.freeC = from.freeC;
    to.slotValues = from.slotValues;
    to.squares = from.squares;
    to.mmPaper = from.mmPaper;
    to.axes = from.axes;
    to.proof = from.proof;
}

// The one conversion from design units to pixels, so that the points, C and the trace are rounded
// alike.
int toPixels(double units, double viewScale)
{
    return ClampRoundProduct(units, viewScale);
}

} // namespace

QByteArray figureText(const FigureFile &figure)
{
    QJsonObject points, boxes, grids, apex, trace;
    for (int i = 0; i < 3; ++i)
        points.insert(QLatin1String(PointKeys[i]), figure.x[i]);
    apex.insert(QLatin1String("free"), figure.freeC);
    if (figure.freeApexY)
        apex.insert(QLatin1String("y"), *figure.freeApexY);
    for (int box = 0; box < TickBoxCount; ++box)
        boxes.insert(QLatin1String(figurePart(box).fileKey), figure.ticks[box]);
    grids.insert(QLatin1String("squares"), figure.squares);
    grids.insert(QLatin1String("mmPaper"), figure.mmPaper);
    grids.insert(QLatin1String("axes"), figure.axes);
    QJsonArray slotList, places;
    for (int value : figure.slotValues)
        slotList.append(value);
    for (const QPointF &at : figure.trace)
        places.append(QJsonArray{at.x(), at.y()});
    trace.insert(QLatin1String("on"), figure.traceC);
    trace.insert(QLatin1String("places"), places);
    QJsonObject root{{QLatin1String("format"), QLatin1String(FormatName)},
                           {QLatin1String("version"), FigureFormatVersion},
                           {QLatin1String("points"), points},
                           {QLatin1String("apex"), apex},
                           {QLatin1String("boxes"), boxes},
                           {QLatin1String("grids"), grids},
                           {QLatin1String("slots"), slotList},
                           {QLatin1String("trace"), trace}};
    if (figure.task)
        root.insert(QLatin1String("tasks"), tasksObject(*figure.task));
    // A missing "proof" is how the file says that none is shown; readProof accepts no name for it.
    if (figure.proof.proof != Proof::None)
        root.insert(QLatin1String("proof"), proofObject(figure.proof));
    if (figure.delay && figure.step)
        root.insert(QLatin1String("simulation"),
                    QJsonObject{{QLatin1String("delay"), *figure.delay}, {QLatin1String("step"), *figure.step}});
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<FigureFile, QString> readFigureText(const QByteArray &text)
{
    if (text.trimmed().isEmpty())
        return Figures::tr("Die Datei ist leer.");
    // Tested before parsing, so an oversized text costs no parse; it also bounds how many trace
    // places and answers the readers can collect.
    if (text.size() > MostFigureBytes)
        return Figures::tr("Die Datei ist zu groß für eine Figur.");
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Figures::tr("Die Datei ist keine Figur von zedazud.");
    const QJsonObject root = document.object();
    FigureFile figure;
    try {
        // The format goes first: a file of a newer version is then reported as such, and not by
        // whichever of its values the readers stumble over.
        checkFormat(root);
        readPoints(root, figure);
        readOptions(root, figure);
        readTrace(root, figure);
        readTasks(root, figure);
        readProof(root, figure);
        readSimulation(root, figure);
    } catch (const Refused &refused) {
        // The partly filled figure is dropped: the caller gets either a whole figure or a reason.
        return refused.reason;
    }
    return figure;
}

// The window's figure in design units, independent of its size: a point at x = 300 under a scale
// of 1.5 is saved as 200 and opens at 400 under a scale of 2. viewScale must not be 0. The task
// place and the simulation's delay and step are not part of a step and stay unset here.
FigureFile figureFileOf(const FigureStep &step, const std::vector<QPoint> &trace, double viewScale)
{
    FigureFile figure;
    // Only x is kept, as A, B and F lie on the base line, whose y figureStepAt works out anew.
    for (int i = 0; i < 3; ++i)
        figure.x[i] = step.points[i].x() / viewScale;
    if (step.freeApexY)
        figure.freeApexY = *step.freeApexY / viewScale;
    copyOptions(step, figure);
    for (const QPoint &at : trace)
        figure.trace.emplace_back(at.x() / viewScale, at.y() / viewScale);
    return figure;
}

FigureStep figureStepAt(const FigureFile &figure, double viewScale)
{
    FigureStep step;
    const int baseY = baseLineY(viewScale);
    for (int i = 0; i < 3; ++i)
        step.points[i] = QPoint(toPixels(figure.x[i], viewScale), baseY);
    // Rounding can bring a C just above AB down onto the base line at a small scale, hence the
    // bound of one pixel above it.
    if (figure.freeC && figure.freeApexY)
        step.freeApexY = std::min(toPixels(*figure.freeApexY, viewScale), baseY - 1); // C stays above AB
    copyOptions(figure, step);
    return step;
}

// How many pixels to move the figure sideways so that it shows between left and right, which are
// in design units like the figure; positive is to the right. A figure that fits is moved just as
// far as needed, one too wide is centred. With A at 0, B at 100, bounds 0 and 500 and a scale of
// 2, reach is 20, the figure spans -20 to 120, by becomes 20 and the result is 40.
int fittingShift(const FigureFile &figure, double left, double right, double viewScale)
{
    // The lunes reach about a tenth of AB beyond A and B, the labels a little more.
    const double reach = 0.12 * (figure.x[1] - figure.x[0]) + 8;
    const double from = figure.x[0] - reach, to = figure.x[1] + reach;
    double by = 0;
    if (to - from > right - left)
        by = (left + right) / 2 - (from + to) / 2;
    else if (from < left)
        by = left - from;
    else if (to > right)
        by = right - to;
    // Rounded away from 0, so that a fraction of a pixel does not leave the edge outside: 20.6
    // becomes 21 and -20.6 becomes -21.
    return by == 0 ? 0 : int(by > 0 ? std::ceil(by * viewScale) : std::floor(by * viewScale));
}

// Moves everything by the same amount, so AB's length and F's place in it stay the same. C's
// height needs no change, and its x follows from F.
void shiftAlong(FigureStep &step, std::vector<QPoint> &trace, int pixels)
{
    for (QPoint &point : step.points)
        point.rx() += pixels;
    for (QPoint &at : trace)
        at.rx() += pixels;
}

std::vector<QPoint> traceAt(const FigureFile &figure, double viewScale)
{
    std::vector<QPoint> places;
    // Places saved with the trace switched off are not brought back, in keeping with
    // setApexTraced, which clears the trace when it is switched off.
    if (!figure.traceC)
        return places;
    for (const QPointF &at : figure.trace)
        places.emplace_back(toPixels(at.x(), viewScale), toPixels(at.y(), viewScale));
    return places;
}
