#include "window_fixture.h"

#include "app/helpwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QCheckBox>
#include <QPushButton>
#include <QTextBrowser>

#include <cmath>
#include <functional>

namespace {

class Access : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        control<PaintBox>("PaintBox1")->setFocus();
        ASSERT_TRUE(control<PaintBox>("PaintBox1")->hasFocus());
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(control<PaintBox>("PaintBox1"), k, modifiers);
    }

    static QString accessible(QWidget *widget, QAccessible::Text what)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(what) : QString();
    }
};

TEST_F(Access, KeysSelectAndMoveTheHandlesUnderTheDragRules)
{
    const LessonState &state = window->lesson().state();
    EXPECT_EQ(window->lesson().selectedHandle(), 3); // F at start
    const int f = state.F().x();
    key(Qt::Key_Right);
    EXPECT_EQ(state.F().x(), f + 1);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(state.F().x(), f - 9);

    key(Qt::Key_B);
    const int b = state.B().x();
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(state.B().x(), b + 10);

    // A pushes F ahead of itself and stops 100 pixels before B.
    key(Qt::Key_A);
    editState([](LessonState &s) { s.A().setX(s.B().x() - 105); });
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Right);
    EXPECT_EQ(state.B().x() - state.A().x(), 100);
    EXPECT_EQ(state.F().x(), state.A().x() + 5);
    EXPECT_EQ(state.A().y(), state.B().y());
}

TEST_F(Access, SpaceStartsAndStopsTheSimulation)
{
    key(Qt::Key_Space);
    EXPECT_EQ(control<QPushButton>("D2")->text(), "Stopp");
    key(Qt::Key_Space);
    EXPECT_EQ(control<QPushButton>("D2")->text(), "Simulation");
}

// The ring around the keyboard's point: only while the keyboard is in use.
TEST_F(Access, TheRingShowsOnlyWhileTheKeyboardIsInUse)
{
    const auto handle = [&](int slot) { return window->lesson().state().HandlePoints[slot] + QPoint(window->lesson().state().ShiftX, 0); };
    const auto shown = [&] { return control<PaintBox>("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // How many pixels of the drawing area differ from the picture the export writes.
    const auto strayPixels = [&] {
        const QImage image = shown();
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += (image.pixel(x, y) & 0xFFFFFF) != (window->shownPicture().pixel(x, y) & 0xFFFFFF);
        return differing;
    };
    // Pixels of the ring around a point: black dashes on the circle of radius
    // 11, a white border just outside it.
    const auto ring = [&](QPoint centre) {
        const QImage image = shown();
        const auto at = [&](double radius, int degree) {
            const double a = degree * M_PI / 180;
            return image.pixel(centre + QPoint(qRound(radius * std::cos(a)), qRound(radius * std::sin(a))));
        };
        int black = 0, white = 0;
        for (int degree = 0; degree < 360; degree += 3) {
            black += qGray(at(11, degree)) < 64;
            white += qGray(at(13, degree)) > 240;
        }
        return std::pair(black, white);
    };

    // Focus from a click or the window's start shows nothing.
    EXPECT_EQ(strayPixels(), 0);

    // A key shows the ring around F, black dashes on white, also over the grey triangle.
    key(Qt::Key_F);
    const auto [black, white] = ring(handle(HandleF));
    EXPECT_GT(black, 30);
    EXPECT_GT(white, 100);

    // A mouse press takes it away; the keyboard then moves the point the mouse dragged.
    const QPoint a = handle(HandleA);
    QTest::mousePress(control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, a);
    QTest::mouseMove(control<PaintBox>("PaintBox1"), a + QPoint(7, 0));
    QTest::mouseRelease(control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, a + QPoint(7, 0));
    EXPECT_EQ(strayPixels(), 0);
    const int ax = window->lesson().state().A().x();
    key(Qt::Key_Right);
    EXPECT_EQ(window->lesson().state().A().x(), ax + 1);
    EXPECT_GT(ring(handle(HandleA)).first, 30);

    // Tab into the drawing shows it at once; leaving it hides it.
    control("D2")->setFocus();
    EXPECT_EQ(strayPixels(), 0);
    QTest::mouseClick(control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, QPoint(700, 100));
    control("D2")->setFocus();
    control<PaintBox>("PaintBox1")->setFocus(Qt::TabFocusReason);
    EXPECT_GT(ring(handle(HandleA)).first, 30);
}

TEST_F(Access, TheFigureSaysWhatItIsThenItsResultLines)
{
    QWidget *box = control<PaintBox>("PaintBox1");
    EXPECT_EQ(accessible(box, QAccessible::Name), "Thales-Figur");
    const QString before = accessible(box, QAccessible::Description);
    // The start figure: A at 99, B at 562, F at 281 (pixels; 2 a millimetre).
    EXPECT_TRUE(before.startsWith("Thaleskreis über der Strecke AB mit dem rechtwinkligen Dreieck ABC; "
                                  "C liegt auf dem Halbkreis senkrecht über dem Fußpunkt F.\n"
                                  "AB = 232 mm, AF = 91 mm, FB = 140,5 mm.\n" // AB as its line rounds it
                                  "Gezeigt: Innenwinkel, Ergebnisse.\n"
                                  "Hypotenuse AB = 232\nKathete AC = "))
        << before.toStdString();
    EXPECT_EQ(before.count('\n'), 7); // three lines of summary, five result lines

    // A drag changes the lines, and the description follows when it ends.
    const QPoint f = window->lesson().state().F() + QPoint(window->lesson().state().ShiftX, 0);
    QTest::mousePress(box, Qt::LeftButton, {}, f);
    QTest::mouseMove(box, f + QPoint(80, 0));
    QTest::mouseRelease(box, Qt::LeftButton, {}, f + QPoint(80, 0));
    const QString after = accessible(box, QAccessible::Description);
    EXPECT_TRUE(after.contains("AF = 131 mm, FB = 100,5 mm.")) << after.toStdString();
    EXPECT_TRUE(after.contains(window->lastReadouts().back().text));

    // The two radii of each pair of circles are told apart by their centres.
    control<QCheckBox>("CB2")->setChecked(true);
    control<QCheckBox>("CB3")->setChecked(true);
    (void)QTest::qWaitFor([&] { return accessible(box, QAccessible::Description).contains("um V = "); });
    const QString circles = accessible(box, QAccessible::Description);
    for (const char *centre : {"Außenkreisradius um S = ", "Außenkreisradius um T = ", "Innenkreisradius um U = ",
                               "Innenkreisradius um V = "})
        EXPECT_EQ(circles.count(QString::fromUtf8(centre)), 1) << centre << "\n" << circles.toStdString();
    EXPECT_FALSE(circles.contains("Außenkreisradius = ")) << "no line a listener cannot place";
    control<QCheckBox>("CB2")->setChecked(false);
    control<QCheckBox>("CB3")->setChecked(false);

    // Without the result lines the figure still says what it is.
    control<QCheckBox>("CB5")->setChecked(false);
    control<QCheckBox>("CB6")->setChecked(false);
    const QString settled = "Thaleskreis über der Strecke AB mit dem rechtwinkligen Dreieck ABC; "
                            "C liegt auf dem Halbkreis senkrecht über dem Fußpunkt F.\n"
                            "AB = 232 mm, AF = 131 mm, FB = 100,5 mm.\n"
                            "Gezeigt: nur die Figur.";
    (void)QTest::qWaitFor([&] { return accessible(box, QAccessible::Description) == settled; });
    EXPECT_EQ(accessible(box, QAccessible::Description), settled);
}

// While the simulation runs a screen reader hears a few states a second;
// when it stops, the last one at once.
TEST_F(Access, TheRunningFigureIsDescribedAFewTimesASecond)
{
    QWidget *box = control<PaintBox>("PaintBox1");
    // The description as a reader polling every 5 ms would find it.
    QStringList heard;
    const auto listen = [&](int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            QTest::qWait(5);
            if (heard.isEmpty() || heard.back() != box->accessibleDescription())
                heard << box->accessibleDescription();
        }
    };
    listen(50);
    heard.clear();
    key(Qt::Key_Space);
    listen(1000);
    EXPECT_GE(heard.size(), 2);
    EXPECT_LE(heard.size(), 1000 / 250 + 1);
    EXPECT_GT(window->lesson().state().F().x(), 281 + 30); // the figure moved some 60 pixels
    key(Qt::Key_Space);
    const QString stopped = box->accessibleDescription(); // at once, without waiting
    listen(300);
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.back(), stopped);
    EXPECT_EQ(heard.back(), accessible(box, QAccessible::Description));
    EXPECT_TRUE(heard.back().contains(QStringLiteral("AF = %1 mm").arg((window->lesson().state().F().x() - 99) / 2.0)
                                          .replace(u'.', u',')))
        << heard.back().toStdString();
}

TEST_F(Access, ControlsAreNamedByTheirCaptions)
{
    EXPECT_EQ(accessible(control("CB4"), QAccessible::Name), "Möndchen");
    EXPECT_EQ(accessible(control("D2"), QAccessible::Name), "Simulation");
    EXPECT_EQ(accessible(control("Rx1"), QAccessible::Name), "Verzögerung");
    EXPECT_EQ(accessible(control("rx2"), QAccessible::Name), "Schrittweite");
    EXPECT_EQ(accessible(control("S14"), QAccessible::Name), "Koordinatenachsen");
}

// Assistive technology is offered what the window shows, and nothing hidden.
TEST_F(Access, HiddenControlsAreNotOffered)
{
    QStringList offered, hidden;
    // Qt's own parts of a scroll area come and go with the text and are
    // offered as invisible; the design's controls are what counts.
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        auto *widget = qobject_cast<QWidget *>(node->object());
        if (widget && widget->objectName().startsWith(QLatin1String("qt_")))
            return;
        if (widget) {
            offered << widget->objectName();
            if (!widget->isVisible())
                hidden << widget->objectName();
        }
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window.get()));
    EXPECT_TRUE(hidden.isEmpty()) << hidden.join(u' ').toStdString();
    for (const char *name : {"PaintBox1", "D2", "Rx1", "rx2", "CB1", "CB6", "M2"})
        EXPECT_TRUE(offered.contains(QLatin1String(name))) << name;
    for (const char *name : {"Co2", "ListBox1", "SG1", "TB1", "LB2"})
        EXPECT_FALSE(offered.contains(QLatin1String(name))) << name;
    // The axes' button lies beyond the bar at the design's width: offered
    // only once a wider window shows it.
    EXPECT_FALSE(offered.contains(QStringLiteral("S14"))) << "out of view";
    QWidget *bar = control("S14")->parentWidget();
    bar->resize(bar->width() + 60, bar->height()); // as a maximised window stretches it
    offered.clear();
    walk(QAccessible::queryAccessibleInterface(window.get()));
    EXPECT_TRUE(offered.contains(QStringLiteral("S14"))) << "in view in a wider window";
}

// Ctrl+I and the help's button show "Über zedazud"; Ctrl+Q quits.
TEST_F(Access, AboutBoxAndQuit)
{
    QString title, text;
    const auto readAbout = [&] {
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
    };
    readAbout();
    QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(title, "Über zedazud");
    EXPECT_TRUE(text.contains("zedazud 1.0.0")) << text.toStdString();
    EXPECT_TRUE(text.contains("GPL-3.0-or-later"));

    window->showHelp();
    ASSERT_NE(window->helpWindow(), nullptr);
    auto *about = window->helpWindow()->findChild<QPushButton *>(QStringLiteral("AboutButton"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), "Über zedazud");
    title.clear();
    readAbout();
    about->click();
    EXPECT_EQ(title, "Über zedazud");

    window->helpWindow()->close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

// The help and the manual name the keys that undo, redo and start afresh,
// and how a projector gets a window it can show whole.
TEST_F(Access, TheHelpAndTheManualNameTheClassroomKeys)
{
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_NE(window->helpWindow(), nullptr);
    const QString help = window->helpWindow()->text();
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("1000"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    man.setProcessEnvironment(environment);
    man.start(QStringLiteral("man"), {QStringLiteral("-l"), QString::fromUtf8(ZEDAZUD_SOURCE_DIR) + QStringLiteral("/data/zedazud.de.1")});
    ASSERT_TRUE(man.waitForFinished(30000));
    const QString manual = QString::fromUtf8(man.readAllStandardOutput());
    ASSERT_TRUE(manual.contains("IM UNTERRICHT")) << manual.left(200).toStdString();
    for (const char *words :
         {"Strg+Z", "Strg+Y", "Strg+Umschalt+Z", "Strg+R", "Neu beginnen", "--scale fit", "C frei", "Spur von C", "Aufgaben"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(words))) << "help: " << words;
        EXPECT_TRUE(manual.contains(QString::fromUtf8(words))) << "manual: " << words;
    }
}

TEST_F(Access, F1OpensTheHelp)
{
    EXPECT_EQ(window->helpWindow(), nullptr);
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    const QString text = window->helpWindow()->text();
    EXPECT_TRUE(text.contains("Satz des Thales"));
    EXPECT_TRUE(text.contains("Möndchen"));
    // It explains the picture as drawn, with a drawing of the angles of its
    // own, tells the proof's radius CM from the colours' height CF, and
    // speaks of the simulation without a timer's terms.
    EXPECT_TRUE(text.contains("90° − α = β"));
    // Why the three rounded angles of a free C may not add up to 180°.
    EXPECT_TRUE(text.contains("179,9° oder 180,1°"));
    EXPECT_TRUE(text.contains("zwischen CA und CF"));
    EXPECT_TRUE(text.contains("Der Beweis teilt den Winkel bei C also mit dem Radius CM."));
    EXPECT_TRUE(text.contains("mit der Höhe CF"));
    EXPECT_FALSE(text.contains("Das Programm zeigt genau das"));
    for (const char *timerTalk : {" ms", "Millisekunden", "in der Sekunde"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(timerTalk))) << timerTalk;
    auto *browser = window->helpWindow()->findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    const QImage angles = browser->document()
                              ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("winkel.png")))
                              .value<QImage>();
    ASSERT_FALSE(angles.isNull());
    int blue = 0;
    for (int y = 0; y < angles.height(); ++y)
        for (int x = 0; x < angles.width(); ++x)
            blue += (angles.pixel(x, y) & 0xFFFFFF) == 0x4040FF;
    EXPECT_GT(blue, 100) << "the blue angle marks";
}

} // namespace
