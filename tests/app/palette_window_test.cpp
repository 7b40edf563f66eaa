// The colours for colour-blind pupils in the window: the box that chooses
// them, what follows it (the picture, every export, printing, the help) and
// the next run, which starts with the choice.
#include "app/commandline.h"
#include "app/helpwindow.h"
#include "app/printing.h"
#include "app/remembered.h"
#include "program_run.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QRgb opaque(QRgb p)
{
    return p | 0xFF000000;
}

void render(const QString &pdf, int dpi, const QString &prefix)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-png", pdf, prefix});
    ASSERT_TRUE(process.waitForFinished(60000));
}

int count(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += opaque(image.pixel(x, y)) == opaque(colour);
    }
    return n;
}

struct Colours : WindowTest
{
    QCheckBox *box() const { return control<QCheckBox>("CBFarben"); }

    // The colour of the angle α at A, where the window's picture shows it.
    QRgb alphaShown() const
    {
        const LessonState &s = window->lesson().state();
        return opaque(window->shownPicture().pixel(s.A().x() + s.ShiftX + 30, s.A().y() - 3));
    }

    // The next test starts with nothing remembered, as a first run does.
    void TearDown() override
    {
        Remembered().setPalette(FigurePalette::Design);
        WindowTest::TearDown();
    }

    void newWindow()
    {
        window = std::make_unique<TFInter>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QTemporaryDir folder;
};

// The box stands in the column under C's boxes, unticked at the start; a
// click repaints the figure as the command line draws it with --palette safe.
TEST_F(Colours, TheBoxRepaintsTheFigureInTheSafeColours)
{
    ASSERT_TRUE(box()->isVisibleTo(window.get()));
    EXPECT_EQ(box()->text(), QStringLiteral("Für Farbenblinde"));
    EXPECT_FALSE(box()->isChecked());
    const QImage design = window->shownPicture();
    QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(6, box()->height() / 2));
    EXPECT_TRUE(box()->isChecked());
    EXPECT_NE(window->shownPicture(), design);

    for (const char *palette : {"safe", "design"}) {
        const QString png = folder.filePath(QStringLiteral("%1.png").arg(palette));
        ASSERT_EQ(zedazud({"--render", png, "--palette", palette}).status, 0);
        if (QByteArray(palette) == "safe")
            EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
                      window->shownPicture().convertToFormat(QImage::Format_RGB32));
        else
            EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), design.convertToFormat(QImage::Format_RGB32));
    }
    box()->click();
    EXPECT_EQ(window->shownPicture(), design);
}

// The PNG, the worksheet and the printed page take the colours shown; the
// worksheet is the command line's with --palette safe.
TEST_F(Colours, ExportsWorksheetsAndPrintingTakeTheColoursShown)
{
    const QRgb designAlpha = alphaShown();
    box()->click();
    const QRgb safeAlpha = alphaShown();
    ASSERT_NE(safeAlpha, designAlpha);

    const QString png = folder.filePath(QStringLiteral("bild.png"));
    ASSERT_TRUE(window->exportPicture(png));
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
              window->shownPicture().convertToFormat(QImage::Format_RGB32));

    const QString sheet = folder.filePath(QStringLiteral("blatt.pdf"));
    const QString own = folder.filePath(QStringLiteral("eigen.pdf"));
    ASSERT_TRUE(window->exportWorksheet(sheet, 7));
    ASSERT_EQ(zedazud({"--worksheet", own, "--seed", "7", "--level", "2", "--palette", "safe"}).status, 0);
    render(sheet, 40, folder.filePath("window"));
    render(own, 40, folder.filePath("own"));
    const QStringList pages = QDir(folder.path()).entryList({"window-*.png"});
    ASSERT_FALSE(pages.isEmpty());
    for (const QString &page : pages)
        EXPECT_EQ(QImage(folder.filePath(page)), QImage(folder.filePath(QString(page).replace("window", "own"))));
    const QImage first(folder.filePath(pages.first()));
    EXPECT_GT(count(first, safeAlpha), 20);
    EXPECT_EQ(count(first, designAlpha), 0);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("druck.pdf")));
    printLesson(printer, window->currentPicture(), QStringLiteral("Test"), QDate(2026, 12, 30));
    render(folder.filePath(QStringLiteral("druck.pdf")), 60, folder.filePath("druck"));
    const QImage printed(folder.filePath(QDir(folder.path()).entryList({"druck-*.png"}).first()));
    EXPECT_GT(count(printed, safeAlpha), 20);
    EXPECT_EQ(count(printed, designAlpha), 0);
}

// What the box chose the next window starts with; the help names the
// colours shown, and follows a change while it is open.
TEST_F(Colours, TheChoiceLastsIntoTheNextRunAndTheHelpNamesItsColours)
{
    window->showHelp();
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->text().contains(QStringLiteral("der Winkel β bei B grün")));
    box()->click();
    EXPECT_TRUE(window->helpWindow()->text().contains(QStringLiteral("der Winkel β bei B orange")));
    EXPECT_TRUE(window->helpWindow()->text().contains(QStringLiteral("Für Farbenblinde")));
    const QImage safe = window->shownPicture();

    newWindow();
    EXPECT_TRUE(box()->isChecked());
    EXPECT_EQ(window->shownPicture(), safe);
    box()->click();
    newWindow();
    EXPECT_FALSE(box()->isChecked());
}

// A palette the command line gives the window holds for its run only:
// the lesson shows it, the box follows, nothing is remembered.
TEST_F(Colours, APaletteSetOnTheLessonIsShownButNotRemembered)
{
    window->lesson().setPalette(FigurePalette::Safe);
    EXPECT_TRUE(box()->isChecked());
    const QImage safe = window->shownPicture();
    newWindow();
    EXPECT_FALSE(box()->isChecked());
    EXPECT_NE(window->shownPicture(), safe);
}

// The GIF's frames are drawn in the colours asked for: its first frame
// shows the safe α where the PNG of the same figure does.
TEST(ColoursOnTheCommandLine, TheAnimationTakesThePalette)
{
    QTemporaryDir folder;
    const QString gif = folder.filePath(QStringLiteral("umlauf.gif")), png = folder.filePath(QStringLiteral("bild.png"));
    ASSERT_EQ(zedazud({"--animate", gif, "--step", "60", "--palette", "safe"}).status, 0);
    ASSERT_EQ(zedazud({"--render", png, "--palette", "safe"}).status, 0);
    const QImage frame = QImage(gif).convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(frame.size(), picture.size());
    int alike = 0, coloured = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
                continue;
            ++coloured;
            alike += frame.pixel(x, y) == p;
        }
    }
    EXPECT_GT(coloured, 1000);
    EXPECT_GT(alike, coloured * 9 / 10);
}

// --palette belongs to the window as to a file; given twice it is refused.
TEST(ColoursOnTheCommandLine, ThePaletteIsTheWindowsOptionToo)
{
    const Command window = readCommand(QStringList{"zedazud", "--palette", "safe", "--scale", "1.5"});
    ASSERT_TRUE(std::holds_alternative<WindowStart>(window));
    EXPECT_EQ(std::get<WindowStart>(window).palette, FigurePalette::Safe);
    EXPECT_EQ(std::get<WindowStart>(readCommand(QStringList{"zedazud"})).palette, std::nullopt);
    const Command sheet = readCommand(QStringList{"zedazud", "--worksheet", "w.pdf", "--palette", "safe"});
    ASSERT_TRUE(std::holds_alternative<CommandLineJob>(sheet));
    EXPECT_EQ(std::get<CommandLineJob>(sheet).request.palette, FigurePalette::Safe);
    EXPECT_TRUE(std::holds_alternative<Refusal>(
        readCommand(QStringList{"zedazud", "--palette", "safe", "--palette", "design"})));
}

TEST(ColoursOnTheCommandLine, AnUnknownPaletteIsRefused)
{
    QTemporaryDir folder;
    const ProgramRun run = zedazud({"--render", folder.filePath("x.png"), "--palette", "rot"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Falsche Angabe --palette rot: erwartet wird design oder safe.")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("x.png")));
}

} // namespace
