#pragma once
// What to do with a window that was placed when first shown, once the window
// system tells something new about it: place it again, leave it, or stop
// placing it for good.
//
//   const ui::PlacementStep step = ui::NextPlacementStep(facts);
//
// A window manager frames a window only when it maps it and publishes the
// frame (X11: _NET_FRAME_EXTENTS) when it likes, some only after the window is
// first exposed, some never. While it frames the window, or takes its frame
// away, it may drop or override a request to move and resize the window (the
// window then stands elsewhere than it was asked to), and it may move the
// client area by the difference of the old and the new frame, give or take a
// pixel, to keep the frame's outer corner where it was. So the window is
// placed again until the window system holds the place asked for within the
// frame it was asked for: then it has settled. Once settled, another place or
// size with the same frame is the user's, and the window stays there for good;
// another frame places it again, as long as it still stands where it was
// placed (or shifted by the frames' difference). A window maximised,
// minimised or full screen is never placed again.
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
// keeps refusing, before it is left where the window system put it.
inline constexpr int MostAttempts = 8;

PlacementStep NextPlacementStep(const PlacementFacts& facts);

// Whether the window system holds the client area that was asked for, within
// the frame it was asked for: once it does, the window has settled.
bool StandsAsPlaced(const PlacementFacts& facts);

}  // namespace ui
