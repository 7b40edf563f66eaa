#pragma once

#include "app/tfinter.h"
#include "toolkit/application.h"

// The one window a fuzz target drives, on Qt's offscreen platform; it lives
// as long as the fuzzing process.
inline TFInter *fuzzWindow(bool shown)
{
    static int argc = 1;
    static char name[] = "zedazud_fuzz";
    static char *argv[] = {name, nullptr};
    static Application *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new Application(argc, argv);
    }();
    (void)app;
    static TFInter *window = [shown] {
        auto *w = new TFInter;
        if (shown)
            w->show();
        return w;
    }();
    return window;
}
