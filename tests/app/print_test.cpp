// Printing: a page through QPrinter into a PDF file (no printer needed),
// read back with poppler.
#include "app/printing.h"
#include "interact/drag.h"
#include "model/view.h"
#include "reddots.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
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

QString printToPdf(const PictureSource &source, const QString &pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printLesson(printer, source, lessonTitle(), QDate(2026, 12, 14));
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// A figure at true scale: the printed AB, measured between the
// centres of its dots, is as many millimetres as the drawing's AB in pixels
// over two; the page lies across, as the figure does; the footer says so.
TEST(Printing, TheFigureIsPrintedAtTrueScaleWithItsScaleBeneath)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("seite.pdf"));
    PictureSource source;
    source.panel = source.paintBox = QSize(826, 661);
    source.state = lessonWithHandlesAt(source.panel, {250, 490, 330}); // AB 120 mm
    source.ticks = {false, false, false, true, true, true};     // lunes, angles, result lines
    const QString text = printToPdf(source, pdf);
    EXPECT_TRUE(text.contains(
        QStringLiteral("Satz des Thales und Möndchen des Hippokrates · 14. Dezember 2026 · Maßstab 1:1")))
        << text.toStdString();
    const RenderedPicture still = renderPicture(source);
    ASSERT_FALSE(still.readouts.empty());
    EXPECT_TRUE(text.simplified().contains(still.readouts.front().text.simplified()))
        << "a drawing with its text, not a bitmap: " << still.readouts.front().text.toStdString();
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595")))) << "landscape";

    run(QStringLiteral("pdftoppm"), {"-r", "254", "-png", "-singlefile", pdf, folder.filePath("seite")});
    const std::vector<double> dots = redDots(QImage(folder.filePath("seite.png")).convertToFormat(QImage::Format_RGB32));
    ASSERT_GE(dots.size(), 2u);
    const double abMillimetres = (source.state.B().x() - source.state.A().x()) / 2.0;
    EXPECT_NEAR((dots.back() - dots.front()) / 10, abMillimetres, 0.5) << "10 pixels a millimetre at 254 dpi";
}

// A figure larger than the page is printed smaller, and the footer says how much.
TEST(Printing, AFigureTooLargeForThePageIsReducedAndSaysSo)
{
    QTemporaryDir folder;
    PictureSource source;
    source.panel = source.paintBox = QSize(1600, 1000);
    source.state = lessonWithHandlesAt(source.panel, {100, 1500, 600});
    source.ticks = {false, false, false, true, true, true};
    const QString text = printToPdf(source, folder.filePath(QStringLiteral("gross.pdf")));
    const QRegularExpressionMatch reduced =
        QRegularExpression(QStringLiteral("Maßstab 1:(\\d+,\\d+) \\(verkleinert\\)")).match(text);
    ASSERT_TRUE(reduced.hasMatch()) << text.toStdString();
    // AB is 700 mm; the landscape page's printable width is below 297 mm.
    EXPECT_GT(reduced.captured(1).replace(u',', u'.').toDouble(), 700.0 / 297);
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

// The save dialog's worksheet: four figures, the tasks of its grade, then
// the answers; what the figures show is the grade's, not the window's: with
// every box ticked the pages are those of the command line, which takes no
// boxes for a worksheet.
TEST_F(WindowTest, TheWindowsWorksheetShowsWhatItsGradeNeeds)
{
    for (const char *box : {"CB1", "CB2", "CB3", "CB4", "CB5", "CB6"})
        control<QCheckBox>(box)->setChecked(true);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("blatt.pdf"));
    const WriteResult written = window->exportWorksheet(pdf, 99);
    ASSERT_TRUE(written) << written.error.toStdString();
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral("Berechne die Winkel α und β.")), 4);
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("Figur \\d: AB = \\d+ mm, AF = \\d+ mm"))),
              4);
    EXPECT_TRUE(text.contains(QStringLiteral("γ = 90°")));

    const QString own = folder.filePath(QStringLiteral("eigen.pdf"));
    QProcess program;
    program.start(QStringLiteral(ZEDAZUD_BINARY), {"--worksheet", own, "--seed", "99", "--level", "2"});
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0);
    run(QStringLiteral("pdftoppm"), {"-r", "40", "-png", pdf, folder.filePath("window")});
    run(QStringLiteral("pdftoppm"), {"-r", "40", "-png", own, folder.filePath("own")});
    const QStringList pages = QDir(folder.path()).entryList({"window-*.png"});
    ASSERT_FALSE(pages.isEmpty());
    for (const QString &page : pages)
        EXPECT_EQ(QImage(folder.filePath(page)), QImage(folder.filePath(QString(page).replace("window", "own")))) << page.toStdString();
}

} // namespace
