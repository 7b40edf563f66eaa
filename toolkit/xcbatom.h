#pragma once

// Only for sources built with xcb (ZEDAZUD_HAVE_XCB).
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// The X server's atom for name, or XCB_ATOM_NONE.
inline xcb_atom_t xcbAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}
