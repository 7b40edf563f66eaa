// A figure's file: saved and read back, at the same size and another, and
// every kind of text that is no figure of ours.
#include "interact/figurefile.h"
#include "model/view.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <random>

namespace {

// The design's drawing area (826 × 661) maps the 400-unit square by its
// height: 661 / 400 pixels a unit.
constexpr double DesignScale = 661.0 / 400;

FigureStep someStep(std::mt19937 &random, double viewScale)
{
    const auto pick = [&](int low, int high) { return low + int(random() % unsigned(high - low + 1)); };
    const int baseY = baseLineY(viewScale);
    FigureStep step;
    const int a = pick(-200, 500), b = a + pick(100, 900);
    step.points = {QPoint(a, baseY), QPoint(b, baseY), QPoint(pick(a, b), baseY)};
    for (bool &tick : step.ticks)
        tick = random() % 2;
    for (int &value : step.slotValues)
        value = pick(-50, 50);
    step.squares = random() % 2;
    step.mmPaper = !step.squares && random() % 2;
    step.axes = random() % 2;
    step.traceC = random() % 2;
    step.freeC = random() % 2;
    if (step.freeC && random() % 2)
        step.freeApexY = pick(-300, baseY - 1);
    if (random() % 3 == 0) {
        step.proof.proof = random() % 2 ? Proof::Thales : Proof::Lunes;
        step.proof.step = pick(0, proofStepCount(step.proof.proof) - 1);
    }
    return step;
}

// Saving, then opening at the same size, gives the same figure: points,
// C, boxes, slots, grids and the trace, whatever the drawing area's size.
TEST(FigureFile, SavedAndOpenedAtTheSameSizeIsTheSameFigure)
{
    std::mt19937 random(32);
    for (int round = 0; round < 2000; ++round) {
        const double scale = viewScaleFor(QSize(100 + int(random() % 3000), 60 + int(random() % 2000)));
        const FigureStep step = someStep(random, scale);
        std::vector<QPoint> trace;
        if (step.traceC) {
            for (int i = int(random() % 50); i > 0; --i)
                trace.emplace_back(int(random() % 2000) - 500, int(random() % 1500) - 500);
        }
        const auto read = readFigureText(figureText(figureFileOf(step, trace, scale)));
        ASSERT_TRUE(std::holds_alternative<FigureFile>(read)) << std::get<QString>(read).toStdString();
        const FigureFile &file = std::get<FigureFile>(read);
        EXPECT_EQ(figureStepAt(file, scale), step) << round;
        EXPECT_EQ(traceAt(file, scale), trace) << round;
    }
}

// A file saved in the design's window opens in one twice as high with every
// place twice as far from the top left, the base line where that size has it.
TEST(FigureFile, OpenedAtAnotherSizeIsTheSameFigureScaled)
{
    FigureStep step;
    const int baseY = baseLineY(DesignScale);
    step.points = {QPoint(100, baseY), QPoint(600, baseY), QPoint(250, baseY)};
    step.freeC = true;
    step.freeApexY = 200;
    const FigureFile file = figureFileOf(step, {QPoint(250, 300)}, DesignScale);
    EXPECT_NEAR(file.x[0], 100 / DesignScale, 1e-12);

    const double twice = 2 * DesignScale;
    const FigureStep big = figureStepAt(file, twice);
    EXPECT_EQ(big.points[0], QPoint(200, baseLineY(twice)));
    EXPECT_EQ(big.points[1], QPoint(1200, baseLineY(twice)));
    EXPECT_EQ(big.points[2], QPoint(500, baseLineY(twice)));
    EXPECT_EQ(big.freeApexY, 400);
    EXPECT_TRUE(traceAt(file, twice).empty()); // the trace is off
}

QByteArray withChange(const char *key, const QJsonValue &value)
{
    FigureStep step;
    step.points = {QPoint(100, 512), QPoint(600, 512), QPoint(250, 512)};
    QJsonObject root = QJsonDocument::fromJson(figureText(figureFileOf(step, {}, DesignScale))).object();
    const QString path = QString::fromLatin1(key);
    if (path.contains(u'.')) {
        const QString outer = path.section(u'.', 0, 0), inner = path.section(u'.', 1);
        QJsonObject part = root.value(outer).toObject();
        if (value.isUndefined())
            part.remove(inner);
        else
            part.insert(inner, value);
        root.insert(outer, part);
    } else if (value.isUndefined()) {
        root.remove(path);
    } else {
        root.insert(path, value);
    }
    return QJsonDocument(root).toJson();
}

// Every text that is no figure of ours is refused with its reason.
TEST(FigureFile, ATextThatIsNoFigureIsRefusedWithItsReason)
{
    QJsonArray tooMany;
    for (int i = 0; i < 4097; ++i)
        tooMany.append(QJsonArray{1.0, 2.0});
    const std::pair<QByteArray, const char *> cases[] = {
        {"", "Die Datei ist leer."},
        {"  \n", "Die Datei ist leer."},
        {"not json at all", "Die Datei ist keine Figur von zedazud."},
        {"[1, 2, 3]", "Die Datei ist keine Figur von zedazud."},
        {"{\"format\": \"kig\", \"version\": 1}", "Die Datei ist keine Figur von zedazud."},
        {"\xff\xfe{\"format\"", "Die Datei ist keine Figur von zedazud."},
        {withChange("format", QJsonValue()), "Die Datei ist keine Figur von zedazud."},
        {withChange("version", 2), "Die Figur stammt aus einer neueren Fassung von zedazud (Fassung 2)."},
        {withChange("version", 123456789), "Die Figur stammt aus einer neueren Fassung von zedazud (Fassung 123456789)."},
        {withChange("version", "1"), "Die Fassung der Figur fehlt oder ist unlesbar."},
        {withChange("version", 1.5), "Die Fassung der Figur fehlt oder ist unlesbar."},
        {withChange("points.A", QJsonValue()), "„A“ ist keine Zahl der Zeichnung."},
        {withChange("points.B", "600"), "„B“ ist keine Zahl der Zeichnung."},
        {withChange("points.F", 1e300), "„F“ ist keine Zahl der Zeichnung."},
        {withChange("points.A", 700), "A liegt nicht links von B."},
        // What no window makes: at the design's size (1.6525 pixels a unit)
        // B 5 units = 8 pixels right of A, a point 100000 units = 165250
        // pixels out, F beside AB, a free C on or below AB.
        {withChange("points.B", 65), "A und B liegen zu nah beieinander für ein Dreieck."},
        {withChange("points.B", 99999), "Ein Punkt liegt weiter draußen, als das Fenster ihn ziehen lässt."},
        {withChange("points.F", -500), "F liegt nicht zwischen A und B."},
        {withChange("apex.y", 310), "C liegt nicht über der Strecke AB."},
        {withChange("apex.y", -70000), "C liegt nicht über der Strecke AB."},
        {withChange("points", 3), "„points“ hat nicht die Form einer Figur."},
        {withChange("boxes.lunes", "ja"), "„lunes“ ist weder true noch false."},
        {withChange("slots", QJsonArray{1, 2, 3}), "„slots“ hat nicht 7 Werte."},
        {withChange("slots", QJsonArray{0, 0, 0, 0.5, 0, 0, 0}), "„slots“ enthält keine ganze Zahl."},
        {withChange("trace.places", QJsonArray{QJsonArray{1.0}}), "Ein Ort der Spur ist kein Punkt."},
        {withChange("trace.places", tooMany), "Die Spur hat mehr als 4096 Orte."},
        {QByteArray(MostFigureBytes + 1, ' ') + "{}", "Die Datei ist zu groß für eine Figur."},
        {withChange("tasks", 3), "„tasks“ hat nicht die Form einer Figur."},
        {withChange("tasks.open", "ja"), "„open“ ist weder true noch false."},
        {withChange("tasks.grade", "5-6"), "„tasks“ nennt keine der Klassen „7-8“, „8-9“ oder „9-10“."},
        {withChange("tasks.grade", "7-8"), "„tasks“ nennt eine Aufgabe, die es nicht gibt."},
    };
    for (const auto &[text, reason] : cases) {
        const auto read = readFigureText(text);
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << text.left(80).toStdString();
        EXPECT_EQ(std::get<QString>(read), QString::fromUtf8(reason)) << text.left(80).toStdString();
    }
    // Missing parts that have a default are no fault: a file written by hand.
    const auto bare = readFigureText(
        "{\"format\": \"zedazud figure\", \"version\": 1, \"points\": {\"A\": 60, \"B\": 360, \"F\": 150}}");
    ASSERT_TRUE(std::holds_alternative<FigureFile>(bare));
    EXPECT_EQ(std::get<FigureFile>(bare).x, (std::array<double, 3>{60, 360, 150}));
}

// The tasks a figure was kept with come back with it, numbered from 1 in
// the file; a file without them (an older one) has none.
TEST(FigureFile, TheTasksComeBackWithTheFigure)
{
    FigureStep step;
    step.points = {QPoint(100, 512), QPoint(600, 512), QPoint(250, 512)};
    FigureFile figure = figureFileOf(step, {}, DesignScale);
    EXPECT_FALSE(std::get<FigureFile>(readFigureText(figureText(figure))).task);
    figure.task = TaskPlace{true, TaskGrade::Grade8to9, 2, {{{0, 3}, {}, {7}}}};
    const QByteArray text = figureText(figure);
    const QJsonObject tasks = QJsonDocument::fromJson(text).object().value("tasks").toObject();
    EXPECT_EQ(tasks.value("grade").toString(), QStringLiteral("8-9"));
    EXPECT_EQ(tasks.value("task").toInt(), 3);
    EXPECT_EQ(tasks.value("met").toObject().value("7-8").toArray(), (QJsonArray{1, 4}));
    const auto read = readFigureText(text);
    ASSERT_TRUE(std::holds_alternative<FigureFile>(read));
    EXPECT_EQ(std::get<FigureFile>(read), figure);
}

// A pupil's answers come back as typed and chosen, with the numbers their
// task gave; every wrong form of them is refused with its reason.
TEST(FigureFile, TheAnswersComeBackAndAWrongOneIsRefused)
{
    FigureStep step;
    step.points = {QPoint(100, 512), QPoint(600, 512), QPoint(250, 512)};
    FigureFile figure = figureFileOf(step, {}, DesignScale);
    figure.task = TaskPlace{true, TaskGrade::Grade9to10, 4, {}, {}};
    figure.task->answers[2] = {TaskAnswer{0, QStringLiteral("130,76 cm²"), -1, std::array<double, 2>{145, 180.2}},
                               TaskAnswer{1, {}, 0, std::nullopt}};
    const QByteArray text = figureText(figure);
    const QJsonObject tasks = QJsonDocument::fromJson(text).object().value("tasks").toObject();
    const QJsonArray answers = tasks.value("answers").toObject().value("9-10").toArray();
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].toObject().value("task").toInt(), 1);
    EXPECT_EQ(answers[0].toObject().value("typed").toString(), QStringLiteral("130,76 cm²"));
    EXPECT_EQ(answers[0].toObject().value("given").toArray(), (QJsonArray{145, 180.2}));
    EXPECT_EQ(answers[1].toObject().value("chosen").toInt(), 1) << "numbered from 1, as the window lists them";
    const auto read = readFigureText(text);
    ASSERT_TRUE(std::holds_alternative<FigureFile>(read));
    EXPECT_EQ(std::get<FigureFile>(read), figure);

    const auto withAnswer = [&](const QJsonValue &answer) {
        QJsonObject root = QJsonDocument::fromJson(text).object();
        QJsonObject kept = root.value("tasks").toObject();
        kept.insert("answers", QJsonObject{{"9-10", QJsonArray{answer}}});
        root.insert("tasks", kept);
        return QJsonDocument(root).toJson();
    };
    const std::pair<QJsonValue, const char *> wrong[] = {
        {3, "„tasks“ nennt eine Antwort, die keine ist."},
        {QJsonObject{{"task", 1}, {"typed", 12}}, "„tasks“ nennt eine Antwort, die keine ist."},
        {QJsonObject{{"task", 1}, {"typed", QString(201, QLatin1Char('1'))}}, "„tasks“ nennt eine Antwort, die keine ist."},
        {QJsonObject{{"task", 0}}, "„tasks“ nennt eine Aufgabe, die es nicht gibt."},
        {QJsonObject{{"task", 1}, {"chosen", 4}}, "„tasks“ nennt eine Aufgabe, die es nicht gibt."},
        {QJsonObject{{"task", 1}, {"given", QJsonArray{1}}}, "„tasks“ nennt Zahlen einer Aufgabe, die keine sind."},
        {QJsonObject{{"task", 1}, {"given", QJsonArray{1, "2"}}}, "„tasks“ nennt Zahlen einer Aufgabe, die keine sind."},
        {QJsonObject{{"task", 1}, {"given", QJsonArray{1, 1e300}}}, "„tasks“ nennt Zahlen einer Aufgabe, die keine sind."},
    };
    for (const auto &[answer, reason] : wrong) {
        const auto refused = readFigureText(withAnswer(answer));
        ASSERT_TRUE(std::holds_alternative<QString>(refused)) << reason;
        EXPECT_EQ(std::get<QString>(refused), QString::fromUtf8(reason));
    }
}

// The simulation's delay and step come back with the figure; a value the
// window's boxes would not take is refused with its reason.
TEST(FigureFile, TheSimulationsDelayAndStepComeBackAndWrongOnesAreRefused)
{
    FigureStep step;
    step.points = {QPoint(100, 512), QPoint(600, 512), QPoint(250, 512)};
    FigureFile figure = figureFileOf(step, {}, DesignScale);
    figure.delay = 10;
    figure.step = 5;
    const QByteArray text = figureText(figure);
    const auto read = readFigureText(text);
    ASSERT_TRUE(std::holds_alternative<FigureFile>(read));
    EXPECT_EQ(std::get<FigureFile>(read), figure);
    const auto with = [&](const QJsonObject &simulation) {
        QJsonObject root = QJsonDocument::fromJson(text).object();
        root.insert("simulation", simulation);
        return QJsonDocument(root).toJson();
    };
    const std::pair<QJsonObject, const char *> wrong[] = {
        {{{"delay", 0}, {"step", 1}}, "„delay“ der Simulation ist keine ganze Zahl von 1 bis 50."},
        {{{"delay", 51}, {"step", 1}}, "„delay“ der Simulation ist keine ganze Zahl von 1 bis 50."},
        {{{"delay", 2.5}, {"step", 1}}, "„delay“ der Simulation ist keine ganze Zahl von 1 bis 50."},
        {{{"delay", 10}, {"step", 21}}, "„step“ der Simulation ist keine ganze Zahl von 0 bis 20."},
        {{{"delay", 10}, {"step", "5"}}, "„step“ der Simulation ist keine ganze Zahl von 0 bis 20."},
        {{{"delay", 10}}, "„step“ der Simulation ist keine ganze Zahl von 0 bis 20."},
    };
    for (const auto &[simulation, reason] : wrong) {
        const auto refused = readFigureText(with(simulation));
        ASSERT_TRUE(std::holds_alternative<QString>(refused)) << reason;
        EXPECT_EQ(std::get<QString>(refused), QString::fromUtf8(reason));
    }
}

// A figure handed out on a step of a proof opens there: "proof" names the
// proof and its step as the window counts it (from 1); any other is refused.
TEST(FigureFile, TheProofAndItsStepComeBackAndWrongOnesAreRefused)
{
    FigureStep step;
    step.points = {QPoint(100, 512), QPoint(600, 512), QPoint(250, 512)};
    step.proof = {Proof::Thales, 2};
    const QByteArray text = figureText(figureFileOf(step, {}, DesignScale));
    const QJsonObject proof = QJsonDocument::fromJson(text).object().value("proof").toObject();
    EXPECT_EQ(proof, (QJsonObject{{"name", "thales"}, {"step", 3}})) << "step 3 of 4, as the window counts";
    const auto read = readFigureText(text);
    ASSERT_TRUE(std::holds_alternative<FigureFile>(read));
    EXPECT_EQ(figureStepAt(std::get<FigureFile>(read), DesignScale).proof, step.proof);
    step.proof = {};
    EXPECT_FALSE(QJsonDocument::fromJson(figureText(figureFileOf(step, {}, DesignScale))).object().contains("proof"))
        << "no proof, no key";

    const auto with = [&](const QJsonObject &proofValue) {
        QJsonObject root = QJsonDocument::fromJson(text).object();
        root.insert("proof", proofValue);
        return QJsonDocument(root).toJson();
    };
    const char *noProof = "„proof“ nennt keinen der Beweise „thales“ oder „lunes“.";
    const std::pair<QJsonObject, QString> wrong[] = {
        {{{"name", "euklid"}, {"step", 1}}, QString::fromUtf8(noProof)},
        {{{"step", 1}}, QString::fromUtf8(noProof)},
        {{{"name", "thales"}, {"step", 0}}, QStringLiteral("„proof“ nennt einen Schritt, den es nicht gibt: erwartet wird 1 bis 4.")},
        {{{"name", "thales"}, {"step", 5}}, QStringLiteral("„proof“ nennt einen Schritt, den es nicht gibt: erwartet wird 1 bis 4.")},
        {{{"name", "lunes"}, {"step", 6}}, QStringLiteral("„proof“ nennt einen Schritt, den es nicht gibt: erwartet wird 1 bis 5.")},
        {{{"name", "lunes"}, {"step", 2.5}}, QStringLiteral("„proof“ nennt einen Schritt, den es nicht gibt: erwartet wird 1 bis 5.")},
        {{{"name", "lunes"}, {"step", "2"}}, QStringLiteral("„proof“ nennt einen Schritt, den es nicht gibt: erwartet wird 1 bis 5.")},
    };
    for (const auto &[proofValue, reason] : wrong) {
        const auto refused = readFigureText(with(proofValue));
        ASSERT_TRUE(std::holds_alternative<QString>(refused)) << reason.toStdString();
        EXPECT_EQ(std::get<QString>(refused), reason);
    }
}

// A figure beyond the drawing area (saved at full screen) is moved along AB
// into it in whole pixels, its lunes' reach of a tenth of AB beyond A and B
// with it, its lengths and its trace's shape kept to the pixel; one inside
// stays; one wider than the area is centred.
TEST(FigureFile, AFigureBeyondTheAreaIsMovedIntoItAndKeepsItsLengths)
{
    const double scale = DesignScale, left = -30, right = 470; // a drawing area of 500 design units
    FigureFile wide;
    wide.x = {-11.5, 486.9, 200};
    wide.traceC = true;
    wide.trace = {QPointF(300, 100)};
    const FigureStep before = figureStepAt(wide, scale);
    FigureStep step = before;
    std::vector<QPoint> trace = traceAt(wide, scale);
    const int by = fittingShift(wide, left, right, scale);
    shiftAlong(step, trace, by);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(step.points[i], before.points[i] + QPoint(by, 0)) << "every point the same whole pixels";
    EXPECT_EQ(trace[0], traceAt(wide, scale)[0] + QPoint(by, 0));
    const double reach = 0.12 * (486.9 + 11.5) + 8;
    const double middle = (wide.x[0] - reach + wide.x[1] + reach) / 2 + by / scale;
    EXPECT_NEAR(middle, (left + right) / 2, 1 / scale) << "wider than the area: centred";

    FigureFile narrow;
    narrow.x = {300, 520, 400}; // beyond the right edge only
    const int back = fittingShift(narrow, left, right, scale);
    EXPECT_LT(back, 0);
    EXPECT_LE(narrow.x[1] + 0.12 * 220 + 8 + back / scale, right) << "inside";
    EXPECT_GT(narrow.x[1] + 0.12 * 220 + 8 + (back + 1) / scale, right) << "as little as it takes";
    FigureFile inside;
    inside.x = {60, 340, 170};
    EXPECT_EQ(fittingShift(inside, left, right, scale), 0);
}

TEST(FigureFile, NoiseIsRefusedNotACrash)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        QByteArray noise(int(random() % 5000), '\0');
        for (char &c : noise)
            c = char(random());
        EXPECT_TRUE(std::holds_alternative<QString>(readFigureText(noise)));
    }
}

} // namespace
