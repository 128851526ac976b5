#pragma once
// Where a top-level window stands when first shown: its frame, as the window
// system draws it, centred on the screen's available area, with the frame's
// top-left corner kept on that area so that the title bar can be reached
// however large the window is.
//
//   ui::CentreOnScreen(window);   // from the window's first show event
//
// The window system frames a window only when it maps it, so before that the
// frame is taken to be FramedWindowFrame (4 px borders left, right and below,
// a 23 px title bar with the top border); when the window is first exposed it
// is centred once more with the frame that the window system then reports
// (none offscreen or without a window manager). Only the place changes, never
// the size.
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

// Centres a window that is being shown for the first time, and again with its
// real frame when it is first exposed.
void CentreOnScreen(QWidget& window);

}  // namespace ui
