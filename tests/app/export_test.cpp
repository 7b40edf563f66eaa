#include "window_fixture.h"

#include "app/commandline.h"
#include "program_run.h"

#include "model/view.h"
#include "render/picture.h"
#include "thales/geometry.h"
#include "toolkit/colors.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <optional>
#include <vector>

#include <sys/resource.h>

namespace {

// QImage's comparison looks at the pixel format as well as the pixels, so a PNG read back and a
// picture held in memory could differ with the same colours. In RGB32 on both sides the colours
// decide, and the unused alpha byte is ignored.
QImage comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// GoogleTest builds a new fixture for each test, so each one starts with its own empty folder and
// may reuse names such as cli.png. The folder is deleted together with the fixture.
class Export : public WindowTest
{
protected:
    QTemporaryDir folder;
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
};

TEST_F(Export, PngIsTheDrawingAreaPixelForPixel)
{
    ASSERT_TRUE(window->exportPicture(path("a.png")));
    EXPECT_EQ(comparable(QImage(path("a.png"))), comparable(window->shownPicture()));
}

TEST_F(Export, SvgIsAVectorDrawingHoldingTheResultLines)
{
    ASSERT_TRUE(window->exportPicture(path("a.svg")));
    QFile file(path("a.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString text;
    int shapes = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        if (xml.isStartElement() && (xml.name() == u"path" || xml.name() == u"ellipse" || xml.name() == u"polygon"))
            ++shapes;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(shapes, 3);
    // It states its true size: two pixels of the drawing a millimetre.
    file.seek(0);
    const QString head = QString::fromUtf8(file.read(400));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("width=\"([\\d.]+)mm\" height=\"([\\d.]+)mm\"")).match(head);
    ASSERT_TRUE(size.hasMatch()) << head.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), window->shownPicture().width() / 2.0, 0.2);
    EXPECT_NEAR(size.captured(2).toDouble(), window->shownPicture().height() / 2.0, 0.2);
    for (const ReadoutText &line : window->lastReadouts())
        EXPECT_TRUE(text.contains(line.text)) << line.text.toStdString();
}

// The PDF is one page of the drawing area at true size (two pixels a
// millimetre, as the result lines measure, so that AB printed at 100 %
// measures what its line says) holding the result lines as text, as
// poppler reads it.
TEST_F(Export, PdfIsAPageOfTheAreaWithTheResultLinesAsText)
{
    ASSERT_TRUE(window->exportPicture(path("a.pdf")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path("a.pdf")});
    info.waitForFinished();
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(facts.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << facts.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size: +([\\d.]+) x ([\\d.]+) pts")).match(facts);
    ASSERT_TRUE(size.hasMatch()) << facts.toStdString();
    constexpr double PointsPerMillimetre = 72 / 25.4;
    EXPECT_NEAR(size.captured(1).toDouble(), window->shownPicture().width() / 2.0 * PointsPerMillimetre, 0.5);
    EXPECT_NEAR(size.captured(2).toDouble(), window->shownPicture().height() / 2.0 * PointsPerMillimetre, 0.5);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path("a.pdf"), QStringLiteral("-")});
    text.waitForFinished();
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    ASSERT_FALSE(window->lastReadouts().empty());
    for (const ReadoutText &line : window->lastReadouts())
        EXPECT_TRUE(words.contains(line.text.simplified())) << line.text.toStdString();
}

TEST_F(Export, TheWindowCutsItsPictureToTheFigureWhenAsked)
{
    ASSERT_TRUE(window->exportPicture(path("whole.png")));
    ASSERT_TRUE(window->exportPicture(path("cut.png"), true));
    const QImage whole(path("whole.png")), cut(path("cut.png"));
    // The call without the second argument must keep the whole area; this also makes it a fair
    // measure for the cut picture.
    EXPECT_EQ(whole.size(), window->shownPicture().size());
    EXPECT_LT(cut.width(), whole.width());
    EXPECT_LT(cut.height(), whole.height());
}

TEST_F(Export, CopyPutsTheDrawingOnTheClipboard)
{
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(comparable(QGuiApplication::clipboard()->image()), comparable(window->shownPicture()));
}

TEST_F(Export, AFailedWriteKeepsTheFileThatWasThere)
{
    QFile existing(path("keep.png"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    // Closing writes the buffered bytes out, so the old content is really on disk before the
    // failing write; the same QFile is opened again below to read it back.
    existing.close();
    PictureSource nothing; // an empty drawing area gives no image to write
    const WriteResult written = writePicture(path("keep.png"), PictureFormat::Png, nothing);
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.error.contains(path("keep.png")));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "old");
    // The folder must hold this one file and nothing else, so a failed write may not leave a
    // partial or temporary file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"keep.png"}));
}

// A figure saved from the window draws, on the command line, the picture
// the window shows; --figure takes the place of --points, --apex and --show.
TEST_F(Export, AFigureFileDrawsTheWindowsPicture)
{
    placeHandles(100, 400, 196);
    for (const char *box : {"CB1", "CB4", "CBFrei"})
        control<QCheckBox>(box)->setChecked(true);
    QTest::keyClick(control<QWidget>("PaintBox1"), Qt::Key_C);
    QTest::keyClick(control<QWidget>("PaintBox1"), Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_TRUE(window->exports().writeFigure(path("stunde.zedazud")));
    const ProgramRun run = zedazud({"--render", path("cli.png"), "--figure", path("stunde.zedazud")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(comparable(QImage(path("cli.png"))), comparable(window->shownPicture()));

    // From a pipe, as a teacher's script gives it: read once, the same picture.
    QFile saved(path("stunde.zedazud"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    const ProgramRun piped = zedazud({"--render", path("piped.png"), "--figure", "/dev/stdin"}, &text);
    ASSERT_EQ(piped.status, 0) << piped.err.toStdString();
    EXPECT_EQ(comparable(QImage(path("piped.png"))), comparable(window->shownPicture()));
    // An animation of it from a pipe: the same cycle as from the file.
    const QStringList cycle{"--step", "40", "--size", "300x240"};
    const ProgramRun fromFile = zedazud(QStringList{"--animate", path("file.gif"), "--figure", path("stunde.zedazud")} + cycle);
    const ProgramRun fromPipe = zedazud(QStringList{"--animate", path("pipe.gif"), "--figure", "/dev/stdin"} + cycle, &text);
    ASSERT_EQ(fromFile.status, 0) << fromFile.err.toStdString();
    ASSERT_EQ(fromPipe.status, 0) << fromPipe.err.toStdString();
    QFile fileGif(path("file.gif")), pipeGif(path("pipe.gif"));
    ASSERT_TRUE(fileGif.open(QIODevice::ReadOnly) && pipeGif.open(QIODevice::ReadOnly));
    EXPECT_EQ(fileGif.readAll(), pipeGif.readAll());

    const ProgramRun both = zedazud({"--render", path("x.png"), "--figure", path("stunde.zedazud"), "--show", "4"});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.err.contains("--figure gibt die Figur vor")) << both.err.toStdString();
    const ProgramRun missing = zedazud({"--render", path("x.png"), "--figure", path("fehlt.zedazud")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("zedazud: Die Figur „%1“ lässt sich nicht öffnen: Die Datei gibt es nicht.")
                                           .arg(path("fehlt.zedazud"))))
        << missing.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("x.png")));
}

TEST_F(Export, HeadlessPngEqualsTheWindow)
{
    // Without --points and --show the command line must start from the same figure and boxes as a
    // newly opened window.
    const ProgramRun run = zedazud({"--render", path("cli.png")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(comparable(QImage(path("cli.png"))), comparable(window->shownPicture()));

    // The same with other points and boxes, set in the window by hand.
    placeHandles(100, 400, 196);
    for (const char *box : {"CB1", "CB4"})
        control<QCheckBox>(box)->setChecked(true);
    // --show mixes captions and numbers on purpose. It also names Innenwinkel and 6, which are not
    // ticked above: the list states the complete set of boxes, so those the window already has on
    // must be in it for the pictures to match.
    const ProgramRun moved = zedazud({"--render", path("moved.png"), "--points", "100,400,196", "--show",
                               "Inkreis,4,Innenwinkel,6"});
    ASSERT_EQ(moved.status, 0) << moved.err.toStdString();
    EXPECT_EQ(comparable(QImage(path("moved.png"))), comparable(window->shownPicture()));
}

TEST(CommandLine, ResultLinesOfTheWorkedExample)
{
    QTemporaryDir folder;
    const ProgramRun run = zedazud({"--render", folder.filePath("x.png"), "--points", "100,400,196", "--show",
                             "Möndchen,Ergebnisse", "--readouts"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Two pixels count as one unit: AB = (400 - 100) / 2 = 150. With F at 196, AF is 96 pixels, so
    // AC = sqrt(96 * 300) / 2 = 84.85 and BC = sqrt(204 * 300) / 2 = 123.69. The area is 84.85 *
    // 123.69 / 2 = 5248, printed as 52,48 cm², and the two lunes add up to it: 31.79 + 20.69. The
    // whole output is compared, so order, tabs, rounding and decimal commas all count.
    EXPECT_EQ(run.out, "10\tHypotenuse AB = 150\n"
                       "26\tKathete AC = 84,9\n"
                       "42\tKathete BC = 123,7\n"
                       "58\tWinkel Alpha = 55,6°\n"
                       "74\tWinkel Beta = 34,4°\n"
                       "555\tFlächeninhalt Dreieck = Flächeninhalt Möndchen = 52,48 cm²\n"
                       "571\tFlächeninhalt Möndchen über BC = 31,79 cm²\n"
                       "587\tFlächeninhalt Möndchen über AC = 20,69 cm²\n");
}

TEST(CommandLine, FootIsKeptInsideAsADragKeepsIt)
{
    QTemporaryDir folder;
    const ProgramRun run = zedazud({"--render", folder.filePath("x.svg"), "--points", "100,400,50", "--show", "6",
                             "--readouts", "--size", "800x800"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Kathete AC = ")); // F at 105: a thin but real triangle
    EXPECT_FALSE(run.out.contains("nan", Qt::CaseInsensitive));
}

#ifdef ZEDAZUD_MODULES
// A program without its modules still writes PNG and PDF; a GIF and an SVG
// fail with a message that names the missing part, and leave no file.
TEST(CommandLine, AMissingModuleFailsItsWritesAndSaysWhich)
{
    QTemporaryDir folder;
    const QString alone = folder.filePath(QStringLiteral("zedazud"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZEDAZUD_BINARY), alone));
    struct Case
    {
        const char *option;
        const char *file;
        const char *module;
    };
    for (const Case &c : {Case{"--render", "x.svg", "zedazud-print"}, Case{"--animate", "x.gif", "zedazud-gif"}}) {
        const ProgramRun run = zedazud({c.option, folder.filePath(c.file)}, nullptr, alone);
        EXPECT_NE(run.status, 0) << c.file;
        EXPECT_TRUE(run.err.contains(QStringLiteral("Das Programmteil „%1“ fehlt").arg(c.module)))
            << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(c.file))) << c.file;
    }
    for (const char *file : {"x.png", "x.pdf"}) {
        EXPECT_EQ(zedazud({"--render", folder.filePath(file)}, nullptr, alone).status, 0) << file;
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(file))) << file;
    }
}
#endif

struct BadInput
{
    const char *why;
    QStringList arguments; // "OUT" stands for the output file
    int status;
};

TEST(CommandLine, BadInputIsRefusedAndWritesNothing)
{
    const BadInput cases[] = {
        {"unknown option", {"--render", "OUT", "--colour", "red"}, 2},
        {"malformed size", {"--render", "OUT", "--size", "10x"}, 2},
        {"negative size", {"--render", "OUT", "--size", "-5x10"}, 2},
        {"zero size", {"--render", "OUT", "--size", "0x10"}, 2},
        {"size too large", {"--render", "OUT", "--size", "16385x100"}, 2},
        {"two points", {"--render", "OUT", "--points", "1,2"}, 2},
        {"points not integers", {"--render", "OUT", "--points", "a,b,c"}, 2},
        {"diameter below 100", {"--render", "OUT", "--points", "100,199,150"}, 2},
        {"B at the least int", {"--render", "OUT", "--points", "100,-2147483648,50"}, 2},
        {"F at the least int", {"--render", "OUT", "--points", "0,200,-2147483648"}, 2},
        {"A past the range", {"--render", "OUT", "--points", "-100001,200,100"}, 2},
        {"B past 32 bits", {"--render", "OUT", "--points", "0,4294967496,100"}, 2},
        {"help with Qt's options is not offered", {"--help-all"}, 2},
        {"unknown caption", {"--render", "OUT", "--show", "Kreise"}, 2},
        {"box number out of range", {"--render", "OUT", "--show", "7"}, 2},
        {"no file", {"--size", "100x100"}, 2},
        {"stray argument", {"--render", "OUT", "extra"}, 2},
        {"window scale with a file", {"--render", "OUT", "--scale", "1.5"}, 2},
        {"scale too large", {"--scale", "5"}, 2},
        {"scale not a number", {"--scale", "gross"}, 2},
        {"a picture twice", {"--render", "OUT", "--render", "OUT"}, 2},
        {"the level twice", {"--worksheet", "OUT", "--level", "1", "--level", "3"}, 2},
        {"the scale twice", {"--scale", "1.5", "--scale=2"}, 2},
        {"a flag twice", {"--render", "OUT", "--crop", "--crop"}, 2},
        {"two figures", {"--render", "OUT", "--figure", "a.zedazud", "--figure", "b.zedazud"}, 2},
        {"a value missing", {"--render"}, 2},
    };
    for (const BadInput &c : cases) {
        QTemporaryDir folder;
        QStringList arguments = c.arguments;
        arguments.replaceInStrings("OUT", folder.filePath("x.png"));
        const ProgramRun run = zedazud(arguments);
        EXPECT_EQ(run.status, c.status) << c.why;
        // The reason, and where to read more; not the whole help, which would scroll it away.
        const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << c.why << ": " << run.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith("zedazud: ")) << c.why << ": " << run.err.toStdString();
        EXPECT_EQ(lines[1], "Mehr dazu: zedazud --help") << c.why;
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << c.why;
    }

    QTemporaryDir folder;
    const ProgramRun gif = zedazud({"--render", folder.filePath("x.gif")});
    EXPECT_EQ(gif.status, 2);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A file's fault is no usage error: its reason alone, no hint to --help,
// and status 2. A figure's name that is no valid text opens the window
// (which tells why it cannot read it), as a double-click would; any other
// such name is refused.
TEST(CommandLine, AFilesFaultIsToldWithoutTheUsageHint)
{
    QTemporaryDir folder;
    QFile empty(folder.filePath("leer.zedazud"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    for (const QStringList &arguments :
         {QStringList{"--render", folder.filePath("x.png"), "--figure", empty.fileName()},
          QStringList{"--render", folder.filePath("x.png"), "--figure", folder.filePath("fehlt.zedazud")}}) {
        const ProgramRun run = zedazud(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.startsWith("zedazud: Die Figur „")) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("Mehr dazu")) << run.err.toStdString();
    }

    QByteArray figure = QFile::encodeName(folder.filePath("bild")) + "\xe4.zedazud";
    QByteArray picture = QFile::encodeName(folder.filePath("bild")) + "\xe4.png";
    char program[] = "zedazud", render[] = "--render";
    char *window[] = {program, figure.data()};
    const Command opened = readCommand(2, window);
    ASSERT_TRUE(std::holds_alternative<WindowStart>(opened));
    EXPECT_EQ(std::get<WindowStart>(opened).figure, QString::fromLocal8Bit(figure));
    char *file[] = {program, render, picture.data()};
    const Command refusedName = readCommand(3, file);
    ASSERT_TRUE(std::holds_alternative<Refusal>(refusedName));
    EXPECT_FALSE(std::get<Refusal>(refusedName).usage);
}

// Only --scale, well formed, opens the window; anything else is the
// command line's, which then answers.
TEST(CommandLine, OnlyAScaleOpensTheWindow)
{
    struct Case
    {
        std::vector<const char *> arguments;
        std::optional<double> scale; // of a window start
        bool window;
    };
    const Case cases[] = {
        {{}, std::nullopt, true},
        {{"--scale", "1.5"}, 1.5, true},
        {{"--scale", "1,5"}, 1.5, true}, // the German help's own way of writing it
        {{"--scale=2"}, 2.0, true},
        {{"--scale", "0.5"}, std::nullopt, false}, // below the least that works: refused
        {{"--scale", "fit"}, std::nullopt, true},
        {{"--scale", "Fit"}, std::nullopt, true}, // a name in any letter case, as every name
        {{"--scale", "4.5"}, std::nullopt, false},
        {{"--scale"}, std::nullopt, false},
        {{"--render", "x.png"}, std::nullopt, false},
        {{"--scale", "1.5", "--render", "x.png"}, std::nullopt, false},
        {{"--help"}, std::nullopt, false},
        {{"stunde.zedazud"}, std::nullopt, true},
        {{"--scale", "1.5", "stunde.zedazud"}, 1.5, true},
        {{"a.zedazud", "b.zedazud"}, std::nullopt, false},
        {{"--render", "x.png", "stunde.zedazud"}, std::nullopt, false},
    };
    for (const Case &c : cases) {
        QStringList arguments{"zedazud"};
        for (const char *argument : c.arguments)
            arguments << QString::fromUtf8(argument);
        const Command command = readCommand(arguments);
        const WindowStart *start = std::get_if<WindowStart>(&command);
        EXPECT_EQ(start != nullptr, c.window) << arguments.join(' ').toStdString();
        if (start) {
            EXPECT_EQ(start->scale, c.scale) << arguments.join(' ').toStdString();
            EXPECT_EQ(start->fit, c.arguments.size() == 2 && QString(c.arguments[1]).toLower() == "fit");
            EXPECT_EQ(start->figure, c.arguments.empty() || !QString(c.arguments.back()).endsWith(".zedazud")
                                         ? QString()
                                         : QString(c.arguments.back()));
        }
    }
}

// --show takes the names as people type them: any case, umlauts written out.
TEST(CommandLine, ShowTakesTypedNames)
{
    const std::pair<const char *, std::vector<int>> cases[] = {
        {"Möndchen", {4}},
        {"moendchen", {4}},
        {"MOENDCHEN,ergebnisse", {4, 6}},
        {"Aussenkreise", {2}},
        {"außenKREISE, innenkreise", {2, 3}},
        {"1,innenwinkel", {1, 5}},
        {"NONE", {}},
        {"Mo\u0308ndchen", {4}}, // the umlaut as a combining mark
    };
    for (const auto &[list, boxes] : cases) {
        // An empty optional means the list was refused. That differs from NONE, which is accepted
        // and gives a set with no box ticked.
        const std::optional<TickStates> ticks = parseShow(QString::fromUtf8(list));
        ASSERT_TRUE(ticks) << list;
        TickStates expected{};
        for (int box : boxes)
            expected[box - 1] = true; // numbered from 1 as on the command line
        EXPECT_EQ(*ticks, expected) << list;
    }
    // Two misspelt captions, a number below the first box, and an empty list: none may pass as "no
    // boxes".
    for (const char *refused : {"Moendchn", "Ausenkreise", "0", ""})
        EXPECT_FALSE(parseShow(QString::fromUtf8(refused))) << refused;

    const ProgramRun help = zedazud({"--help"});
    // The numbers in the help must be the ones --show takes. simplified() evens out the column
    // padding between number and caption.
    for (const char *line : {"1 Inkreis", "2 Außenkreise", "3 Innenkreise", "4 Möndchen", "5 Innenwinkel",
                             "6 Ergebnisse"})
        EXPECT_TRUE(help.out.simplified().contains(QString::fromUtf8(line))) << line;
}

TEST(CommandLine, AnUnwritablePathIsNamed)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("no/such/folder/x.pdf");
    const ProgramRun run = zedazud({"--render", missing});
    // The arguments are well formed and the writing fails, so the status is 1 and not the 2 of bad
    // input.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(missing)) << run.err.toStdString();
}

// A vector picture's result lines come from the paint that was written: the
// same lines as the raster's, and no raster of the whole area is drawn for
// them (at the largest size one would take a gigabyte).
TEST(CommandLine, AVectorPicturesResultLinesAreThoseOfItsPaint)
{
    QTemporaryDir folder;
    const QStringList figure{"--points", "100,400,196", "--show", "1,2,3,4,5,6", "--readouts"};
    const ProgramRun png = zedazud(QStringList{"--render", folder.filePath("a.png")} + figure);
    ASSERT_EQ(png.status, 0);
    // Without this, two empty outputs would count as equal in the loop below.
    ASSERT_TRUE(png.out.contains("\t"));
    for (const char *vector : {"a.svg", "a.pdf"}) {
        const ProgramRun run = zedazud(QStringList{"--render", folder.filePath(vector)} + figure);
        EXPECT_EQ(run.status, 0) << vector;
        EXPECT_EQ(run.out, png.out) << vector;
    }
#if !defined(__SANITIZE_ADDRESS__) // a sanitizer's runtime reserves more address space than the limit
    QProcess large;
    // The modifier runs in the child between fork and exec, so the limit holds for the program
    // under test and not for the test process. 400u << 20 is 400 MiB, while a raster of 16384 x
    // 16384 pixels at four bytes each needs 1024 MiB and could not be allocated.
    large.setChildProcessModifier([] {
        const rlimit memory{400u << 20, 400u << 20};
        setrlimit(RLIMIT_AS, &memory);
    });
    large.start(QStringLiteral(ZEDAZUD_BINARY),
                {"--render", folder.filePath("large.svg"), "--size", "16384x16384", "--readouts"});
    // A generous two minutes; running out of time fails the test instead of leaving it hanging.
    ASSERT_TRUE(large.waitForFinished(120000));
    EXPECT_EQ(large.exitCode(), 0) << large.readAllStandardError().toStdString();
    EXPECT_TRUE(large.readAllStandardOutput().contains("\t"));
#endif
}

// --crop cuts the picture to what is drawn, labels included, with a small
// margin: the bounding box of every pixel that is not the area's white.
// A cut-out never halves a text: a result line that reaches into the cut
// is taken in whole, so the cut's edge, a margin away from all that is
// drawn, crosses nothing: not a line of the figure, not a letter. With C
// inside, on and outside the circle, with and without every box.
TEST(CommandLine, ACropCutsNoText)
{
    QTemporaryDir folder;
    const QStringList figures[] = {
        {"--points", "100,600,300", "--apex", "300,40", "--show", "1,2,3,4,5,6"}, // outside, the lines beside C
        {"--points", "100,600,300", "--apex", "300,300", "--show", "1,2,3,4,5,6"}, // inside
        {"--points", "150,500,200", "--show", "1,2,3,4,5,6"},                       // on the circle
        {"--points", "60,300,250", "--show", "Ergebnisse", "--size", "500x400"},
        {"--points", "250,700,420", "--apex", "420,120", "--show", "5,6"},
        {"--points", "100,400,196", "--show", "Möndchen,Ergebnisse", "--size", "600x800"},
    };
    int n = 0;
    for (const QStringList &figure : figures) {
        const QString path = folder.filePath(QStringLiteral("cut%1.png").arg(++n));
        ASSERT_EQ(zedazud(QStringList{"--render", path, "--crop"} + figure).status, 0) << n;
        const QImage cut = comparable(QImage(path));
        QStringList crossed;
        for (int x = 0; x < cut.width(); ++x) {
            for (int y : {0, cut.height() - 1}) {
                if ((cut.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    crossed << QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
        for (int y = 0; y < cut.height(); ++y) {
            for (int x : {0, cut.width() - 1}) {
                if ((cut.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    crossed << QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
        EXPECT_TRUE(crossed.isEmpty()) << figure.join(u' ').toStdString() << ": drawn on the cut's edge at "
                                       << crossed.mid(0, 8).join(u' ').toStdString();
    }
}

TEST(CommandLine, CropCutsThePictureToTheFigure)
{
    QTemporaryDir folder;
    const QStringList figure{"--points", "200,500,280", "--show", "Möndchen,Innenwinkel"};
    ASSERT_EQ(zedazud(QStringList{"--render", folder.filePath("whole.png")} + figure).status, 0);
    const QImage whole = comparable(QImage(folder.filePath("whole.png")));
    int left = whole.width(), top = whole.height(), right = -1, bottom = -1;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if ((whole.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GT(right, left);
    const QRect expected = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-8, -8, 8, 8) & whole.rect();
    EXPECT_LT(expected.width(), whole.width() * 3 / 4) << "a figure well inside the area";

    ASSERT_EQ(zedazud(QStringList{"--render", folder.filePath("cut.png"), "--crop"} + figure).status, 0);
    EXPECT_EQ(comparable(QImage(folder.filePath("cut.png"))), whole.copy(expected));

    ASSERT_EQ(zedazud(QStringList{"--render", folder.filePath("cut.svg"), "--crop"} + figure).status, 0);
    QFile svg(folder.filePath("cut.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(svgText.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(expected.width()).arg(expected.height())));

    ASSERT_EQ(zedazud(QStringList{"--render", folder.filePath("cut.pdf"), "--crop"} + figure).status, 0);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {folder.filePath("cut.pdf")});
    info.waitForFinished();
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size: +([\\d.]+) x ([\\d.]+) pts"))
                                             .match(QString::fromUtf8(info.readAllStandardOutput()));
    ASSERT_TRUE(size.hasMatch());
    // At true size: two pixels of the drawing a millimetre.
    constexpr double PointsPerMillimetre = 72 / 25.4;
    EXPECT_NEAR(size.captured(1).toDouble(), expected.width() / 2.0 * PointsPerMillimetre, 0.5);
    EXPECT_NEAR(size.captured(2).toDouble(), expected.height() / 2.0 * PointsPerMillimetre, 0.5);
    // Rendered by poppler at two pixels a millimetre (50.8 dpi): the cut-out again.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {"-r", "50.8", "-png", "-singlefile", folder.filePath("cut.pdf"), folder.filePath("poppler")});
    const QImage drawn = comparable(QImage(folder.filePath("poppler.png")));
    EXPECT_LE(std::abs(drawn.width() - expected.width()), 1);
    EXPECT_LE(std::abs(drawn.height() - expected.height()), 1);

    expectRefused("a cut-out of an animation", {"--animate", "OUT.gif", "--crop"});
}

// Without a display the window cannot open: a sentence in the pupil's
// language and status 1, not Qt's abort with a core dump.
TEST(CommandLine, WithoutADisplayTheWindowSaysSo)
{
    const struct
    {
        const char *display; // none named, or one where no server is
        QStringList lang;
        const char *said;
    } cases[] = {
        {"", {}, "Das Fenster kann nicht geöffnet werden: Es ist keine Anzeige erreichbar"},
        {":97", {}, "Das Fenster kann nicht geöffnet werden: Es ist keine Anzeige erreichbar"},
        {"", {"--lang", "en"}, "Cannot open the window: no display can be reached"},
        {":97", {"--lang", "en"}, "Cannot open the window: no display can be reached"},
    };
    for (const auto &[display, lang, said] : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (*display)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZEDAZUD_BINARY), lang);
        ASSERT_TRUE(process.waitForFinished(30000)) << display;
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << display << err.toStdString();
        EXPECT_EQ(process.exitCode(), 1) << display << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(said))) << display << err.toStdString();
    }
}

TEST(CommandLine, HelpAndVersion)
{
    const ProgramRun help = zedazud({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--render <DATEI>"));
    // Window and file options are told apart.
    EXPECT_TRUE(help.out.contains(QRegularExpression("--scale <FAKTOR> +Fenster: ")));
    EXPECT_TRUE(help.out.contains(QRegularExpression("--render <DATEI> +Datei: ")));
    EXPECT_TRUE(help.out.contains("oder nur mit --scale, öffnet sich das Fenster"));
    EXPECT_FALSE(help.out.contains("--help-all")); // it would list options no one can use here
    const ProgramRun version = zedazud({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zedazud 1.0.0\n");
}

// The command line speaks German throughout: its help (Qt's own words in
// it too) and every answer to bad input; the exit codes stay.
TEST(CommandLine, HelpAndEveryAnswerAreGerman)
{
    const ProgramRun help = zedazud({"--help"});
    // The search is case-sensitive, and the space after "the" keeps it from matching inside German
    // words such as Kathete.
    for (const char *english : {"Usage", "Options", "Displays", "File:", "Window:", "default", "the "})
        EXPECT_FALSE(help.out.contains(QString::fromLatin1(english))) << english;
    for (const char *german : {"Aufruf:", "Optionen:", "Zeigt diese Hilfe.", "Vorgabe"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(german))) << german << "\n" << help.out.toStdString();
    const QStringList bad[] = {{"--colour", "rot"},       {"--render", "x.png", "--size", "10x"},
                               {"--render", "x.jpg"},      {"--size", "100x100"},
                               {"--render", "x.png", "y"}, {"--worksheet", "w.pdf", "--level", "5"}};
    for (const QStringList &arguments : bad) {
        const ProgramRun run = zedazud(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        // The first line gives the reason; the second points to the help and would say nothing
        // about the kind of mistake.
        const QString first = run.err.section(u'\n', 0, 0);
        EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("(Falsche|Unerwartete|Unbekannte|unbekannt|fehlt)"))))
            << first.toStdString();
    }
}

// The picture at twice the pixel density: the same lines, drawn sharp.
TEST(HighDensity, SameReadoutsTwiceThePixelsAndCrispLines)
{
    PictureSource source;
    placeStartHandles(source.state, {826, 661});
    // Panel and drawing area get the size for which the handles were placed, so handles and area
    // belong together.
    source.panel = source.paintBox = QSize(826, 661);
    source.ticks = {true, true, true, true, true, true};
    const RenderedPicture single = renderPicture(source, 1);
    const RenderedPicture twice = renderPicture(source, 2);
    // The result lines, positions included where they carry them, must not depend on the pixel
    // density; the image alone doubles.
    EXPECT_EQ(twice.readouts, single.readouts);
    EXPECT_EQ(twice.image.size(), single.image.size() * 2);

    // The altitude CF, halfway between C and F: two device pixels of black
    // between pixels of the triangle's fill, with no grey between them.
    LessonState state = source.state;
    const ThalesGeometry g = thalesGeometry(state.A(), state.B(), state.F(), state.A().y());
    // The altitude stands 50 pixels to the right of F's stored position. At double density that
    // column covers the device pixels x and x + 1.
    const int x = 2 * (state.F().x() + 50);
    // Halfway between base line and apex is the mean of their heights, and doubling it for the
    // density gives their plain sum; so no factor 2 appears here.
    const int y = static_cast<int>(state.A().y() + g.ApexY);
    const auto at = [&](int px) { return twice.image.pixel(px, y) & 0xFFFFFF; };
    EXPECT_EQ(at(x), 0u);
    EXPECT_EQ(at(x + 1), 0u);
    // The neighbours on both sides must be the plain fill. A line lying off the pixel grid would
    // spread grey into them.
    EXPECT_EQ(at(x - 1), fromBGR(0xF0F0F0) & 0xFFFFFF);
    EXPECT_EQ(at(x + 2), fromBGR(0xF0F0F0) & 0xFFFFFF);
}

// At every screen scale, fractional ones too, the figure lies where it lies
// at scale 1: every pixel drawn at the scale has something drawn within two
// pixels of the same place in the picture at scale 1, and the altitude
// stands on F.
class ScreenScale : public ::testing::TestWithParam<double>
{
};

TEST_P(ScreenScale, TheFigureLiesWhereItLiesAtScaleOne)
{
    const double ratio = GetParam();
    PictureSource source;
    placeStartHandles(source.state, {826, 661});
    source.panel = source.paintBox = QSize(826, 661);
    source.ticks = {true, true, true, true, true, true};
    // The lines are compared here with their box still ticked, before it is cleared for the pixel
    // comparison.
    EXPECT_EQ(renderPicture(source, ratio).readouts, renderPicture(source, 1).readouts);
    // The lines of text would run longer or shorter at another font size:
    // the pixels are compared without them.
    source.ticks[ErgebnisseBox] = false;
    const RenderedPicture single = renderPicture(source, 1);
    const RenderedPicture scaled = renderPicture(source, ratio);
    // toSize() rounds to the nearest pixel: at 1.25 the area becomes 1032.5 x 826.25, so the image
    // must be 1033 x 826.
    ASSERT_EQ(scaled.image.size(), (QSizeF(826, 661) * ratio).toSize());

    // Searches the 5 x 5 pixels around a point of the picture at scale 1 for anything not white.
    // Points outside the image are skipped, so pixels at the border can be asked about too.
    const auto drawnNear = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p(x + dx, y + dy);
                if (single.image.rect().contains(p) && (single.image.pixel(p) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
            }
        return false;
    };
    int strays = 0;
    for (int y = 0; y < scaled.image.height(); ++y)
        for (int x = 0; x < scaled.image.width(); ++x)
            if ((scaled.image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF
                && !drawnNear(static_cast<int>(x / ratio), static_cast<int>(y / ratio)))
                ++strays;
    EXPECT_EQ(strays, 0);

    // The altitude CF just above the base line: black in F's column.
    const LessonState &state = source.state;
    const int fx = state.F().x() + 50;
    // The rows end short of the base line, so its own pixels are not taken for the altitude.
    for (int y = state.F().y() - 20; y < state.F().y() - 8; ++y) {
        bool black = false;
        // The columns that F's column covers at this scale, with one more on each side for
        // rounding. For fx = 250 at 1.25 these are 311 to 314.
        for (int x = static_cast<int>(fx * ratio) - 1; x <= static_cast<int>((fx + 1) * ratio) + 1; ++x)
            black = black || (scaled.image.pixel(x, static_cast<int>(y * ratio)) & 0xFFFFFF) == 0;
        EXPECT_TRUE(black) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScreenScale, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 3.0),
                         [](const ::testing::TestParamInfo<double> &info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so 1.25 becomes x125 instead of keeping its point.
                             return QStringLiteral("x%1").arg(qRound(info.param * 100)).toStdString();
                         });

// Other programs show the vector pictures as the PNG shows them: the lunes
// where the PNG has them, and no line along the picture's edge.
struct Viewer
{
    const char *name;
    const char *suffix;
    QStringList arguments; // IN and OUT stand for the files
};

// Runs one converter and returns its picture laid on white. A null image stands for a program that
// is not installed, takes longer than a minute or reports an error; its width of 0 then fails the
// caller's size check.
QImage viewedBy(const Viewer &viewer, const QString &in, const QString &out)
{
    QStringList arguments = viewer.arguments;
    arguments.replaceInStrings(QStringLiteral("IN"), in);
    arguments.replaceInStrings(QStringLiteral("OUT"), out);
    QProcess process;
    process.start(QString::fromLatin1(viewer.name), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // The name has no suffix while the converters write a .png. QImage tries the suffixes of the
    // formats it knows when the plain name does not exist.
    QImage image(out);
    // Transparent parts are the paper: white.
    QImage onWhite(image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the image is no longer being
    // painted on when it is returned.
    QPainter(&onWhite).drawImage(0, 0, image);
    return onWhite;
}

// Compares channel by channel, leaving alpha out: with a tolerance of 8, a channel of 144 matches
// 136 to 152.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

TEST(OtherViewers, ShowTheLunesAndNoEdgeLine)
{
    QTemporaryDir folder;
    const QStringList common{"--points", "100,400,196", "--show", "Möndchen,Ergebnisse"};
    for (const char *suffix : {"png", "svg", "pdf"})
        ASSERT_EQ(zedazud(QStringList{"--render", folder.filePath(QStringLiteral("x.") + suffix)} + common).status, 0);
    const QImage png = comparable(QImage(folder.filePath("x.png")));
    const QRgb lunes[] = {fromBGR(0x90FFFF) | 0xFF000000u, fromBGR(0x9090FF) | 0xFF000000u};

    // The files are at true size, two pixels of the drawing a millimetre:
    // seen at 50.8 dpi, a pixel of the file is a pixel of the PNG.
    const Viewer viewers[] = {
        {"pdftoppm", "pdf", {"-r", "50.8", "-png", "-singlefile", "IN", "OUT"}},
        {"rsvg-convert", "svg", {"-d", "50.8", "-p", "50.8", "IN", "-o", "OUT.png"}},
        {"inkscape", "svg", {"IN", "--export-type=png", "--export-filename=OUT.png", "-d", "50.8"}},
        {"inkscape", "pdf", {"IN", "--export-type=png", "--export-filename=OUT.png", "-d", "50.8"}},
    };
    for (const Viewer &viewer : viewers) {
        const QString what = QStringLiteral("%1 %2").arg(viewer.name, viewer.suffix);
        const QString out = folder.filePath(QStringLiteral("%1-%2").arg(viewer.name, viewer.suffix));
        const QImage seen = viewedBy(viewer, folder.filePath(QStringLiteral("x.") + viewer.suffix), out);
        ASSERT_GE(seen.width(), png.width()) << what.toStdString();
        ASSERT_GE(seen.height(), png.height()) << what.toStdString();

        // Inside each lune, away from its outline, the same colour.
        int lunePixels = 0, missing = 0;
        for (int y = 1; y < png.height() - 1; ++y)
            for (int x = 1; x < png.width() - 1; ++x) {
                const QRgb colour = png.pixel(x, y);
                if (colour != lunes[0] && colour != lunes[1])
                    continue;
                bool inside = true;
                for (int d = -1; d <= 1; ++d)
                    inside = inside && png.pixel(x + d, y) == colour && png.pixel(x, y + d) == colour;
                if (!inside)
                    continue;
                ++lunePixels;
                missing += !near(seen.pixel(x, y), colour, 8);
            }
        EXPECT_GT(lunePixels, 10000);
        EXPECT_LT(missing, lunePixels / 100) << what.toStdString();

        // The last column and row of the picture are as white as in the PNG.
        int edge = 0;
        for (int y = 0; y < png.height(); ++y)
            edge += !near(seen.pixel(png.width() - 1, y), png.pixel(png.width() - 1, y), 24);
        for (int x = 0; x < png.width(); ++x)
            edge += !near(seen.pixel(x, png.height() - 1), png.pixel(x, png.height() - 1), 24);
        EXPECT_EQ(edge, 0) << what.toStdString();
    }
}

} // namespace

namespace {

// With no font that draws letters (fontconfig given an empty configuration)
// every text would be a row of boxes: the program says so and ends with 1,
// drawing nothing.
TEST(CommandLine, WithoutAFontThatDrawsLettersNothingIsDrawn)
{
    QTemporaryDir folder;
    QFile config(folder.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
    config.close();
    const QByteArray before = qgetenv("FONTCONFIG_FILE");
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
    const ProgramRun run = zedazud({"--render", folder.filePath("x.png")});
    const ProgramRun sheet = zedazud({"--worksheet", folder.filePath("x.pdf"), "--lang", "en"});
    if (before.isNull())
        qunsetenv("FONTCONFIG_FILE");
    else
        qputenv("FONTCONFIG_FILE", before);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("zedazud: Es ist keine Schrift zu finden")) << run.err.toStdString();
    EXPECT_EQ(sheet.status, 1);
    EXPECT_TRUE(sheet.err.startsWith("zedazud: No font can be found")) << sheet.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("x.png")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("x.pdf")));
}

} // namespace
