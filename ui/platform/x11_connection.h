#pragma once
// The program's connection to the X server, for the few window properties
// that Qt has no call for.
//
//   if (xcb_connection_t* x11 = ui::X11Connection()) {
//       xcb_atom_t state = XCB_ATOM_NONE, skipPager = XCB_ATOM_NONE;
//       const ui::X11AtomRequest wanted[] = {{"_NET_WM_STATE", &state},
//                                            {"_NET_WM_STATE_SKIP_PAGER", &skipPager}};
//       ui::X11InternAtoms(x11, wanted);
//   }
#include <span>
#include <xcb/xcb.h>

namespace ui {

// Qt's own connection where the program runs on X11 (Qt's xcb platform);
// none elsewhere, offscreen and on Wayland among them.
xcb_connection_t* X11Connection();

// An atom's name and where its value goes: each name stands beside the atom
// it fills, so that the two cannot fall out of step.
struct X11AtomRequest {
    const char* name;
    xcb_atom_t* atom;
};

// Fills each request's atom with the atom of its name on that display, made
// if the server has none yet; XCB_ATOM_NONE if the server does not answer.
// All are asked for at once: one round trip to the server rather than one for
// each.
void X11InternAtoms(xcb_connection_t* connection, std::span<const X11AtomRequest> requests);

}  // namespace ui
