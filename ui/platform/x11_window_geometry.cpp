/*
 * Queries and requests on the X server for one window: its client rectangle in root coordinates,
 * its published frame, whether the window manager publishes frames at all, a move-resize, and a
 * request for the frame extents. Each reply is held by a ReplyPtr and freed when it goes out of
 * scope. A missing reply gives nullopt or false. The atoms come from X11InternWindowAtoms, which
 * must run before the property queries.
 */
#include "ui/platform/x11_window_geometry.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "ui/platform/x11_connection.h"

namespace ui {
namespace {

// xcb allocates its replies with malloc, so they are released with free and not with delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_window_t RootOf(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // The root window of the first screen in the setup; XCB_WINDOW_NONE if the setup lists no
    // screens.
    if (screens.rem <= 0) return XCB_WINDOW_NONE;
    return screens.data->root;
}

}  // namespace

X11WindowAtoms X11InternWindowAtoms(xcb_connection_t* connection) {
    X11WindowAtoms atoms;
    const X11AtomRequest wanted[] = {{"_NET_SUPPORTED", &atoms.supported},
                                     {"_NET_FRAME_EXTENTS", &atoms.frameExtents},
                                     {"_NET_REQUEST_FRAME_EXTENTS", &atoms.requestFrameExtents},
                                     {"_NET_WM_STATE", &atoms.netWmState},
                                     {"WM_STATE", &atoms.wmState}};
    X11InternAtoms(connection, wanted);
    return atoms;
}

std::optional<QRect> X11ClientGeometry(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry) return std::nullopt;
    // The geometry reply places the window relative to its parent, which is the frame once the
    // window manager has reparented it; translating 0,0 to the root gives the place on the screen.
    const ReplyPtr<xcb_translate_coordinates_reply_t> onRoot(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr));
    if (!onRoot) return std::nullopt;
    return QRect(onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height);
}

std::optional<QMargins> X11FrameExtents(xcb_connection_t* connection, const X11WindowAtoms& atoms,
                                        xcb_window_t window) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atoms.frameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Anything other than four 32-bit values (16 bytes) counts as not yet published.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
    // The property holds left, right, top, bottom, but QMargins takes left, top, right, bottom, so
    // values 1 and 2 swap: extents 4, 4, 30, 6 give QMargins(4, 30, 4, 6).
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

bool X11FramesArePublished(xcb_connection_t* connection, const X11WindowAtoms& atoms) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, RootOf(connection), atoms.supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* supported = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and each atom takes four, so 24 bytes hold six atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (supported[i] == atoms.frameExtents) return true;
    return false;
}

void X11MoveResize(xcb_connection_t* connection, xcb_window_t window, const QRect& geometry) {
    const std::uint16_t mask =
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
    const std::uint32_t values[] = {static_cast<std::uint32_t>(geometry.x()), static_cast<std::uint32_t>(geometry.y()),
                                    static_cast<std::uint32_t>(geometry.width()),
                                    static_cast<std::uint32_t>(geometry.height())};
    xcb_configure_window(connection, window, mask, values);
    // Flushing sends the request now, rather than when the connection's buffer is next sent.
    xcb_flush(connection);
}

void X11RequestFrameExtents(xcb_connection_t* connection, const X11WindowAtoms& atoms, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.requestFrameExtents;
    // Sent to the root with the substructure masks, which is how clients send requests to the
    // window manager; the data words stay zeroed.
    xcb_send_event(connection, 0, RootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

}  // namespace ui
