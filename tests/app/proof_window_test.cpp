// The proofs in the real window: "Beweis" opens them where the description
// stands, the steps go forwards and back by button and by Page Up and Page
// Down, each step's sentence carries the figure's numbers (worked out here
// from A, B and F), its marks show in the picture in place of the boxes'
// own, and leaving the proof brings back the description and the picture.
#include "tests/app/window_fixture.h"

#include "render/palette.h"
#include "render/picture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>
#include <numbers>

namespace {

class ProofWindow : public WindowTest
{
protected:
    // A at 100, B at 600, F at 230: C on the circle at h = √(AF · FB) above F.
    void SetUp() override
    {
        WindowTest::SetUp();
        placeHandles(100, 600, 230);
    }

    QString sentence() { return control<QLabel>("LBeweis")->text().replace(QChar(0x00A0), QLatin1Char(' ')); }
    QString stepLine() { return control<QLabel>("LSchritt")->text(); }

    // A pixel of the picture inside the angle at the vertex, between the rays
    // to p and q, this far out, a third of the way from the ray to p (the
    // bisector of ACM may run along CF).
    QRgb insideAngle(QPointF vertex, QPointF p, QPointF q, double out)
    {
        const QPointF u = (p - vertex) / std::hypot((p - vertex).x(), (p - vertex).y());
        const QPointF w = (q - vertex) / std::hypot((q - vertex).x(), (q - vertex).y());
        const QPointF d = (2 * u + w) / std::hypot((2 * u + w).x(), (2 * u + w).y());
        const QPointF at = vertex + d * out;
        const int shift = window->lesson().state().ShiftX;
        return pixel(int(std::lround(at.x())) + shift, int(std::lround(at.y())));
    }
};

TEST_F(ProofWindow, TheThalesProofWalksOnTheFigureAndLeavesItAsItWas)
{
    const int baseY = window->lesson().state().A().y();
    const double h = std::sqrt(130.0 * 370.0);
    const QPointF a(100, baseY), b(600, baseY), c(230, baseY - h), m(350, baseY);
    const double alpha = std::atan2(h, 130.0) * 180 / std::numbers::pi;
    const QRgb blue = figureColours(FigurePalette::Design).alpha & 0xFFFFFF;
    const QRgb green = figureColours(FigurePalette::Design).beta & 0xFFFFFF;
    const QImage before = window->shownPicture();

    control<QPushButton>("BBeweis")->click();
    EXPECT_TRUE(control("PBeweis")->isVisible());
    EXPECT_FALSE(control("M2")->isVisible()) << "the proof stands where the description stood";
    EXPECT_EQ(control<Panel>("P16")->text(), QStringLiteral("Beweis"));
    EXPECT_EQ(control<QComboBox>("CBBeweis")->currentText(), QStringLiteral("Satz des Thales"));
    EXPECT_EQ(stepLine(), QStringLiteral("Schritt 1 von 4"));
    EXPECT_TRUE(sentence().contains(QStringLiteral("MA = MB = MC = 125 mm"))) << sentence().toStdString();
    EXPECT_FALSE(control<QPushButton>("BSchrittZurueck")->isEnabled());
    EXPECT_NE(insideAngle(a, b, c, 15), blue) << "the angle marks of the box give way to the step's";

    control<QPushButton>("BSchrittWeiter")->click();
    EXPECT_EQ(stepLine(), QStringLiteral("Schritt 2 von 4"));
    const QString angle = QString::number(std::round(alpha * 10) / 10, 'f', 1).replace('.', ',') + QStringLiteral("°");
    EXPECT_TRUE(sentence().contains(QStringLiteral("der Winkel ACM je ") + angle)) << sentence().toStdString();
    // The angle at A and the part of γ beside CA, in one colour.
    EXPECT_EQ(insideAngle(a, b, c, 15), blue);
    EXPECT_EQ(insideAngle(c, a, m, 15), blue);
    EXPECT_EQ(insideAngle(b, a, c, 15), green) << "the angle at B and beside CB in another";
    EXPECT_EQ(insideAngle(c, b, m, 15), green);

    // What the window saves or prints is what it shows, the step's marks too.
    EXPECT_EQ(renderPicture(window->currentPicture()).image.convertToFormat(QImage::Format_RGB32),
              window->shownPicture().convertToFormat(QImage::Format_RGB32));

    QTest::keyClick(control("PaintBox1"), Qt::Key_PageDown);
    QTest::keyClick(control("PaintBox1"), Qt::Key_PageDown);
    EXPECT_EQ(stepLine(), QStringLiteral("Schritt 4 von 4"));
    EXPECT_FALSE(control<QPushButton>("BSchrittWeiter")->isEnabled());
    QTest::keyClick(control("PaintBox1"), Qt::Key_PageUp);
    EXPECT_EQ(stepLine(), QStringLiteral("Schritt 3 von 4"));
    window->lesson().undo();
    EXPECT_EQ(stepLine(), QStringLiteral("Schritt 4 von 4")) << "undo walks back through the proof";

    control<QComboBox>("CBBeweis")->setCurrentIndex(1);
    emit control<QComboBox>("CBBeweis")->activated(1);
    EXPECT_EQ(stepLine(), QStringLiteral("Schritt 1 von 5"));
    EXPECT_TRUE(sentence().contains(QStringLiteral("π · AC² / 8"))) << sentence().toStdString();

    control<QPushButton>("BBeweis")->click();
    EXPECT_FALSE(control("PBeweis")->isVisible());
    EXPECT_TRUE(control("M2")->isVisible());
    EXPECT_EQ(control<Panel>("P16")->text(), QStringLiteral("Beschreibung"));
    EXPECT_EQ(window->shownPicture(), before) << "the picture outside the proof as it was";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

// The tasks and a proof take the description's place in turn.
TEST_F(ProofWindow, TheTasksAndAProofTakeTurns)
{
    control<QPushButton>("BBeweis")->click();
    control<QPushButton>("BAufgaben")->click();
    EXPECT_TRUE(control("PAufgabe")->isVisible());
    EXPECT_FALSE(control("PBeweis")->isVisible());
    EXPECT_FALSE(control<QPushButton>("BBeweis")->isChecked());
    control<QPushButton>("BBeweis")->click();
    EXPECT_TRUE(control("PBeweis")->isVisible());
    EXPECT_FALSE(control("PAufgabe")->isVisible());
    EXPECT_FALSE(control<QPushButton>("BAufgaben")->isChecked());
}

} // namespace
