#include "window_fixture.h"

#include "model/view.h"
#include "render/picture.h"
#include "thales/geometry.h"
#include "toolkit/colors.h"

#include <QCheckBox>
#include <QSpinBox>

#include <fstream>
#include <random>
#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>
#endif

namespace {

// Resident memory of this process in bytes (on Windows its working set).
long residentBytes()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<long>(counters.WorkingSetSize);
#else
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

int ticksToRun()
{
    const QByteArray given = qgetenv("ZEDAZUD_SOAK_TICKS");
    return given.isEmpty() ? 3000 : given.toInt();
}

// The simulation at its fastest and widest steps with every box ticked, and a
// random drag every fifty ticks: memory stays flat and the picture stays right.
TEST_F(WindowTest, LongSimulationWithDragsStaysFlatAndRight)
{
    for (const char *box : {"CB1", "CB2", "CB3", "CB4"})
        control<QCheckBox>(box)->setChecked(true);
    control<QSpinBox>("Rx1")->setValue(1);
    control<QSpinBox>("rx2")->setValue(20);
    window->S2C(); // the test steps the ticks itself and never returns to the event loop

    std::mt19937 random(35);
    const int ticks = ticksToRun();
    const int warmUp = std::max(200, ticks / 10);
    long afterWarmUp = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        window->Timer1Timer();
        if (tick % 50 == 0) {
            const int handle = 1 + int(random() % 3);
            const QPoint from = window->lesson().state().HandlePoints[handle] + QPoint(window->lesson().state().ShiftX, 0);
            window->PB1MD(Qt::LeftButton, {}, from.x(), from.y());
            window->PB1MM({}, from.x() + int(random() % 121) - 60, from.y() + int(random() % 41) - 20);
            window->PB1MU(Qt::LeftButton, {}, 0, 0);
        }
        if (tick == warmUp)
            afterWarmUp = residentBytes();
    }
    const long growth = residentBytes() - afterWarmUp;
    std::printf("%d ticks: resident %.1f MB after warm-up, grew by %.2f MB\n", ticks, afterWarmUp / 1e6, growth / 1e6);
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(growth, 4'000'000);
#else
    (void)growth; // AddressSanitizer holds freed memory back on purpose; its leak check stands in
#endif

    // The last picture is the one a fresh paint of the final state gives.
    PictureSource now{window->lesson().state(), control("P12")->size(), control<PaintBox>("PaintBox1")->size(), window->lesson().ticks()};
    EXPECT_EQ(renderPicture(now).image, window->shownPicture());

    // With nothing drawn over it, the red dot of C sits where the geometry puts it.
    for (const char *box : {"CB1", "CB2", "CB3", "CB6"})
        control<QCheckBox>(box)->setChecked(false);
    const LessonState &s = window->lesson().state();
    const ThalesGeometry g = thalesGeometry(s.A(), s.B(), s.F(), s.A().y());
    ASSERT_TRUE(g.defined);
    EXPECT_EQ(pixel(s.F().x() + s.ShiftX, ClampRound(g.ApexY)), clRed & 0xFFFFFF);
    EXPECT_EQ(errors, QStringList());
}

} // namespace
