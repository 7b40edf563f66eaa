// Printing: a page through QPrinter into a PDF file (no printer needed),
// read back with poppler.
#include "app/printing.h"
#include "model/view.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Columns from the first to the last that hold anything but white, in the
// rows above limit.
std::pair<int, int> inkColumns(const QImage &image, int limit)
{
    int left = image.width(), right = -1;
    for (int y = 0; y < std::min(limit, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(Printing, APageHoldsTheDrawingCentredAsLargeAsItFitsAndTheFooter)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("seite.pdf"));
    PictureSource source;
    placeStartHandles(source.state, QSize(826, 661));
    source.panel = source.paintBox = QSize(826, 661);
    source.ticks = {false, true, true, true, true, true, true};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printLesson(printer, source, LessonTitle, QDate(2026, 12, 14));

    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Satz des Thales und Möndchen des Hippokrates · 14. Dezember 2026")))
        << text.toStdString();
    const RenderedPicture still = renderPicture(source);
    ASSERT_FALSE(still.readouts.empty());
    EXPECT_TRUE(text.simplified().contains(still.readouts.front().text.simplified()))
        << "a drawing with its text, not a bitmap: " << still.readouts.front().text.toStdString() << " in "
        << text.toStdString();
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

    // At 72 dpi a pixel is a point: the drawing spans the printable width
    // (A4 portrait is narrower than the picture's shape), centred.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                    QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("seite"))});
    const QImage page(folder.filePath(QStringLiteral("seite.png")));
    ASSERT_FALSE(page.isNull());
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    const double scale = printable.width() / 826;
    const auto [stillLeft, stillRight] = inkColumns(still.image, still.image.height());
    const auto [left, right] = inkColumns(page, static_cast<int>(printable.bottom()) - 30);
    EXPECT_NEAR(left, printable.left() + scale * stillLeft, 3);
    EXPECT_NEAR(right, printable.left() + scale * (stillRight + 1), 3);
}

// Ctrl+P asks where to print.
TEST_F(WindowTest, ControlPOpensThePrintDialog)
{
    QString seen;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            seen = dialog->windowTitle();
            dialog->reject();
        }
    });
    QTest::keyClick(control<PaintBox>("PaintBox1"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(seen, "Zeichnung drucken");
}

// The save dialog's worksheet: four figures with the boxes ticked as in
// the window, the tasks of the middle grade, then the answers.
TEST_F(WindowTest, TheWindowWritesAWorksheetWithItsTicks)
{
    control<QCheckBox>("CB4")->setChecked(true); // Möndchen
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("blatt.pdf"));
    QString error;
    ASSERT_TRUE(window->exportWorksheet(pdf, 99, &error)) << error.toStdString();
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral("Berechne die Winkel α und β.")), TFInter::WorksheetFigures);
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("Figur \\d: AB = \\d+ mm, AF = \\d+ mm"))),
              TFInter::WorksheetFigures);
    EXPECT_TRUE(text.contains(QStringLiteral("γ = 90°")));
}

} // namespace
