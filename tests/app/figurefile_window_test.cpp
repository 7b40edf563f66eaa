// A teacher's figure kept in a file: saved from the window, opened again as
// one step, and every file that holds no figure told by name and reason
// with the lesson left as it was.
#include "window_fixture.h"

#include "app/figurefiles.h"
#include "model/view.h"
#include "program_run.h"
#include "smalltmpfs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QMessageBox>
#include <QMimeData>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FigureFiles : public WindowTest
{
protected:
    // A, B and F moved, "Möndchen" ticked, C set free and raised by keys,
    // its trace on: a figure unlike the start.
    void prepareFigure()
    {
        placeHandles(100, 600, 250);
        control<QCheckBox>("CB4")->setChecked(true);
        control<QCheckBox>("CBSpur")->setChecked(true);
        control<QCheckBox>("CBFrei")->setChecked(true);
        auto *box = control<QWidget>("PaintBox1");
        QTest::keyClick(box, Qt::Key_C);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Up, Qt::ShiftModifier);
    }

    // The message box a bad file gets, read and closed.
    QString openAnswered(const QString &path)
    {
        QString said;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        EXPECT_FALSE(window->openFigure(path));
        return said;
    }

    QTemporaryDir folder;
};

// Saved, then opened over a fresh start, the figure is the same to the
// pixel; Ctrl+Z goes back to the figure before the opening.
TEST_F(FigureFiles, AFigureOpensAsItWasSavedAndOpeningIsOneStep)
{
    prepareFigure();
    const QImage prepared = window->shownPicture().copy();
    const LessonState before = window->lesson().state();
    const QString path = folder.filePath("stunde.zedazud");
    ASSERT_TRUE(window->exports().writeFigure(path));

    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    for (const char *name : {"CB4", "CBSpur", "CBFrei"})
        control<QCheckBox>(name)->setChecked(false);
    const QImage fresh = window->shownPicture().copy();
    ASSERT_NE(fresh, prepared);

    ASSERT_TRUE(window->openFigure(path));
    EXPECT_EQ(window->shownPicture(), prepared);
    EXPECT_EQ(window->lesson().state().F(), before.F());
    EXPECT_EQ(window->lesson().state().FreeApexY, before.FreeApexY);
    EXPECT_EQ(window->lesson().state().ApexTrace, before.ApexTrace);
    for (const char *name : {"CB4", "CBSpur", "CBFrei"})
        EXPECT_TRUE(control<QCheckBox>(name)->isChecked()) << name;

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(control<QCheckBox>("CB4")->isChecked());
    EXPECT_EQ(window->shownPicture(), fresh);
}

// The window keeps its figure as a document: the title names the file and
// marks changes; a close that would lose changes asks, and "Abbrechen"
// keeps the window, "Verwerfen" closes it; undone back to the figure saved,
// nothing asks; Ctrl+S puts an opened figure back into its file.
TEST_F(FigureFiles, TheWindowKeepsItsFigureAsADocument)
{
    const auto answer = [](QMessageBox::StandardButton button, bool &asked) {
        QTimer::singleShot(0, [button, &asked] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked = true;
                box->button(button)->click();
            }
        });
    };
    const auto shownTitle = [&] {
        return window->windowTitle().replace(QStringLiteral("[*]"), window->isWindowModified() ? "*" : "");
    };
    // F moved by a key, one step of the pupil's.
    const auto moveF = [&] { QTest::keyClick(control<QWidget>("PaintBox1"), Qt::Key_Right); };
    EXPECT_EQ(shownTitle(), QStringLiteral("Zirkelwerk: Satz des Thales"));
    moveF();
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(shownTitle(), QStringLiteral("*Zirkelwerk: Satz des Thales"));

    bool asked = false;
    answer(QMessageBox::Cancel, asked);
    EXPECT_FALSE(window->close()) << "cancelled";
    EXPECT_TRUE(asked);
    EXPECT_TRUE(window->isVisible());

    const QString path = folder.filePath("stunde.zedazud");
    ASSERT_TRUE(window->exports().writeFigure(path));
    ASSERT_TRUE(window->openFigure(path));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(shownTitle(), QStringLiteral("stunde.zedazud – Zirkelwerk: Satz des Thales"));
    EXPECT_EQ(window->windowFilePath(), QFileInfo(path).absoluteFilePath());

    moveF();
    EXPECT_TRUE(window->isWindowModified());
    // The window active again after the question, for its shortcuts.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->isWindowModified()) << "undone back to the figure opened";

    moveF();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window->isWindowModified()) << "saved into its file, no dialog";
    const auto read = readFigureFile(path);
    ASSERT_TRUE(std::holds_alternative<FigureFile>(read));
    EXPECT_EQ(std::get<FigureFile>(read), window->lesson().figureFile());

    moveF();
    asked = false;
    answer(QMessageBox::Discard, asked);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(asked);
}

// The simulation's "Verzögerung" and "Schrittweite" are part of a figure's
// file and of what the next run remembers.
TEST_F(FigureFiles, TheSimulationsDelayAndStepAreKeptInTheFileAndTheNextRun)
{
    control<QSpinBox>("Rx1")->setValue(10);
    control<QSpinBox>("rx2")->setValue(5);
    const QString path = folder.filePath("langsam.zedazud");
    ASSERT_TRUE(window->exports().writeFigure(path));
    window = std::make_unique<TFInter>();
    window->show();
    EXPECT_EQ(control<QSpinBox>("Rx1")->value(), 10) << "remembered";
    EXPECT_EQ(control<QSpinBox>("rx2")->value(), 5);
    control<QSpinBox>("Rx1")->setValue(1);
    control<QSpinBox>("rx2")->setValue(1);
    ASSERT_TRUE(window->openFigure(path));
    EXPECT_EQ(control<QSpinBox>("Rx1")->value(), 10) << "from the file";
    EXPECT_EQ(control<QSpinBox>("rx2")->value(), 5);
    EXPECT_EQ(window->lesson().state().SimStep, 5);
}

// A figure saved at full screen with B far right opens whole in the window
// at its usual size, and as a picture from the command line: moved along
// AB into the drawing area, its lengths kept, and the window says so.
TEST_F(FigureFiles, AFigureSavedAtFullScreenOpensWhole)
{
    const QString path = folder.filePath("breit.zedazud");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"zedazud figure\", \"version\": 1, \"points\": {\"A\": 60, \"B\": 500, \"F\": 200}}");
    file.close();
    ASSERT_TRUE(window->openFigure(path));
    const LessonState &state = window->lesson().state();
    FigureFile asWritten;
    asWritten.x = {60, 500, 200};
    const FigureStep unmoved = figureStepAt(asWritten, state.ViewScale);
    EXPECT_EQ(state.B().x() - state.A().x(), unmoved.points[1].x() - unmoved.points[0].x())
        << "its length stays, to the pixel";
    EXPECT_EQ(state.F().x() - state.A().x(), unmoved.points[2].x() - unmoved.points[0].x());
    const int drawing = control<QWidget>("PaintBox1")->width();
    EXPECT_GE(state.A().x() + state.ShiftX, 0);
    EXPECT_LE(state.B().x() + state.ShiftX, drawing) << "B in the drawing area, not behind the controls";
    QTRY_VERIFY(window->findChild<QMessageBox *>(QStringLiteral("figureMoved")));
    EXPECT_TRUE(window->findChild<QMessageBox *>(QStringLiteral("figureMoved"))->text().contains(QStringLiteral(" mm verschoben")));

    const ProgramRun run = zedazud({"--figure", path, "--render", folder.filePath("breit.png"), "--readouts"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage picture(folder.filePath("breit.png"));
    int rightmostRed = -1; // B's dot, red as the handles are
    for (int x = 0; x < picture.width(); ++x) {
        if ((picture.pixel(x, baseLineY(viewScaleFor(DesignPanelSize))) & 0xFFFFFF) == 0xFF0000)
            rightmostRed = x;
    }
    EXPECT_GT(rightmostRed, 0);
    EXPECT_LT(rightmostRed, picture.width() - 10) << "B inside the picture";
}

// A figure's file dropped onto the window opens in it, as Ctrl+O would.
TEST_F(FigureFiles, AFigureDroppedOntoTheWindowOpens)
{
    prepareFigure();
    const QImage prepared = window->shownPicture().copy();
    const QString path = folder.filePath("tafel.zedazud");
    ASSERT_TRUE(window->exports().writeFigure(path));
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(window->shownPicture(), prepared);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPointF at(window->width() / 2.0, window->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(window->shownPicture(), prepared);
}

// Every kind of file that holds no figure is said by its name and reason,
// and the lesson and its picture stay exactly as they were.
TEST_F(FigureFiles, AFileThatHoldsNoFigureIsToldAndChangesNothing)
{
    const auto put = [&](const char *name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QFile large(folder.filePath("rauschen.zedazud"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(100 * 1024 * 1024)); // 100 MB, read no further than its size
    large.close();
    const std::pair<QString, const char *> cases[] = {
        {folder.filePath("fehlt.zedazud"), "Die Datei gibt es nicht."},
        {folder.path(), "Das ist ein Ordner."},
        {large.fileName(), "Die Datei ist zu groß für eine Figur."},
        {put("leer.zedazud", ""), "Die Datei ist leer."},
        {put("bild.zedazud", "\x89PNG\r\n\x1a\n"), "Die Datei ist keine Figur von zedazud."},
        {put("neu.zedazud", "{\"format\": \"zedazud figure\", \"version\": 9}"),
         "Die Figur stammt aus einer neueren Fassung von zedazud (Fassung 9)."},
    };
    prepareFigure();
    const LessonState before = window->lesson().state();
    const QImage picture = window->shownPicture().copy();
    for (const auto &[path, reason] : cases) {
        const QString said = openAnswered(path);
        EXPECT_TRUE(said.startsWith(QStringLiteral("Die Figur „%1“ lässt sich nicht öffnen: ").arg(path)))
            << said.toStdString();
        EXPECT_TRUE(said.endsWith(QString::fromUtf8(reason))) << said.toStdString();
        EXPECT_EQ(window->lesson().state(), before) << path.toStdString();
        EXPECT_EQ(window->shownPicture(), picture) << path.toStdString();
    }
}

// A named pipe, a device: the window tells at once that they are no
// ordinary files, and never waits for a writer; the command line takes a
// pipe, and one nobody writes to is empty at once. A watchdog writes into
// the pipe after ten seconds, so that a wait fails the test instead of
// hanging it.
TEST_F(FigureFiles, APipeOrADeviceIsToldAtOnceAndNeverWaitedFor)
{
    const QString fifo = folder.filePath(QStringLiteral("rohr.zedazud"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::atomic<bool> done = false;
    std::thread watchdog([&] {
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!done) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    QElapsedTimer clock;
    clock.start();
    for (const QString &path : {fifo, QStringLiteral("/dev/null")}) {
        const QString said = openAnswered(path);
        EXPECT_TRUE(said.endsWith(QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder "
                                                 "ein Socket.")))
            << said.toStdString();
    }
    const auto fromScript = readFigureFile(fifo, FigureSource::CommandLine);
    ASSERT_TRUE(std::holds_alternative<QString>(fromScript));
    EXPECT_TRUE(std::get<QString>(fromScript).endsWith(QStringLiteral("Die Datei ist leer.")));
    const ProgramRun run = zedazud({"--figure", fifo, "--render", folder.filePath(QStringLiteral("out.png"))});
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Die Datei ist leer."))) << run.err.toStdString();
    EXPECT_LT(clock.elapsed(), 9000) << "nothing waited for a writer";
    done = true;
    watchdog.join();
}

// Saving a figure onto a disk that runs full keeps the figure saved before.
TEST_F(FigureFiles, ASaveOntoAFullDiskKeepsTheOldFigure)
{
    SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString path = disk.path() + QStringLiteral("/stunde.zedazud");
    ASSERT_TRUE(window->exports().writeFigure(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray old = saved.readAll();
    saved.close();

    prepareFigure();
    ASSERT_TRUE(disk.leaveFree(64));
    const WriteResult full = window->exports().writeFigure(path);
    disk.emptyAgain();
    EXPECT_FALSE(full);
    EXPECT_TRUE(full.error.contains(path)) << full.error.toStdString();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), old);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList("stunde.zedazud"));
}

} // namespace
