// A window manager of the end-to-end tests' own, small enough to read whole:
// it frames each window that asks to be mapped in a frame of known extents,
// publishes the work area and the frame as EWMH asks (_NET_SUPPORTED,
// _NET_SUPPORTING_WM_CHECK, _NET_WORKAREA, _NET_FRAME_EXTENTS, answering
// _NET_REQUEST_FRAME_EXTENTS), and takes every request to move or resize a
// window, with the ICCCM's synthetic ConfigureNotify, except the first N
// (--drop, 1 unless given) that come once it has framed a window and
// published its frame (before it shows the window), which it drops without a
// word, as a busy window manager does while it frames the window. So a
// program that places its window for the frame it learns is refused that on
// every run, not by chance under load.
//
//   test_window_manager --frame LEFT,RIGHT,TOP,BOTTOM --work-area X,Y,WIDTH,HEIGHT [--drop N]
//                       [--override N,DX,DY,DWIDTH,DHEIGHT] [--answers N] [--no-frame-extents]
//                       [--frame-atom-last] [--maximise]
//
// The other options make it act as other window managers do, each on every
// run:
//   --override          of the requests to move or resize a window that it
//                       does not drop, carries out the first N elsewhere than
//                       asked: moved by DX,DY and grown by DWIDTH,DHEIGHT, as
//                       a window manager that places and sizes windows by
//                       rules of its own
//   --answers           answers only the first N _NET_REQUEST_FRAME_EXTENTS of
//                       a window that it has framed, and none after
//   --no-frame-extents  publishes no frame: _NET_FRAME_EXTENTS is named
//                       neither in _NET_SUPPORTED nor on any window
//   --frame-atom-last   names _NET_FRAME_EXTENTS last in _NET_SUPPORTED, after
//                       a thousand hints of its own
//   --maximise          maximises each window before it shows it (the frame
//                       fills the work area) and says so in _NET_WM_STATE only
//                       once the window has asked for something, in a flush
//                       of its own; while the window is maximised it leaves
//                       its requests unanswered; a _NET_WM_STATE message that
//                       takes a maximised state away (wmctrl -b remove,...)
//                       restores it where it was to be shown
//
// Writes a line to the standard error for each window it is asked to show,
// with the client area as it stands then: "mapped WINDOW X,Y WIDTHxHEIGHT"
// (in the screen's pixels; WINDOW in decimal); for each request to move or
// resize a framed window, with the client area asked for, what it did:
// "dropped ...", "ignored ...", "overrode ..." or "took ..." likewise; and
// "answered WINDOW" for each _NET_REQUEST_FRAME_EXTENTS that it answers.
#include <xcb/xcb.h>

#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

template <std::size_t Count>
using Numbers = std::array<std::int32_t, Count>;

// Count numbers separated by commas, or none.
template <std::size_t Count>
std::optional<Numbers<Count>> ParseNumbers(std::string_view text) {
    Numbers<Count> out{};
    const char* p = text.data();
    const char* end = p + text.size();
    for (std::size_t i = 0; i < Count; ++i) {
        if (i > 0) {
            if (p == end || *p != ',') return std::nullopt;
            ++p;
        }
        const auto [next, error] = std::from_chars(p, end, out[i]);
        if (error != std::errc()) return std::nullopt;
        p = next;
    }
    if (p != end) return std::nullopt;
    return out;
}

struct Options {
    Numbers<4> frame{};     // left, right, top, bottom
    Numbers<4> workArea{};  // x, y, width, height
    int drops = 1;
    int overrides = 0;
    Numbers<4> overrideBy{};  // dx, dy, dwidth, dheight
    int answers = INT_MAX;
    bool publishFrames = true;
    bool frameAtomLast = false;
    bool maximise = false;
};

constexpr const char* Usage =
    "usage: test_window_manager --frame LEFT,RIGHT,TOP,BOTTOM --work-area X,Y,WIDTH,HEIGHT [--drop N]\n"
    "                           [--override N,DX,DY,DWIDTH,DHEIGHT] [--answers N] [--no-frame-extents]\n"
    "                           [--frame-atom-last] [--maximise]\n";

// The command line's options; none, with what is wrong in `problem`, if an
// option is unknown, lacks its value or has one that does not read (counts
// are not negative), or --frame or --work-area is missing.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& problem) {
    Options options;
    bool frameGiven = false, workAreaGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--no-frame-extents") {
            options.publishFrames = false;
            continue;
        }
        if (option == "--frame-atom-last") {
            options.frameAtomLast = true;
            continue;
        }
        if (option == "--maximise") {
            options.maximise = true;
            continue;
        }
        const bool four = option == "--frame" || option == "--work-area";
        const bool count = option == "--drop" || option == "--answers";
        if (!four && !count && option != "--override") {
            problem = "unknown option " + std::string(option);
            return std::nullopt;
        }
        if (i + 1 == argc) {
            problem = std::string(option) + " lacks its value";
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        bool read = false;
        if (four) {
            if (const auto numbers = ParseNumbers<4>(value)) {
                (option == "--frame" ? options.frame : options.workArea) = *numbers;
                (option == "--frame" ? frameGiven : workAreaGiven) = read = true;
            }
        } else if (count) {
            if (const auto number = ParseNumbers<1>(value); number && (*number)[0] >= 0) {
                (option == "--drop" ? options.drops : options.answers) = (*number)[0];
                read = true;
            }
        } else if (const auto numbers = ParseNumbers<5>(value); numbers && (*numbers)[0] >= 0) {
            options.overrides = (*numbers)[0];
            options.overrideBy = {(*numbers)[1], (*numbers)[2], (*numbers)[3], (*numbers)[4]};
            read = true;
        }
        if (!read) {
            problem = "cannot read " + std::string(option) + " " + std::string(value);
            return std::nullopt;
        }
    }
    if (!frameGiven || !workAreaGiven) problem = "--frame and --work-area are needed";
    if (!problem.empty()) return std::nullopt;
    return options;
}

constexpr std::uint32_t StaticGravity = 10;  // ICCCM: the client area stays where it is asked to be
constexpr std::uint32_t WinGravityFlag = 1 << 9;
constexpr std::uint32_t NetWmStateAdd = 1;

// How many hints of its own it names before _NET_FRAME_EXTENTS with
// --frame-atom-last: far more than window managers name in all (openbox 85),
// so that a program that reads only the start of the list misses the frame.
constexpr int HintsBeforeTheFrame = 1000;

// A client area on the screen.
struct Area {
    std::int32_t x = 0, y = 0;  // its top-left corner
    std::uint32_t width = 1, height = 1;
};

struct Client {
    xcb_window_t frame = XCB_WINDOW_NONE;
    Area area;
    Area mapped;          // as it stood when it asked to be shown
    bool framed = false;  // framed, and its frame published where frames are
    bool maximised = false;
    bool maximisedShown = false;  // in _NET_WM_STATE
    int dropped = 0;              // requests dropped since it was framed
    int overridden = 0;           // requests carried out elsewhere than asked
    int answered = 0;             // its _NET_REQUEST_FRAME_EXTENTS answered
};

class WindowManager {
public:
    WindowManager(xcb_connection_t* c, const xcb_screen_t& screen, const Options& options)
        : c_(c),
          root_(screen.root),
          left_(options.frame[0]),
          right_(options.frame[1]),
          top_(options.frame[2]),
          bottom_(options.frame[3]),
          options_(options) {
        const xcb_atom_t supported = Atom("_NET_SUPPORTED");
        const xcb_atom_t check = Atom("_NET_SUPPORTING_WM_CHECK");
        const xcb_atom_t workArea = Atom("_NET_WORKAREA");
        const xcb_atom_t wmName = Atom("_NET_WM_NAME");
        frameExtents_ = Atom("_NET_FRAME_EXTENTS");
        requestFrameExtents_ = Atom("_NET_REQUEST_FRAME_EXTENTS");
        wmState_ = Atom("WM_STATE");
        netWmState_ = Atom("_NET_WM_STATE");
        maximisedVertically_ = Atom("_NET_WM_STATE_MAXIMIZED_VERT");
        maximisedHorizontally_ = Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        std::vector<xcb_atom_t> hints = {supported, check, workArea, frameExtents_, requestFrameExtents_, wmName};
        if (!options.publishFrames) {
            hints = {supported, check, workArea, wmName};
        } else if (options.frameAtomLast) {
            hints = {supported, check, workArea, requestFrameExtents_, wmName};
            const std::vector<xcb_atom_t> own = HintsOfItsOwn();
            hints.insert(hints.end(), own.begin(), own.end());
            hints.push_back(frameExtents_);
        }
        SetProperty(root_, supported, XCB_ATOM_ATOM, hints.data(), static_cast<std::uint32_t>(hints.size()));
        SetProperty(root_, workArea, XCB_ATOM_CARDINAL, options.workArea.data(), 4);
        // The window that shows that a window manager runs, with its name.
        const xcb_window_t checkWindow = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, checkWindow, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        constexpr std::string_view name = "test_window_manager";
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, checkWindow, wmName, Atom("UTF8_STRING"), 8,
                            static_cast<std::uint32_t>(name.size()), name.data());
        SetProperty(checkWindow, check, XCB_ATOM_WINDOW, &checkWindow, 1);
        SetProperty(root_, check, XCB_ATOM_WINDOW, &checkWindow, 1);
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
                    const auto& message = *reinterpret_cast<xcb_client_message_event_t*>(raw);
                    if (message.type == requestFrameExtents_) AnswerFrameRequest(message.window);
                    if (message.type == netWmState_) ChangeState(message);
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

    // HintsBeforeTheFrame atoms that no one but this window manager knows,
    // asked for together.
    std::vector<xcb_atom_t> HintsOfItsOwn() {
        std::vector<xcb_intern_atom_cookie_t> cookies;
        for (int i = 0; i < HintsBeforeTheFrame; ++i) {
            const std::string name = "_TEST_WINDOW_MANAGER_HINT_" + std::to_string(i);
            cookies.push_back(xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.data()));
        }
        std::vector<xcb_atom_t> atoms;
        for (const xcb_intern_atom_cookie_t cookie : cookies)
            if (const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c_, cookie, nullptr)); reply)
                atoms.push_back(reply->atom);
        return atoms;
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
        return (v[0] & WinGravityFlag) != 0 && v[17] == StaticGravity;
    }

    void PublishFrame(xcb_window_t window) {
        if (!options_.publishFrames) return;
        const std::uint32_t extents[] = {static_cast<std::uint32_t>(left_), static_cast<std::uint32_t>(right_),
                                         static_cast<std::uint32_t>(top_), static_cast<std::uint32_t>(bottom_)};
        SetProperty(window, frameExtents_, XCB_ATOM_CARDINAL, extents, 4);
    }

    // A window that it has maximised asked for something: _NET_WM_STATE says
    // so now, after the geometry, if it does not yet. Whether it leaves the
    // request unanswered.
    bool Maximised(xcb_window_t window, Client& client) {
        if (!client.maximised) return false;
        if (!client.maximisedShown) {
            const xcb_atom_t states[] = {maximisedVertically_, maximisedHorizontally_};
            SetProperty(window, netWmState_, XCB_ATOM_ATOM, states, 2);
            client.maximisedShown = true;
        }
        return true;
    }

    void AnswerFrameRequest(xcb_window_t window) {
        if (const auto found = clients_.find(window); found != clients_.end()) {
            Client& client = found->second;
            if (Maximised(window, client) || client.answered == options_.answers) return;
            ++client.answered;
        }
        if (!options_.publishFrames) return;
        std::fprintf(stderr, "answered %u\n", window);
        PublishFrame(window);
    }

    // Restores a maximised window when a maximised state is taken away.
    void ChangeState(const xcb_client_message_event_t& message) {
        const auto found = clients_.find(message.window);
        if (found == clients_.end() || !found->second.maximised) return;
        const std::uint32_t* data = message.data.data32;
        const bool aboutMaximised = data[1] == maximisedVertically_ || data[1] == maximisedHorizontally_ ||
                                    data[2] == maximisedVertically_ || data[2] == maximisedHorizontally_;
        if (data[0] == NetWmStateAdd || !aboutMaximised) return;
        Client& client = found->second;
        client.maximised = client.maximisedShown = false;
        SetProperty(message.window, netWmState_, XCB_ATOM_ATOM, nullptr, 0);
        client.area = client.mapped;
        Apply(message.window, client);
    }

    // Reparents the window into a frame around its client area (maximised
    // with --maximise), publishes the frame and shows both.
    void Manage(xcb_window_t window) {
        if (clients_.count(window) != 0) return;
        const ReplyPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        if (!geometry) return;
        Log("mapped", window, {geometry->x, geometry->y, geometry->width, geometry->height});
        Client client;
        const bool placed = ClientPlaced(window);
        client.area = {geometry->x + (placed ? 0 : left_), geometry->y + (placed ? 0 : top_), geometry->width,
                       geometry->height};
        client.mapped = client.area;
        if (options_.maximise) {
            const Numbers<4>& workArea = options_.workArea;
            client.area = {workArea[0] + left_, workArea[1] + top_,
                           static_cast<std::uint32_t>(workArea[2] - left_ - right_),
                           static_cast<std::uint32_t>(workArea[3] - top_ - bottom_)};
            client.maximised = true;
        }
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
        PublishFrame(window);
        client.framed = true;
        clients_[window] = client;
        const std::uint32_t normalState[] = {1, XCB_WINDOW_NONE};
        SetProperty(window, wmState_, wmState_, normalState, 2);
        Apply(window, client);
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
            xcb_reparent_window(c_, window, root_, static_cast<std::int16_t>(client.area.x),
                                static_cast<std::int16_t>(client.area.y));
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
        Client& client = found->second;
        Area asked = client.area;
        const bool placed = ClientPlaced(request.window);
        if (request.value_mask & XCB_CONFIG_WINDOW_X) asked.x = request.x + (placed ? 0 : left_);
        if (request.value_mask & XCB_CONFIG_WINDOW_Y) asked.y = request.y + (placed ? 0 : top_);
        if (request.value_mask & XCB_CONFIG_WINDOW_WIDTH) asked.width = request.width;
        if (request.value_mask & XCB_CONFIG_WINDOW_HEIGHT) asked.height = request.height;
        constexpr std::uint16_t movesOrResizes =
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        if ((request.value_mask & movesOrResizes) == 0) {
            // A request without a change is answered too, as the ICCCM asks.
            Apply(request.window, client);
            return;
        }
        if (client.framed && client.dropped < options_.drops) {
            ++client.dropped;
            Log("dropped", request.window, asked);
            return;
        }
        if (Maximised(request.window, client)) {
            Log("ignored", request.window, asked);
            return;
        }
        client.area = asked;
        if (client.overridden < options_.overrides) {
            ++client.overridden;
            Log("overrode", request.window, asked);
            const Numbers<4>& by = options_.overrideBy;
            client.area.x += by[0];
            client.area.y += by[1];
            client.area.width = static_cast<std::uint32_t>(static_cast<std::int32_t>(asked.width) + by[2]);
            client.area.height = static_cast<std::uint32_t>(static_cast<std::int32_t>(asked.height) + by[3]);
        } else {
            Log("took", request.window, asked);
        }
        Apply(request.window, client);
    }

    static void Log(const char* what, xcb_window_t window, const Area& area) {
        std::fprintf(stderr, "%s %u %d,%d %ux%u\n", what, window, area.x, area.y, area.width, area.height);
    }

    // Puts the frame and the client area where `client` says, and tells the
    // client where it stands on the screen.
    void Apply(xcb_window_t window, const Client& client) {
        const Area& area = client.area;
        const std::uint32_t frame[] = {static_cast<std::uint32_t>(area.x - left_),
                                       static_cast<std::uint32_t>(area.y - top_),
                                       area.width + static_cast<std::uint32_t>(left_ + right_),
                                       area.height + static_cast<std::uint32_t>(top_ + bottom_)};
        xcb_configure_window(
            c_, client.frame,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, frame);
        const std::uint32_t size[] = {area.width, area.height};
        xcb_configure_window(c_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_configure_notify_event_t notify{};
        notify.response_type = XCB_CONFIGURE_NOTIFY;
        notify.event = window;
        notify.window = window;
        notify.x = static_cast<std::int16_t>(area.x);
        notify.y = static_cast<std::int16_t>(area.y);
        notify.width = static_cast<std::uint16_t>(area.width);
        notify.height = static_cast<std::uint16_t>(area.height);
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&notify));
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    std::int32_t left_, right_, top_, bottom_;
    Options options_;
    xcb_atom_t frameExtents_, requestFrameExtents_, wmState_, netWmState_, maximisedVertically_, maximisedHorizontally_;
    std::map<xcb_window_t, Client> clients_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<Options> options = ParseOptions(argc, argv, problem);
    if (!options) {
        std::fprintf(stderr, "test_window_manager: %s\n%s", problem.c_str(), Usage);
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
    WindowManager(c, screen, *options).Run();
    xcb_disconnect(c);
    return 0;
}
