#pragma once
// What to do with a window that is placed when first shown, each time the
// window system tells something new about it: place it (again), leave it, or
// stop placing it for good; and what the placement then knows.
//
//   const ui::NextPlacement next = ui::NextPlacementOf(state, seen);
//   // apply next.step, then keep next.state for the next look
//
// The window managers' ways that it copes with:
// - the frame is published (X11: _NET_FRAME_EXTENTS) when the window manager
//   likes: before the window is mapped (openbox, icewm), only after it is
//   first exposed (fluxbox), or never (no window manager; then the frame is
//   the one Qt makes out once the window is exposed);
// - a request to move and resize the window that comes while the window
//   manager frames the window, or takes its frame away, is dropped or
//   overridden (fluxbox on a busy machine): the window stands elsewhere than
//   it was asked to, while Qt still reports the geometry it asked for;
// - framing moves the client area a pixel (fluxbox), or by the difference of
//   the old and the new frame, give or take a pixel, to keep the frame's
//   outer corner where it was (fluxbox's ToggleDecor).
// So the window is placed again until the window system holds the place and
// size asked for within the frame they were asked for: then it has settled.
// Once settled, another place or size with the same frame is the user's, and
// the window stays there for good; another frame places it again, as long as
// it still stands where it was placed (or shifted by the frames' difference).
// A window maximised, minimised or full screen is never placed again, one
// that the window system keeps refusing for one frame is left where it put
// it, and one placed MostPlacings times is left, whatever its frames do.
//
// Each placement fits the client size that the window had when first shown
// (`wanted`) to the screen's available area less the frame, never below the
// window's minimum size, and centres the frame on that area
// (FittedClientSize, CentredClientPosition).
#include <QMargins>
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

}  // namespace ui
