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
        const xcb_atom_t states[] = {X11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                     X11Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, X11Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                            32, 2, states);
        xcb_flush(connection);
    } else if (CompositorPlacesWindows()) {
        window.winId();
        window.windowHandle()->setTitle(programTitle);
        window.windowHandle()->setIcon(programIcon);
    }
}

}  // namespace ui
