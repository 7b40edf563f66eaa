#pragma once

#include <thread>

// Reads fontconfig's configuration and font caches on a thread of its own
// while the application connects to the display, so that the window's first
// text finds them loaded (about 3 ms a start). Qt would read them itself at
// that first text; built without fontconfig, or when the thread cannot start,
// nothing changes but the time.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once the fonts are loaded; call before the first text.
    void wait();

private:
    std::thread thread_;
};
