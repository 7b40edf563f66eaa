/*
 * Places a window on its screen and, on X11, writes its frame hints directly to the server as a
 * window property.
 */
#include "toolkit/windowframe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#ifdef ZEDAZUD_HAVE_XCB
#include "toolkit/xcbatom.h"

#include <xcb/xcb.h>

#include <cstdint>
#endif

#ifdef ZEDAZUD_HAVE_XCB
namespace {

// The _MOTIF_WM_HINTS property, as window managers read it.
struct MotifHints
{
    // Five 32-bit fields without padding: the property is sent as this memory, so order and size
    // must stay.
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};

constexpr std::uint32_t HintsFunctions = 1u << 0;
constexpr std::uint32_t HintsDecorations = 1u << 1;
constexpr std::uint32_t FunctionMove = 1u << 2;
constexpr std::uint32_t FunctionMaximize = 1u << 4;
constexpr std::uint32_t FunctionClose = 1u << 5;
constexpr std::uint32_t DecorBorder = 1u << 1;
constexpr std::uint32_t DecorTitle = 1u << 3;
constexpr std::uint32_t DecorMenu = 1u << 4;
constexpr std::uint32_t DecorMaximize = 1u << 6;

} // namespace
#endif

void fixWindowBorder([[maybe_unused]] QWidget *window)
{
#ifdef ZEDAZUD_HAVE_XCB
    // Null when Qt runs on another platform than X11.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t hintsAtom = xcbAtom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE)
        return;
    // The flags name the two fields that count; inputMode and status stay 0 and unflagged.
    const MotifHints hints{HintsFunctions | HintsDecorations, FunctionMove | FunctionMaximize | FunctionClose,
                           DecorBorder | DecorTitle | DecorMenu | DecorMaximize, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hintsAtom,
                        hintsAtom, 32, 5, &hints);
    // xcb only queues the request; the flush sends it now, ahead of the mapping.
    xcb_flush(connection);
#endif
}

void centreOnScreen(QWidget *window)
{
    if (QScreen *where = window->screen()) {
        const QRect free = where->availableGeometry();
        // Half the window's size back from the middle. With a free area from 0, 1000 wide, and a
        // window of 1200, x is 499 - 600 = -101, which the max below lifts to 0.
        const QPoint centred = free.center() - QPoint(window->width() / 2, window->height() / 2);
        window->move(std::max(centred.x(), free.left()), std::max(centred.y(), free.top()));
    }
}
