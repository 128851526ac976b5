/*
 * Finds Qt's own connection to the X server and interns atoms in batches: X11InternAtoms sends
 * every intern request before it waits for any reply.
 */
#include "ui/platform/x11_connection.h"

#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ui {

xcb_connection_t* X11Connection() {
    // No application object yet, or a platform other than xcb, gives no connection.
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

void X11InternAtoms(xcb_connection_t* connection, std::span<const X11AtomRequest> requests) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(requests.size());
    for (const X11AtomRequest& request : requests)
        cookies.push_back(
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(request.name)), request.name));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        *requests[i].atom = XCB_ATOM_NONE;
        if (reply != nullptr) *requests[i].atom = reply->atom;
        std::free(reply);
    }
}

}  // namespace ui
