#pragma once
// The program's connection to the X server, for the few window properties
// that Qt has no call for.
//
//   if (xcb_connection_t* x11 = ui::X11Connection())
//       xcb_atom_t state = ui::X11Atom(x11, "_NET_WM_STATE");
#include <span>
#include <xcb/xcb.h>

namespace ui {

// Qt's own connection where the program runs on X11 (Qt's xcb platform);
// none elsewhere, offscreen and on Wayland among them.
xcb_connection_t* X11Connection();

// The atom of `name` on that display, made if the server has none yet;
// XCB_ATOM_NONE if the server does not answer.
xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name);

// The atoms of `names`, each as by X11Atom, into `atoms` (as many), asked for
// all at once: one round trip to the server rather than one for each.
void X11Atoms(xcb_connection_t* connection, std::span<const char* const> names, std::span<xcb_atom_t> atoms);

}  // namespace ui
