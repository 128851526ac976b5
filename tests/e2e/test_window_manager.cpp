// A window manager of the end-to-end tests' own, small enough to read whole:
// it frames each window that asks to be mapped in a frame of known extents,
// publishes the work area and the frame as EWMH asks (_NET_SUPPORTED,
// _NET_SUPPORTING_WM_CHECK, _NET_WORKAREA, _NET_FRAME_EXTENTS, answering
// _NET_REQUEST_FRAME_EXTENTS), and takes every request to move or resize a
// window, with the ICCCM's synthetic ConfigureNotify, except the first N
// (--drop, 1 unless given) that come once it has published a window's frame
// (before it shows the window), which it drops without a word, as a busy
// window manager does while it frames the window. So a program that places
// its window for the frame it learns is refused that on every run, not by
// chance under load.
//
//   test_window_manager --frame LEFT,RIGHT,TOP,BOTTOM --work-area X,Y,WIDTH,HEIGHT [--drop N]
//
// Writes a line to the standard error for each request to move or resize a
// framed window: "dropped WINDOW X,Y WIDTHxHEIGHT" (the client area asked
// for, in the screen's pixels; WINDOW in decimal), or "took ..." likewise.
#include <xcb/xcb.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Four numbers separated by commas, or false.
bool ParseFour(std::string_view text, std::array<std::int32_t, 4>& out) {
    const char* p = text.data();
    const char* end = p + text.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto [next, error] = std::from_chars(p, end, out[i]);
        if (error != std::errc()) return false;
        p = next;
        if (i + 1 < out.size()) {
            if (p == end || *p != ',') return false;
            ++p;
        }
    }
    return p == end;
}

constexpr std::uint32_t kStaticGravity = 10;  // ICCCM: the client area stays where it is asked to be
constexpr std::uint32_t kWinGravityFlag = 1 << 9;

struct Client {
    xcb_window_t frame = XCB_WINDOW_NONE;
    std::int32_t x = 0, y = 0;  // the client area's top-left corner on the screen
    std::uint32_t width = 1, height = 1;
    bool framePublished = false;
    int dropped = 0;  // requests dropped since the frame was published
};

class WindowManager {
public:
    WindowManager(xcb_connection_t* c, const xcb_screen_t& screen, std::array<std::int32_t, 4> frame,
                  std::array<std::int32_t, 4> workArea, int drops)
        : c_(c),
          root_(screen.root),
          left_(frame[0]),
          right_(frame[1]),
          top_(frame[2]),
          bottom_(frame[3]),
          drops_(drops) {
        supported_ = Atom("_NET_SUPPORTED");
        check_ = Atom("_NET_SUPPORTING_WM_CHECK");
        workArea_ = Atom("_NET_WORKAREA");
        frameExtents_ = Atom("_NET_FRAME_EXTENTS");
        requestFrameExtents_ = Atom("_NET_REQUEST_FRAME_EXTENTS");
        wmName_ = Atom("_NET_WM_NAME");
        wmState_ = Atom("WM_STATE");
        const xcb_atom_t supported[] = {supported_, check_, workArea_, frameExtents_, requestFrameExtents_, wmName_};
        SetProperty(root_, supported_, XCB_ATOM_ATOM, supported, 6);
        SetProperty(root_, workArea_, XCB_ATOM_CARDINAL, workArea.data(), 4);
        // The window that shows that a window manager runs, with its name.
        const xcb_window_t checkWindow = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, checkWindow, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        constexpr std::string_view name = "test_window_manager";
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, checkWindow, wmName_, Atom("UTF8_STRING"), 8,
                            static_cast<std::uint32_t>(name.size()), name.data());
        SetProperty(checkWindow, check_, XCB_ATOM_WINDOW, &checkWindow, 1);
        SetProperty(root_, check_, XCB_ATOM_WINDOW, &checkWindow, 1);
        xcb_flush(c_);
    }

    void Run() {
        while (xcb_generic_event_t* raw = xcb_wait_for_event(c_)) {
            const ReplyPtr<xcb_generic_event_t> event(raw);
            switch (event->response_type & 0x7f) {
                case XCB_MAP_REQUEST:
                    Manage(reinterpret_cast<xcb_map_request_event_t*>(raw)->window);
                    break;
                case XCB_CONFIGURE_REQUEST:
                    Configure(*reinterpret_cast<xcb_configure_request_event_t*>(raw));
                    break;
                case XCB_CLIENT_MESSAGE: {
                    const auto* message = reinterpret_cast<xcb_client_message_event_t*>(raw);
                    if (message->type == requestFrameExtents_) PublishFrame(message->window);
                    break;
                }
                case XCB_UNMAP_NOTIFY:
                    Unmanage(reinterpret_cast<xcb_unmap_notify_event_t*>(raw)->window, true);
                    break;
                case XCB_DESTROY_NOTIFY:
                    Unmanage(reinterpret_cast<xcb_destroy_notify_event_t*>(raw)->window, false);
                    break;
            }
            xcb_flush(c_);
        }
    }

private:
    xcb_atom_t Atom(const char* name) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    void SetProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const void* data, std::uint32_t count) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, property, type, 32, count, data);
    }

    // Whether requests to move the window give the client area's own place
    // (StaticGravity) rather than the frame's (NorthWestGravity, the default).
    bool ClientPlaced(xcb_window_t window) {
        const ReplyPtr<xcb_get_property_reply_t> hints(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr));
        if (!hints || hints->format != 32 || xcb_get_property_value_length(hints.get()) < 18 * 4) return false;
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(hints.get()));
        return (v[0] & kWinGravityFlag) != 0 && v[17] == kStaticGravity;
    }

    void PublishFrame(xcb_window_t window) {
        const std::uint32_t extents[] = {static_cast<std::uint32_t>(left_), static_cast<std::uint32_t>(right_),
                                         static_cast<std::uint32_t>(top_), static_cast<std::uint32_t>(bottom_)};
        SetProperty(window, frameExtents_, XCB_ATOM_CARDINAL, extents, 4);
        if (const auto found = clients_.find(window); found != clients_.end()) found->second.framePublished = true;
    }

    // Reparents the window into a frame around its client area, publishes
    // the frame and shows both.
    void Manage(xcb_window_t window) {
        if (clients_.count(window) != 0) return;
        const ReplyPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        if (!geometry) return;
        Client client;
        const bool placed = ClientPlaced(window);
        client.x = geometry->x + (placed ? 0 : left_);
        client.y = geometry->y + (placed ? 0 : top_);
        client.width = geometry->width;
        client.height = geometry->height;
        client.frame = xcb_generate_id(c_);
        const std::uint32_t frameValues[] = {0x808080,
                                             XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, client.frame, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, frameValues);
        xcb_change_save_set(c_, XCB_SET_MODE_INSERT, window);
        const std::uint32_t noBorder = 0;
        xcb_configure_window(c_, window, XCB_CONFIG_WINDOW_BORDER_WIDTH, &noBorder);
        xcb_reparent_window(c_, window, client.frame, static_cast<std::int16_t>(left_),
                            static_cast<std::int16_t>(top_));
        clients_[window] = client;
        PublishFrame(window);
        const std::uint32_t normalState[] = {1, XCB_WINDOW_NONE};
        SetProperty(window, wmState_, wmState_, normalState, 2);
        Apply(window, clients_[window]);
        xcb_map_window(c_, window);
        xcb_map_window(c_, client.frame);
    }

    // A window hidden by its program (`alive`) goes back to the root; one
    // destroyed leaves only its frame.
    void Unmanage(xcb_window_t window, bool alive) {
        const auto found = clients_.find(window);
        if (found == clients_.end()) return;
        const Client& client = found->second;
        if (alive)
            xcb_reparent_window(c_, window, root_, static_cast<std::int16_t>(client.x),
                                static_cast<std::int16_t>(client.y));
        xcb_destroy_window(c_, client.frame);
        clients_.erase(found);
    }

    void Configure(const xcb_configure_request_event_t& request) {
        const auto found = clients_.find(request.window);
        if (found == clients_.end()) {
            // Not framed (yet): as asked.
            std::uint32_t values[7];
            std::uint32_t n = 0;
            const std::uint16_t mask = request.value_mask;
            if (mask & XCB_CONFIG_WINDOW_X) values[n++] = static_cast<std::uint32_t>(request.x);
            if (mask & XCB_CONFIG_WINDOW_Y) values[n++] = static_cast<std::uint32_t>(request.y);
            if (mask & XCB_CONFIG_WINDOW_WIDTH) values[n++] = request.width;
            if (mask & XCB_CONFIG_WINDOW_HEIGHT) values[n++] = request.height;
            if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH) values[n++] = request.border_width;
            if (mask & XCB_CONFIG_WINDOW_SIBLING) values[n++] = request.sibling;
            if (mask & XCB_CONFIG_WINDOW_STACK_MODE) values[n++] = request.stack_mode;
            xcb_configure_window(c_, request.window, mask, values);
            return;
        }
        Client asked = found->second;
        const bool placed = ClientPlaced(request.window);
        if (request.value_mask & XCB_CONFIG_WINDOW_X) asked.x = request.x + (placed ? 0 : left_);
        if (request.value_mask & XCB_CONFIG_WINDOW_Y) asked.y = request.y + (placed ? 0 : top_);
        if (request.value_mask & XCB_CONFIG_WINDOW_WIDTH) asked.width = request.width;
        if (request.value_mask & XCB_CONFIG_WINDOW_HEIGHT) asked.height = request.height;
        constexpr std::uint16_t movesOrResizes =
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        const bool drop = (request.value_mask & movesOrResizes) != 0 && asked.framePublished && asked.dropped < drops_;
        if ((request.value_mask & movesOrResizes) != 0)
            std::fprintf(stderr, "%s %u %d,%d %ux%u\n", drop ? "dropped" : "took", request.window, asked.x, asked.y,
                         asked.width, asked.height);
        if (drop) {
            ++found->second.dropped;
            return;
        }
        found->second = asked;
        // A request without a change is answered too, as the ICCCM asks.
        Apply(request.window, asked);
    }

    // Puts the frame and the client area where `client` says, and tells the
    // client where it stands on the screen.
    void Apply(xcb_window_t window, const Client& client) {
        const std::uint32_t frame[] = {static_cast<std::uint32_t>(client.x - left_),
                                       static_cast<std::uint32_t>(client.y - top_),
                                       client.width + static_cast<std::uint32_t>(left_ + right_),
                                       client.height + static_cast<std::uint32_t>(top_ + bottom_)};
        xcb_configure_window(
            c_, client.frame,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, frame);
        const std::uint32_t size[] = {client.width, client.height};
        xcb_configure_window(c_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_configure_notify_event_t notify{};
        notify.response_type = XCB_CONFIGURE_NOTIFY;
        notify.event = window;
        notify.window = window;
        notify.x = static_cast<std::int16_t>(client.x);
        notify.y = static_cast<std::int16_t>(client.y);
        notify.width = static_cast<std::uint16_t>(client.width);
        notify.height = static_cast<std::uint16_t>(client.height);
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&notify));
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    std::int32_t left_, right_, top_, bottom_;
    int drops_;
    xcb_atom_t supported_, check_, workArea_, frameExtents_, requestFrameExtents_, wmName_, wmState_;
    std::map<xcb_window_t, Client> clients_;
};

}  // namespace

int main(int argc, char** argv) {
    std::array<std::int32_t, 4> frame{}, workArea{};
    bool frameGiven = false, workAreaGiven = false, dropsGiven = true;
    int drops = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i], value = argv[i + 1];
        if (option == "--frame") frameGiven = ParseFour(value, frame);
        if (option == "--work-area") workAreaGiven = ParseFour(value, workArea);
        if (option == "--drop")
            dropsGiven = std::from_chars(value.data(), value.data() + value.size(), drops).ec == std::errc();
    }
    if (!frameGiven || !workAreaGiven || !dropsGiven) {
        std::fprintf(stderr, "usage: %s --frame LEFT,RIGHT,TOP,BOTTOM --work-area X,Y,WIDTH,HEIGHT [--drop N]\n",
                     argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_screen_t& screen = *screens.data;
    // Only one client may redirect the root's children: the window manager.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (ReplyPtr<xcb_generic_error_t>(xcb_request_check(
            c, xcb_change_window_attributes_checked(c, screen.root, XCB_CW_EVENT_MASK, &rootEvents)))) {
        std::fprintf(stderr, "another window manager runs\n");
        return 1;
    }
    WindowManager(c, screen, frame, workArea, drops).Run();
    xcb_disconnect(c);
    return 0;
}
