#pragma once
// What to do with a window that was placed when first shown, once the window
// system tells something new about it: place it again, leave it, or stop
// placing it for good.
//
//   const ui::PlacementStep step = ui::NextPlacementStep(facts);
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
// A window maximised, minimised or full screen is never placed again, and one
// that the window system keeps refusing is left where it put it.
#include <QMargins>
#include <QRect>
#include <optional>

namespace ui {

enum class PlacementStep {
    PlaceAgain,  // for the frame reported now
    Leave,       // as it stands, and wait for news
    Stop,        // placing it for good
};

struct PlacementFacts {
    QRect placed;          // the client area last asked for
    QMargins placedFrame;  // the frame it was placed for
    // The window system held `placed` within `placedFrame` after it was
    // asked for: the window settled there.
    bool settled = false;
    // Requests for `placedFrame` since the frame last changed that the window
    // system did not take.
    int attempts = 0;
    std::optional<QMargins> frame;     // as published now; none while not yet
    QRect held;                        // the client area the window system holds now
    bool shownAsTheWindowSystemChose;  // maximised, minimised or full screen
};

// How often a window is placed again for one frame that the window system
// keeps refusing, before it is left where the window system put it. Each try
// waits for the window manager's answer, and a busy fluxbox has been seen to
// drop three in a row while it framed the window.
inline constexpr int MostAttempts = 32;

PlacementStep NextPlacementStep(const PlacementFacts& facts);

// Whether the window system holds the client area that was asked for, within
// the frame it was asked for: once it does, the window has settled.
bool StandsAsPlaced(const PlacementFacts& facts);

}  // namespace ui
