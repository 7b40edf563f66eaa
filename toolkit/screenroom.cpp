/*
 * Measures the room for a window over a short X connection of its own, closed again before
 * screenRoom() returns. The work area and the frame it reads are then turned into a scale and a
 * position by plain arithmetic. fittingScale() gives 0 when nothing fits, and centredPlace()
 * divides by the scale, so that 0 must not be passed on to it.
 */
#include "toolkit/screenroom.h"

#include <algorithm>
#include <cmath>

#ifdef ZEDAZUD_HAVE_XCB
#include "toolkit/xcbatom.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// How long a window manager may take to tell its frame.
constexpr std::chrono::milliseconds FrameAnswer(300);

// xcb allocates replies and events with malloc, so they are released with free, not delete.
struct Free
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, Free>;

// A property of 32-bit numbers (CARDINAL or WINDOW), empty without it.
std::vector<std::uint32_t> numbers(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    // Reads at most 64 numbers, enough for the work areas of sixteen desktops.
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// The desktop's work area: the current desktop's entry of _NET_WORKAREA,
// or the whole screen without one.
QRect workArea(xcb_connection_t *connection, const xcb_screen_t *screen)
{
    const std::vector<std::uint32_t> area = numbers(connection, screen->root, xcbAtom(connection, "_NET_WORKAREA"));
    const std::vector<std::uint32_t> current =
        numbers(connection, screen->root, xcbAtom(connection, "_NET_CURRENT_DESKTOP"));
    const std::size_t desktop = current.empty() ? 0 : current.front();
    // Each desktop has four numbers: desktop 1 starts at index 4 and needs at least 8 in the list.
    // A shorter list falls back to the whole screen.
    if (area.size() >= 4 * (desktop + 1)) {
        const std::uint32_t *a = area.data() + 4 * desktop;
        return QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3]));
    }
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

// Asks the window manager what frame it would give a window
// (_NET_REQUEST_FRAME_EXTENTS) and waits a little for its answer; no
// window manager, no frame.
QMargins frameExtents(xcb_connection_t *connection, const xcb_screen_t *screen)
{
    // Checked first, so that without a window manager nobody waits out the full time limit.
    if (numbers(connection, screen->root, xcbAtom(connection, "_NET_SUPPORTING_WM_CHECK")).empty())
        return {};
    const xcb_atom_t extents = xcbAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_window_t probe = xcb_generate_id(connection);
    // Property changes are selected as the probe is created, before the request goes out, so the
    // answer cannot slip by unnoticed. The probe is never mapped.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe;
    request.type = xcbAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    // xcb buffers requests; without the flush the wait could pass with nothing sent.
    xcb_flush(connection);
    const auto until = std::chrono::steady_clock::now() + FrameAnswer;
    std::vector<std::uint32_t> frame;
    while (frame.size() < 4 && std::chrono::steady_clock::now() < until) {
        const Owned<xcb_generic_event_t> event(xcb_poll_for_event(connection));
        if (!event) {
            // Sleeps at most 10 ms at a time, so the deadline is checked even if no event comes.
            pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&wait, 1, 10);
            continue;
        }
        const auto *changed = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
        // The mask drops the top bit, which marks events sent by another client.
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && changed->atom == extents)
            frame = numbers(connection, probe, extents);
    }
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    if (frame.size() < 4)
        return {};
    // The property's order differs from that of QMargins: 4, 5, 30, 6 becomes QMargins(4, 30, 5,
    // 6).
    return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3])); // left, right, top, bottom
}

} // namespace
#endif

std::optional<ScreenRoom> screenRoom()
{
#ifdef ZEDAZUD_HAVE_XCB
    int number = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &number);
    if (xcb_connection_has_error(connection)) {
        // Even a failed connection has to be disconnected to free it.
        xcb_disconnect(connection);
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < number && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    std::optional<ScreenRoom> room;
    if (screens.rem > 0)
        room = ScreenRoom{workArea(connection, screens.data), frameExtents(connection, screens.data)};
    xcb_disconnect(connection);
    return room;
#else
    return std::nullopt;
#endif
}

double fittingScale(const ScreenRoom &room, QSize size)
{
    const QSize inside = room.area.size().shrunkBy(room.frame);
    if (size.isEmpty() || inside.isEmpty())
        return 0;
    const double scale = std::min(double(inside.width()) / size.width(), double(inside.height()) / size.height());
    // The small addend keeps exact hundredths: 0.29 * 100 comes out just under 29 and would
    // otherwise drop to 0.28.
    return std::floor(scale * 100 + 1e-9) / 100;
}

QPoint centredPlace(const ScreenRoom &room, QSize size, double scale)
{
    const QSize scaled(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)));
    const QSize framed = scaled.grownBy(room.frame);
    // A window larger than the area starts at its top-left edge instead of beyond it.
    const QPoint corner(room.area.x() + room.frame.left() + std::max(0, (room.area.width() - framed.width()) / 2),
                        room.area.y() + room.frame.top() + std::max(0, (room.area.height() - framed.height()) / 2));
    // Rounding up keeps the frame from crossing the area's left or top edge. For a 1920 × 1040
    // area at 0, 0, a frame of 1 and 30 on top, and size 400 × 300 at scale 2, the corner is 560,
    // 234 and the result 280, 117.
    return QPoint(int(std::ceil(corner.x() / scale)), int(std::ceil(corner.y() / scale)));
}
