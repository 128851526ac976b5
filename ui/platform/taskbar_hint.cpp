/*
 * On X11 it appends the skip-taskbar and skip-pager atoms to the window's _NET_WM_STATE property
 * before mapping. Without X11, when the compositor places windows, it instead gives the native
 * window the program's title and icon.
 */
#include "ui/platform/taskbar_hint.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "ui/platform/compositor.h"
#include "ui/platform/x11_connection.h"

namespace ui {

void KeepOffTaskbars(QWidget& window, const QString& programTitle, const QIcon& programIcon) {
    if (xcb_connection_t* connection = X11Connection(); connection != nullptr) {
        // Creates the native window, not yet mapped. Qt adds its own states to
        // whatever _NET_WM_STATE holds when it maps the window.
        const auto id = static_cast<xcb_window_t>(window.winId());
        xcb_atom_t state = XCB_ATOM_NONE;
        xcb_atom_t states[2] = {XCB_ATOM_NONE, XCB_ATOM_NONE};
        const X11AtomRequest wanted[] = {{"_NET_WM_STATE", &state},
                                         {"_NET_WM_STATE_SKIP_TASKBAR", &states[0]},
                                         {"_NET_WM_STATE_SKIP_PAGER", &states[1]}};
        X11InternAtoms(connection, wanted);
        // Append mode keeps any states already held; the count 2 and format 32 match the two
        // 32-bit atoms in `states`.
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, states);
        xcb_flush(connection);
    } else if (CompositorPlacesWindows()) {
        // Called for its side effect of creating the native window, so that windowHandle() is not
        // null on the next two lines.
        window.winId();
        window.windowHandle()->setTitle(programTitle);
        window.windowHandle()->setIcon(programIcon);
    }
}

}  // namespace ui
