// A program of the window's kind on Windows starts without a console: its
// standard streams are those of the console it was started from, where
// there is one, else none (which counts as closed).
#include "toolkit/standardstreams.h"

#include <cstdio>

#include <windows.h>

namespace {

bool missing(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

// Opens a missing stream on the console, or where there is none on NUL;
// true when it was missing.
bool reopenIfMissing(DWORD which, std::FILE *stream, const wchar_t *mode, bool console)
{
    if (!missing(which))
        return false;
    std::FILE *opened = nullptr;
    const wchar_t *device = console ? (which == STD_INPUT_HANDLE ? L"CONIN$" : L"CONOUT$") : L"NUL";
    _wfreopen_s(&opened, device, mode, stream);
    return !console;
}

} // namespace

ClosedStreams reopenClosedStreams()
{
    const bool any = missing(STD_INPUT_HANDLE) || missing(STD_OUTPUT_HANDLE) || missing(STD_ERROR_HANDLE);
    const bool console = any && AttachConsole(ATTACH_PARENT_PROCESS);
    ClosedStreams closed;
    closed.input = reopenIfMissing(STD_INPUT_HANDLE, stdin, L"r", console);
    closed.output = reopenIfMissing(STD_OUTPUT_HANDLE, stdout, L"w", console);
    closed.error = reopenIfMissing(STD_ERROR_HANDLE, stderr, L"w", console);
    return closed;
}
