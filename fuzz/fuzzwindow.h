#pragma once

#include "app/tfinter.h"
#include "toolkit/application.h"

#include <memory>

// The application the fuzz targets share, on Qt's offscreen platform; it
// lives as long as the fuzzing process.
inline Application *fuzzApplication()
{
    static int argc = 1;
    static char name[] = "zedazud_fuzz";
    static char *argv[] = {name, nullptr};
    static Application *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new Application(argc, argv);
    }();
    return app;
}

// A window as the lesson starts, for one input: nothing an earlier input did
// can play a part in what this one finds.
inline std::unique_ptr<TFInter> freshFuzzWindow(bool shown)
{
    fuzzApplication();
    auto window = std::make_unique<TFInter>();
    if (shown)
        window->show();
    return window;
}
