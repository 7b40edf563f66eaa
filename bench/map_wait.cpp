// Starts a program and waits for the X server to map its window of the given
// title: prints the seconds from the start to the map and, a moment later,
// the program's peak resident memory in kB; then ends the program.
// Usage: map_wait TITLE PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns an empty string when no reply comes or the property has another type than utf8. The
// length limit counts 32-bit units, so 1024 admits 4096 bytes.
std::string windowTitle(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t utf8)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, name, utf8, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::string title;
    if (reply) {
        title.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return title;
}

// The 0 lets the server create an unknown name, so NONE comes back only when the request itself
// fails.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// Skips the six characters of "VmHWM:"; strtol then passes the blanks and stops before the unit.
// Without such a line, as for a process that has ended, the result is 0.
long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_wait TITLE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Selected on the root before the fork, so that a quick program cannot map its window
    // unnoticed.
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    xcb_flush(connection);

    // Taken before the fork, so the time includes creating the process and loading the program.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        // Reached only if execvp fails; _exit leaves the parent's buffered output and exit
        // handlers alone.
        _exit(127);
    }
    // Stays negative if the connection ends before a match, which makes the exit status 1.
    double seconds = -1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        // The top bit marks events sent by another client; masking it turns 0x93 into 0x13, which
        // is MapNotify.
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
        std::free(event);
        if (mapped && windowTitle(connection, window, netName, utf8) == wanted) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The memory must be read before the kill, while the process still has its status entry.
    std::printf("%.4f %ld\n", seconds, peakResidentKb(child));
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    return seconds < 0 ? 1 : 0;
}
