#include "ui/platform/taskbar_hint.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "ui/platform/compositor.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply != nullptr) atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

namespace ui {

void KeepOffTaskbars(QWidget& window, const QString& programTitle, const QIcon& programIcon) {
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr; connection != nullptr) {
        // Creates the native window, not yet mapped. Qt adds its own states to
        // whatever _NET_WM_STATE holds when it maps the window.
        const auto id = static_cast<xcb_window_t>(window.winId());
        const xcb_atom_t states[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                     Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                            2, states);
        xcb_flush(connection);
    } else if (CompositorPlacesWindows()) {
        window.winId();
        window.windowHandle()->setTitle(programTitle);
        window.windowHandle()->setIcon(programIcon);
    }
}

}  // namespace ui
