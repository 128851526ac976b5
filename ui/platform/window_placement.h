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
// with the top border), again when it is first exposed, and again whenever
// the window system reports another frame for it afterwards (X11:
// _NET_FRAME_EXTENTS). It is never placed again once it stands or measures
// otherwise than it was placed (the user or the window manager moved or
// resized it), nor while it is maximised, minimised or full screen. Each
// placement fits the size that the window had when first shown, so that a
// window fitted against a frame that turns out thinner grows back towards it.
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
