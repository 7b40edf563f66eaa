// One cycle of the simulation as an animated GIF, read back with ImageMagick
// and compared with the still pictures --render writes for the same points.
#include "model/view.h"
#include "render/animation.h"
#include "render/picture.h"
#include "program_run.h"
#include "toolkit/spinedit.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QCheckBox>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The places from first to last by step, then more places after them.
std::vector<int> places(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int> &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<int> by(int first, int last, int step)
{
    std::vector<int> run;
    for (int x = first; step > 0 ? x <= last : x >= last; x += step)
        run.push_back(x);
    return run;
}

// F's places in one cycle from the start (A 99, B 562, F 281), worked out by
// hand: up by the step until the next would pass B − 5 = 557, which it takes
// and turns; down until the next would pass A + 5 = 104, which it takes and
// turns; up until it would reach 281 again.
const std::vector<int> CycleBy25 = places({by(281, 556, 25), {557}, by(532, 107, -25), {104}, by(129, 279, 25)});
const std::vector<int> CycleBy15 = places({by(281, 551, 15), {557}, by(542, 107, -15), {104}, by(119, 269, 15)});

// The frames as a viewer shows them: each drawn over the one before.
std::vector<QImage> framesOf(const QString &gif, const QString &folder)
{
    QProcess convert;
    convert.start(QStringLiteral("convert"), {gif, QStringLiteral("-coalesce"), folder + QStringLiteral("/f-%04d.png")});
    convert.waitForFinished(120000);
    std::vector<QImage> frames;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("f-*.png")}, QDir::Files, QDir::Name))
        frames.push_back(QImage(folder + u'/' + name).convertToFormat(QImage::Format_RGB32));
    return frames;
}

QString magick(const QStringList &arguments)
{
    QProcess identify;
    identify.start(QStringLiteral("identify"), arguments);
    identify.waitForFinished(60000);
    return QString::fromUtf8(identify.readAllStandardOutput());
}

// Whether the pixel and its eight neighbours have one colour: inside a
// shape, never in the soft edge of anti-aliased text.
bool insideAShape(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!image.valid(x + dx, y + dy) || image.pixel(x + dx, y + dy) != image.pixel(x, y))
                return false;
    return true;
}

// The figure's own colours are exact; only anti-aliased text may take a
// near colour of the palette.
void expectSamePicture(const QImage &frame, const QImage &still, const std::string &which)
{
    ASSERT_EQ(frame.size(), still.size()) << which;
    int inexact = 0;
    for (int y = 0; y < still.height(); ++y) {
        for (int x = 0; x < still.width(); ++x) {
            const QRgb want = still.pixel(x, y), got = frame.pixel(x, y);
            if (want == got)
                continue;
            ++inexact;
            ASSERT_FALSE(insideAShape(still, x, y)) << which << ": a shape's colour at " << x << "," << y;
            ASSERT_LE(std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got))
                          + std::abs(qBlue(want) - qBlue(got)),
                      96)
                << which << ": far from its colour at " << x << "," << y;
        }
    }
    EXPECT_LT(inexact, still.width() * still.height() / 100) << which;
}

TEST(Animation, OneCycleOfFramesEachThePictureOfItsPoints)
{
    QTemporaryDir folder;
    const QString gif = folder.filePath(QStringLiteral("cycle.gif"));
    const ProgramRun run = zedazud({"--animate", gif, "--step", "25", "--show", "1,2,3,4,5,6", "--delay", "70"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const std::vector<int> &places = CycleBy25;
    ASSERT_EQ(places.size(), 39u);
    const std::vector<QImage> frames = framesOf(gif, folder.path());
    ASSERT_EQ(frames.size(), places.size());
    EXPECT_EQ(magick({QStringLiteral("-format"), QStringLiteral("%T "), gif}).split(u' ', Qt::SkipEmptyParts),
              QStringList(static_cast<qsizetype>(places.size()), QStringLiteral("7")));
    EXPECT_TRUE(magick({QStringLiteral("-verbose"), gif}).contains(QStringLiteral("Iterations: 0"))) << "loops";

    for (std::size_t i : {std::size_t(0), std::size_t(1), places.size() / 2, places.size() - 1}) {
        const QString still = folder.filePath(QStringLiteral("still-%1.png").arg(i));
        const QString points = QStringLiteral("99,562,%1").arg(places[i]);
        ASSERT_EQ(zedazud({"--render", still, "--points", points, "--show", "1,2,3,4,5,6"}).status, 0);
        expectSamePicture(frames[i], QImage(still).convertToFormat(QImage::Format_RGB32),
                          "frame " + std::to_string(i) + " (F at " + std::to_string(places[i]) + ")");
    }

    // Another run, with Qt's hashing seeded anew, writes the same file.
    const QString again = folder.filePath(QStringLiteral("again.gif"));
    ASSERT_EQ(zedazud({"--animate", again, "--step", "25", "--show", "1,2,3,4,5,6", "--delay", "70"}).status, 0);
    QFile first(gif), second(again);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll() == second.readAll()) << "the same cycle gives the same file";
}

// Every way the writer can share its work between threads writes the same
// bytes: the palette's sample on one thread or two, frames prepared ahead or
// when taken, and frames compressed by the preparing thread never, when the
// writer falls behind, or always (giflib's sub-blocks spliced in).
TEST(Animation, EveryThreadSettingWritesTheSameBytes)
{
    QTemporaryDir folder;
    PictureSource start;
    start.panel = start.paintBox = QSize(360, 240);
    placeStartHandles(start.state, start.panel);
    start.ticks = {true, true, true, true, true, true};
    const int frames = 24;
    const auto frameAt = [&](int i, GlyphCache &glyphs) {
        PictureSource frame = start;
        frame.state.F().setX(start.state.A().x() + 6 + i * 5);
        return renderPicture(frame, 1, &glyphs).image;
    };
    const auto bytesWith = [&](GifThreads threads, const QString &name) {
        const QString path = folder.filePath(name);
        const WriteResult written = writeAnimation(path, frames, frameAt, 50, {}, threads);
        EXPECT_TRUE(written) << written.error.toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray plain = bytesWith({false, false, GifThreads::Pack::Never}, QStringLiteral("plain.gif"));
    ASSERT_GT(plain.size(), 1000);
    int n = 0;
    for (const bool two : {false, true}) {
        for (const bool ahead : {false, true}) {
            for (const GifThreads::Pack pack :
                 {GifThreads::Pack::Never, GifThreads::Pack::WhenBehind, GifThreads::Pack::Always}) {
                EXPECT_EQ(bytesWith({two, ahead, pack}, QStringLiteral("%1.gif").arg(++n)), plain)
                    << "sample on two " << two << ", ahead " << ahead << ", pack " << int(pack);
            }
        }
    }
}

TEST(Animation, BadInputIsRefusedAndWritesNothing)
{
    const std::pair<const char *, QStringList> cases[] = {
        {"not a gif", {"--animate", "OUT.png"}},
        {"step 0", {"--animate", "OUT.gif", "--step", "0"}},
        {"step not a number", {"--animate", "OUT.gif", "--step", "viel"}},
        {"delay below 20 ms", {"--animate", "OUT.gif", "--delay", "10"}},
        {"step without --animate", {"--render", "OUT.png", "--step", "3"}},
        {"both files", {"--animate", "OUT.gif", "--render", "OUT.png"}},
        {"a window option", {"--animate", "OUT.gif", "--scale", "1.5"}},
        {"frames too large to hold", {"--animate", "OUT.gif", "--size", "5000x300"}},
        {"result lines of a moving figure", {"--animate", "OUT.gif", "--readouts"}},
    };
    for (const auto &[why, arguments] : cases)
        expectRefused(why, arguments);
    const ProgramRun unwritable = zedazud({"--animate", "/nonexistent/folder/x.gif"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.contains("/nonexistent/folder/x.gif")) << unwritable.err.toStdString();
}

// The window writes the cycle of its figure with its own step and delay; a
// cancel leaves no file.
TEST_F(WindowTest, TheWindowWritesTheCycleOfItsFigure)
{
    QTemporaryDir folder;
    control<SpinEdit>("rx2")->setValue(15); // the step
    control<SpinEdit>("Rx1")->setValue(40); // the delay
    ASSERT_EQ(window->lesson().state().F().x(), 281);
    const std::vector<int> &places = CycleBy15;
    ASSERT_EQ(places.size(), 62u);
    const QString gif = folder.filePath(QStringLiteral("fenster.gif"));
    const WriteResult written = window->exportAnimation(gif);
    ASSERT_TRUE(written) << written.error.toStdString();
    EXPECT_EQ(magick({QStringLiteral("-format"), QStringLiteral("%T "), gif}).split(u' ', Qt::SkipEmptyParts),
              QStringList(static_cast<qsizetype>(places.size()), QStringLiteral("4")));

    const QString cancelled = folder.filePath(QStringLiteral("abgebrochen.gif"));
    int asked = 0;
    const WriteResult stopped = window->exportAnimation(cancelled, [&](int, int) { return ++asked < 3; });
    EXPECT_EQ(stopped.end, WriteResult::End::Cancelled);
    EXPECT_TRUE(stopped.error.isEmpty());
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(QFile::exists(cancelled));
}

// A GIF saved from the window with every box ticked and F stepping one
// pixel would take some 12 MB. It stays small enough to mail: F takes larger
// steps, each frame stays longer, and F runs as fast as the window asked.
TEST_F(WindowTest, AWindowsGifStaysSmallEnoughToMailAtTheSameSpeed)
{
    QTemporaryDir folder;
    for (const char *box : {"CB1", "CB2", "CB3", "CB4", "CB5", "CB6"})
        control<QCheckBox>(box)->setChecked(true);
    control<SpinEdit>("rx2")->setValue(1);  // the step
    control<SpinEdit>("Rx1")->setValue(40); // the delay: 40 ms a frame
    const QString gif = folder.filePath(QStringLiteral("klein.gif"));
    ASSERT_TRUE(window->exportAnimation(gif));
    const qint64 bytes = QFileInfo(gif).size();
    EXPECT_LE(bytes, 3'000'000);
    EXPECT_GE(bytes, 1'500'000) << "no coarser than it needs";
    const QStringList delays = magick({QStringLiteral("-format"), QStringLiteral("%T "), gif}).split(u' ', Qt::SkipEmptyParts);
    ASSERT_FALSE(delays.isEmpty());
    EXPECT_EQ(delays.count(delays.first()), delays.size()) << "one pace";
    // F's way through the cycle: 281 to 557, back to 104, and to 281 again.
    const double asked = (557 - 281 + 557 - 104 + 281 - 104) * 40.0;
    const double shown = delays.size() * delays.first().toDouble() * 10;
    EXPECT_NEAR(shown, asked, asked * 0.05) << delays.size() << " frames of " << delays.first().toStdString() << " cs";
}

} // namespace
