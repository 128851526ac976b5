#pragma once
// A window's place, size and frame as the X server holds them, in device
// pixels, rather than Qt's copy of what the program asked for; and the
// requests that move a window and ask its window manager for its frame.
//
//   const ui::X11WindowAtoms atoms = ui::X11InternWindowAtoms(x11);  // once
//   if (auto held = ui::X11ClientGeometry(x11, window)) ...
//   if (auto frame = ui::X11FrameExtents(x11, atoms, window)) ...
#include <QMargins>
#include <QRect>
#include <optional>
#include <xcb/xcb.h>

namespace ui {

// The atoms of the window manager's hints on a window's frame and state.
struct X11WindowAtoms {
    xcb_atom_t supported = XCB_ATOM_NONE;            // _NET_SUPPORTED
    xcb_atom_t frameExtents = XCB_ATOM_NONE;         // _NET_FRAME_EXTENTS
    xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;  // _NET_REQUEST_FRAME_EXTENTS
    xcb_atom_t netWmState = XCB_ATOM_NONE;           // _NET_WM_STATE
    xcb_atom_t wmState = XCB_ATOM_NONE;              // WM_STATE
};

// Those atoms on the connection's display, asked for together (one round trip
// to the server), once for as long as they are used.
X11WindowAtoms X11InternWindowAtoms(xcb_connection_t* connection);

// The client area on the screen (its top-left corner relative to the root
// window) and its size; none if the server does not answer.
std::optional<QRect> X11ClientGeometry(xcb_connection_t* connection, xcb_window_t window);

// _NET_FRAME_EXTENTS of the window: none while the window manager has not
// published it.
std::optional<QMargins> X11FrameExtents(xcb_connection_t* connection, const X11WindowAtoms& atoms, xcb_window_t window);

// Whether the window manager running names _NET_FRAME_EXTENTS among the hints
// it supports (_NET_SUPPORTED); false with no window manager.
bool X11FramesArePublished(xcb_connection_t* connection, const X11WindowAtoms& atoms);

// Asks for the client area to stand at `geometry` (the window manager decides).
void X11MoveResize(xcb_connection_t* connection, xcb_window_t window, const QRect& geometry);

// Asks the window manager to publish the window's frame again
// (_NET_REQUEST_FRAME_EXTENTS). It handles its requests in turn, so the
// change of _NET_FRAME_EXTENTS that answers comes after it has handled every
// request sent before this one.
void X11RequestFrameExtents(xcb_connection_t* connection, const X11WindowAtoms& atoms, xcb_window_t window);

}  // namespace ui
