#include "ui/platform/x11_connection.h"

#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ui {

xcb_connection_t* X11Connection() {
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name) {
    xcb_atom_t atom = XCB_ATOM_NONE;
    X11Atoms(connection, {&name, 1}, {&atom, 1});
    return atom;
}

void X11Atoms(xcb_connection_t* connection, std::span<const char* const> names, std::span<xcb_atom_t> atoms) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    for (const char* name : names)
        cookies.push_back(xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name));
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = XCB_ATOM_NONE;
        if (reply != nullptr) atoms[i] = reply->atom;
        std::free(reply);
    }
}

}  // namespace ui
