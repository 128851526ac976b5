#pragma once
// Where a top-level window is placed when first shown, and whether it is
// placed again: each time the window system tells something new about it,
// NextPlacementOf says whether to place it (again), leave it, or stop placing
// it for good, and what the placement then knows.
//
//   const ui::NextPlacement next = ui::NextPlacementOf(state, seen);
//   // apply next.step, then keep next.state for the next look
//
// Each placement fits the client size that the window had when first shown
// (`wanted`) to the screen's available area less the frame, never below the
// window's minimum size (FittedClientSize), so that a window fitted against a
// frame that turns out thinner grows back towards it; and centres the frame,
// as the window system draws it, on that area, its top-left corner kept on
// the area so that the title bar can be reached (CentredClientPosition).
//
// The window system frames a window only when it maps it, and publishes the
// frame (X11: _NET_FRAME_EXTENTS, in device pixels: LogicalFrame) when the
// window manager likes: before the window is mapped (openbox, icewm), only
// after it is first exposed (fluxbox), or never (no window manager; then the
// frame is the one Qt makes out once the window is exposed). So the window is
// placed before it is shown with the frame taken to be FramedWindowFrame (4 px
// borders left, right and below, a 23 px title bar with the top border), and
// looked at again once it is exposed. Other ways of the window managers:
// - a request to move and resize the window that comes while the window
//   manager frames the window, or takes its frame away, is dropped without a
//   word or overridden (fluxbox on a busy machine): the window stands
//   elsewhere than it was asked to, while Qt still reports the geometry it
//   asked for until the window system reports another;
// - framing moves the client area a pixel (fluxbox), or by the difference of
//   the old and the new frame, give or take a pixel, to keep the frame's
//   outer corner where it was (fluxbox's ToggleDecor).
// So on X11 the place, the size and the frame are read from the X server, not
// from Qt's copy of what was asked for, and the window is placed again until
// the window system holds the place and size asked for within the frame they
// were asked for: then it has settled. Once settled, another place or size
// with the same frame is the user's, and the window stays there for good;
// another frame places it again, as long as it still stands where it was
// placed (or shifted by the frames' difference). A window maximised,
// minimised or full screen is never placed again, one that the window system
// keeps refusing for one frame is left where it put it, and one placed
// MostPlacings times is left, whatever its frames do. Elsewhere than on X11
// the window is looked at once, when first exposed, and a placement stands
// as soon as it is asked for.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace ui {

enum class PlacementStep {
    Place,  // at `state.placed`, for the frame `state.placedFrame`
    Leave,  // as it stands, and wait for news
    Stop,   // placing it for good
};

// What the placement knows between two looks at the window.
struct PlacementState {
    QSize wanted;                         // the client size when first shown
    QRect placed;                         // the client area last asked for
    std::optional<QMargins> placedFrame;  // the frame it was placed for; none before its first placement
    // The window system held `placed` within `placedFrame` after it was
    // asked for: the window settled there.
    bool settled = false;
    // Requests for `placedFrame` since the frame last changed that the window
    // system did not take.
    int attempts = 0;
    int placings = 0;  // placements since the window was first shown, the first one included

    friend bool operator==(const PlacementState&, const PlacementState&) = default;
};

// What the window system tells of the window at one look.
struct PlacementObservation {
    std::optional<QMargins> frame;             // as published now; none while not yet
    QRect held;                                // the client area the window system holds now
    bool shownAsTheWindowSystemChose = false;  // maximised, minimised or full screen
    std::optional<QRect> area;                 // the available area of its screen; none without a screen
    QSize minimum;                             // the window's minimum size
    // What is held is Qt's own copy of what was asked for (elsewhere than on
    // X11): a placement stands as soon as it is asked for.
    bool heldIsAsked = false;
};

struct NextPlacement {
    PlacementStep step;
    PlacementState state;
};

// How often a window is placed again for one frame that the window system
// keeps refusing, before it is left where the window system put it. Each try
// waits for the window manager's answer, and a busy fluxbox has been seen to
// drop three in a row while it framed the window.
inline constexpr int MostAttempts = 32;

// How often a window is placed in all, whatever its frames do: a window
// manager whose frame keeps changing (or keeps refusing each new frame) would
// otherwise have the window placed for as long as the program runs. A start
// takes a few: the assumed frame, the real one, a request or three dropped
// while framing. Twice MostAttempts leaves room for one frame refused as
// often as MostAttempts allows and as many placements for frames after it
// (the user taking the frame away and giving it back, ToggleDecor), while a
// window manager that never lets the window settle costs at most this many
// round trips to it. Once placed this often, a new frame leaves the window
// where the window manager puts it.
inline constexpr int MostPlacings = 64;

NextPlacement NextPlacementOf(const PlacementState& state, const PlacementObservation& seen);

// The client size, at most `wanted`, whose frame (client grown by `frame`)
// fits in `area`; never below `minimum`.
QSize FittedClientSize(const QRect& area, const QSize& wanted, const QMargins& frame, const QSize& minimum);

// The top-left corner of the client area whose frame (client grown by
// `frame`) is centred on `area`, the odd pixel to the right and below; where
// the frame is wider or taller than the area, its left or top edge lies on
// the area's.
QPoint CentredClientPosition(const QRect& area, const QSize& client, const QMargins& frame);

// A frame published in device pixels, in Qt's logical pixels at
// `devicePixelRatio`: each edge rounded up, so that its logical pixels cover
// all its device pixels and a window fitted and placed against it keeps its
// frame on the area. An edge that the ratio divides exactly stays exact, also
// where the ratio is not exact in binary (42 device pixels at 1.4 are 30).
QMargins LogicalFrame(const QMargins& device, qreal devicePixelRatio);

}  // namespace ui
