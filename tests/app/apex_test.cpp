#include "window_fixture.h"

#include "program_run.h"

#include <QCheckBox>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The angle at c of the triangle a b c, in degrees, by the cosine of the
// angle between the two sides.
double angleAt(QPointF c, QPointF a, QPointF b)
{
    const QPointF u = a - c, v = b - c;
    return std::acos(QPointF::dotProduct(u, v) / (std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y()))) * 180 / Pi;
}

// An angle as the result lines write it: one decimal, a decimal comma, no ",0".
QString degrees(double angle)
{
    QString text = QString::number(std::round(angle * 10) / 10, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text.replace(u'.', u',');
}

// The design's drawing area has its base line at y 512; with A at 100 and
// B at 600 the Thales circle has its centre at (350, 512) and radius 250.
TEST(ApexOnTheCommandLine, GammaIsTheAngleAtCAndSaysWhereCLies)
{
    const QPointF a(100, 512), b(600, 512), m(350, 512);
    const double r = 250;
    const QPoint apexes[] = {
        {350, 412}, {150, 480}, {500, 313}, // inside
        {500, 312}, {350, 262}, {150, 362}, // on: 150² + 200², 0² + 250², 200² + 150² = 250²
        {500, 311}, {300, 150}, {590, 100}, // outside
    };
    QTemporaryDir folder;
    for (const QPoint &c : apexes) {
        const ProgramRun run = zedazud({"--render", folder.filePath("c.png"), "--points", "100,600,250", "--apex",
                                        QStringLiteral("%1,%2").arg(c.x()).arg(c.y()), "--readouts"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const double d2 = std::pow(c.x() - m.x(), 2) + std::pow(c.y() - m.y(), 2);
        const QString where = d2 < r * r   ? QStringLiteral("innerhalb des Thaleskreises: γ > 90°")
                            : d2 == r * r ? QStringLiteral("auf dem Thaleskreis: γ = 90°")
                                          : QStringLiteral("außerhalb des Thaleskreises: γ < 90°");
        const QString gamma = QStringLiteral("γ = %1°").arg(degrees(angleAt(c, a, b)));
        EXPECT_TRUE(run.out.contains(QStringLiteral("170\t") + gamma + u'\n'))
            << c.x() << "," << c.y() << ": " << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("186\tC liegt ") + where + u'\n'))
            << c.x() << "," << c.y() << ": " << run.out.toStdString();
        // The angles at A and B are the free triangle's.
        if (d2 != r * r) {
            EXPECT_TRUE(run.out.contains(QStringLiteral("Winkel Alpha = %1°").arg(degrees(angleAt(a, b, c)))))
                << run.out.toStdString();
        }
    }
}

// With C outside the circle the triangle reaches over the Thales arc: the
// arc still shows over the triangle's fill. With A at 100 and B at 600 the
// arc's points are (350 + 250 cos t, 512 - 250 sin t).
TEST(ApexOnTheCommandLine, OutsideTheCircleTheArcShowsOverTheTriangle)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("aussen.png");
    ASSERT_EQ(zedazud({"--render", path, "--points", "100,600,300", "--apex", "300,40", "--show", "none"}).status, 0);
    const QImage picture(path);
    // The picture shifts the figure sideways: A's red dot is where its x is.
    int first = -1, last = -1;
    for (int x = 0; x < picture.width() && (last < 0 || last == x - 1); ++x) {
        if ((picture.pixel(x, 512) & 0xFFFFFF) == 0xFF0000) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    ASSERT_GE(first, 0) << "A's dot on the base line";
    const double shift = (first + last) / 2.0 - 100;
    const QPointF a(100 + shift, 512), b(600 + shift, 512), c(300 + shift, 40);
    // Inside the triangle and 4 pixels from its sides: the side of each edge c lies on.
    const auto inside = [&](QPointF p) {
        const auto side = [](QPointF u, QPointF v, QPointF w) {
            return ((v.x() - u.x()) * (w.y() - u.y()) - (v.y() - u.y()) * (w.x() - u.x())) / std::hypot(v.x() - u.x(), v.y() - u.y());
        };
        return side(a, b, p) * side(a, b, c) > 0 && std::abs(side(a, b, p)) > 4 && side(b, c, p) * side(b, c, a) > 0
               && std::abs(side(b, c, p)) > 4 && side(c, a, p) * side(c, a, b) > 0 && std::abs(side(c, a, p)) > 4;
    };
    int covered = 0, shownDark = 0;
    for (double t = 0.05; t < Pi - 0.05; t += 0.01) {
        const QPointF p(350 + shift + 250 * std::cos(t), 512 - 250 * std::sin(t));
        if (!inside(p))
            continue;
        ++covered;
        bool dark = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                dark = dark || qGray(picture.pixel(int(std::lround(p.x())) + dx, int(std::lround(p.y())) + dy)) < 100;
        }
        shownDark += dark ? 1 : 0;
    }
    ASSERT_GT(covered, 100) << "the arc runs through the triangle";
    EXPECT_EQ(shownDark, covered);
}

TEST(ApexOnTheCommandLine, ACOutsideTheStripAboveABIsRefused)
{
    expectRefused("right of B", {"--render", "OUT.png", "--points", "100,600,250", "--apex", "700,300"});
    expectRefused("on the base line", {"--render", "OUT.png", "--points", "100,600,250", "--apex", "300,512"});
    expectRefused("no pair", {"--render", "OUT.png", "--apex", "300"});
    expectRefused("not with a worksheet", {"--worksheet", "OUT.pdf", "--apex", "300,300"});
}

class ApexWindow : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A diameter of 500 pixels: the circle's radius is whole.
        placeHandles(100, 600, 250);
        window->lesson().forgetSteps(); // the figure the history begins with
    }

    const LessonState &state() const { return window->lesson().state(); }
    PaintBox *box() const { return control<PaintBox>("PaintBox1"); }
    QPoint onSurface(QPoint p) const { return p + QPoint(state().ShiftX, 0); }
    int baseY() const { return state().A().y(); }

    // C above F on the arc, by the altitude theorem: h² = AF · FB.
    QPoint apexOnArc(int footX) const
    {
        const double h = std::sqrt(double(footX - 100) * (600 - footX));
        return {footX, int(std::lround(baseY() - h))};
    }

    void drag(QPoint from, const std::vector<QPoint> &through)
    {
        QTest::mousePress(box(), Qt::LeftButton, {}, onSurface(from));
        for (const QPoint &to : through)
            QTest::mouseMove(box(), onSurface(to));
        QTest::mouseRelease(box(), Qt::LeftButton, {}, onSurface(through.back()));
    }
    void tick(const char *name) { QTest::mouseClick(control<QCheckBox>(name), Qt::LeftButton, {}, QPoint(6, 8)); }

    QRgb shown(QPoint p) const { return window->shownPicture().pixel(onSurface(p)) & 0xFFFFFF; }
    QStringList lines() const
    {
        QStringList texts;
        for (const ReadoutText &line : window->lastReadouts())
            texts << line.text;
        return texts;
    }
};

TEST_F(ApexWindow, DraggingCAlongTheArcMovesFToItsFoot)
{
    const QPoint c = apexOnArc(250);
    ASSERT_EQ(shown(c), 0xFF0000u); // C's red dot
    drag(c, {c + QPoint(30, 40), QPoint(310, 100)}); // the pointer's height does not matter
    EXPECT_EQ(shown(QPoint(310, baseY())), 0xFF0000u) << "F's red mark under C";
    EXPECT_NE(shown(QPoint(250, baseY())), 0xFF0000u) << "F has left its place";
    EXPECT_EQ(shown(apexOnArc(310)), 0xFF0000u) << "C on the arc above F";
    const QPointF onArc(310, baseY() - std::sqrt(210.0 * 290));
    EXPECT_TRUE(lines().contains("Winkel Alpha = " + degrees(angleAt(QPointF(100, 512), QPointF(600, 512), onArc)) + "°"))
        << lines().join(" | ").toStdString();

    // One step of the history; the key C then moves C along the arc too.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state().F().x(), 250);
    QTest::keyClick(box(), Qt::Key_C);
    QTest::keyClick(box(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(state().F().x(), 260);
    EXPECT_EQ(shown(apexOnArc(260)), 0xFF0000u);
}

TEST_F(ApexWindow, AFreeCShowsItsAngleAndWhereItLies)
{
    tick("CBFrei");
    drag(apexOnArc(250), {QPoint(300, 150)});
    const QPoint c(300, 150);
    EXPECT_TRUE(lines().contains("γ = " + degrees(angleAt(c, QPointF(100, 512), QPointF(600, 512))) + "°"))
        << lines().join(" | ").toStdString();
    EXPECT_TRUE(lines().contains("C liegt außerhalb des Thaleskreises: γ < 90°"));
    EXPECT_FALSE(lines().contains("Hypotenuse AB = 250")) << "no right triangle, no hypotenuse";
    // γ's mark in a colour of its own, on the bisector 20 pixels from C.
    const QPointF u = QPointF(100, 512) - QPointF(c), v = QPointF(600, 512) - QPointF(c);
    const QPointF bisector = u / std::hypot(u.x(), u.y()) + v / std::hypot(v.x(), v.y());
    const QPointF inMark = QPointF(c) + bisector * (20 / std::hypot(bisector.x(), bisector.y()));
    EXPECT_EQ(shown(inMark.toPoint()), qRgb(255, 140, 0) & 0xFFFFFFu);
    EXPECT_EQ(shown(QPoint(300, baseY())), 0xFF0000u) << "F, the foot of C";

    drag(c, {QPoint(300, 400)});
    EXPECT_TRUE(lines().contains("C liegt innerhalb des Thaleskreises: γ > 90°"));
    // Brought within a few pixels of the arc, C is on the circle again.
    const QPoint arc = apexOnArc(300);
    drag(QPoint(300, 400), {arc + QPoint(0, 3)});
    EXPECT_TRUE(lines().contains("γ = 90°"));
    EXPECT_TRUE(lines().contains("C liegt auf dem Thaleskreis: γ = 90°"));
    EXPECT_TRUE(lines().contains("Hypotenuse AB = 250"));
    // The right angle's square along both legs, its dot 6 pixels along each.
    const QPointF at(arc), toA = QPointF(100, 512) - at, toB = QPointF(600, 512) - at;
    const QPointF dot = at + toA * (6 / std::hypot(toA.x(), toA.y())) + toB * (6 / std::hypot(toB.x(), toB.y()));
    EXPECT_EQ(shown(dot.toPoint()), 0u) << "the dot in the square";

    // Unticked, C goes back onto the circle above F.
    drag(arc, {QPoint(300, 100)});
    tick("CBFrei");
    EXPECT_EQ(shown(apexOnArc(300)), 0xFF0000u);
    EXPECT_FALSE(lines().contains("C liegt außerhalb des Thaleskreises: γ < 90°"));
    EXPECT_TRUE(lines().contains("Hypotenuse AB = 250"));
}

TEST_F(ApexWindow, AScreenReaderHearsWhereAFreeCLiesAndItsAngle)
{
    tick("CBFrei");
    control<QCheckBox>("CB6")->setChecked(false);
    drag(apexOnArc(250), {QPoint(300, 400)});
    const QString gamma = degrees(angleAt(QPointF(300, 400), QPointF(100, 512), QPointF(600, 512)));
    const QString heard = box()->accessibleDescription();
    EXPECT_TRUE(heard.startsWith("Dreieck ABC über der Strecke AB; C ist frei und steht senkrecht über F.\n"
                                 "C liegt innerhalb des Thaleskreises: γ > 90° (γ = " + gamma + "°).\n"))
        << heard.toStdString();
    EXPECT_TRUE(heard.contains("Gezeigt: Innenwinkel, C frei.")) << heard.toStdString();
}

TEST_F(ApexWindow, TheTraceOfCLiesOnTheThalesCircle)
{
    const QRgb trace = qRgb(160, 0, 160) & 0xFFFFFF;
    const auto tracePixels = [&](const QImage &image) {
        std::vector<QPoint> found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == trace)
                    found.push_back(QPoint(x, y) - QPoint(state().ShiftX, 0));
            }
        }
        return found;
    };
    tick("CBSpur");
    std::vector<QPoint> path;
    for (int x = 130; x <= 570; x += 20)
        path.push_back(QPoint(x, 300));
    drag(apexOnArc(250), path);
    window->Timer1Timer(); // a tick of the simulation leaves its place too

    const std::vector<QPoint> marked = tracePixels(window->shownPicture());
    EXPECT_GT(marked.size(), 40u);
    for (const QPoint &p : marked)
        EXPECT_NEAR(std::hypot(p.x() - 350.0, p.y() - 512.0), 250, 2.5) << p.x() << "," << p.y();

    // The picture written to a file holds the trace.
    QTemporaryDir folder;
    ASSERT_TRUE(window->exportPicture(folder.filePath("t.png")));
    EXPECT_EQ(tracePixels(QImage(folder.filePath("t.png"))).size(), marked.size());

    // On a drawing area twice the design's, each mark is larger than the
    // design's 3 pixels: 5 pixels wide.
    const QString figure = folder.filePath("spur.zedazud");
    ASSERT_TRUE(window->exports().writeFigure(figure));
    const auto markWidth = [&](const char *size) {
        const QString png = folder.filePath(QStringLiteral("spur-%1.png").arg(QString::fromLatin1(size)));
        EXPECT_EQ(zedazud({"--render", png, "--figure", figure, "--size", size}).status, 0);
        const QImage image(png);
        int widest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0, run = 0; x < image.width(); ++x) {
                run = (image.pixel(x, y) & 0xFFFFFF) == trace ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        return widest;
    };
    EXPECT_EQ(markWidth("826x661"), 3);
    EXPECT_EQ(markWidth("1652x1322"), 5);

    // Unticking clears it, and so does a fresh start.
    tick("CBSpur");
    EXPECT_TRUE(tracePixels(window->shownPicture()).empty());
    tick("CBSpur");
    drag(state().F(), {QPoint(400, baseY())});
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    for (const QPoint &p : tracePixels(window->shownPicture()))
        EXPECT_LE((p - apexOnArc(state().F().x())).manhattanLength(), 3) << "only where C starts";
}

} // namespace
