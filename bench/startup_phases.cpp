// Where the program's start goes: each step of main timed on its own, in a
// real X server, up to the window's first paint on the screen.
#include "app/tfinter.h"
#include "toolkit/application.h"
#include "toolkit/fontwarmup.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    auto step = [&](const char *what) {
        const qint64 now = clock.nsecsElapsed();
        std::printf("  %-34s %7.2f ms\n", what, (now - last) / 1e6);
        last = now;
    };
    FontWarmUp fonts;
    Application app(argc, argv);
    step("application (platform, texts)");
    fonts.wait();
    step("fontconfig, read beside it (the rest)");
    TFInter window;
    step("window (controls, lesson, first paint)");
    window.show();
    step("show");
    QTimer::singleShot(0, &app, [&] {
        step("first turn of the event loop");
        app.quit();
    });
    app.exec();
    return 0;
}
