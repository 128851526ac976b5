#pragma once
// Where a top-level window stands, and how large it is, when first shown:
// its frame, as the window system draws it, centred on the screen's
// available area, with the frame's top-left corner kept on that area so that
// the title bar can be reached, and a window larger than that area fitted to
// it (never below its minimum size).
//
//   ui::CentreOnScreen(window);   // from the window's first show event
//
// The window system frames a window only when it maps it, and some window
// managers publish the frame only after the window is first exposed. So the
// window is placed before it is shown with the frame taken to be
// FramedWindowFrame (4 px borders left, right and below, a 23 px title bar
// with the top border), and again, once it is exposed, whenever the window
// system reports news of it (X11: its frame, _NET_FRAME_EXTENTS, its state,
// its place and size, its parent), for as long as NextPlacementOf
// (placement_step.h) says so: until it stands where it was placed within the
// frame it was placed for, and after that when its frame changes while it
// stays where it was placed, MostPlacings times in all at the most. On X11
// the place and the frame are read from the X server, not from Qt's copy of
// what was asked. It is never placed again once the user moved or resized
// it, nor while it is maximised, minimised or full screen. Each placement
// fits the size that the window had when first shown, so that a window fitted
// against a frame that turns out thinner grows back towards it. What places
// it goes once it stops (elsewhere than on X11, once the window is exposed).
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The top-left corner of the client area whose frame (client grown by
// `frame`) is centred on `area`; where the frame is wider or taller than the
// area, its left or top edge lies on the area's.
QPoint CentredClientPosition(const QRect& area, const QSize& client, const QMargins& frame);

// The client size, at most `wanted`, whose frame (client grown by `frame`)
// fits in `area`; never below `minimum`.
QSize FittedClientSize(const QRect& area, const QSize& wanted, const QMargins& frame, const QSize& minimum);

// Fits and centres a window that is being shown for the first time, and
// places it again as its real frame becomes known.
void CentreOnScreen(QWidget& window);

}  // namespace ui
