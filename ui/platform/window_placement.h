#pragma once
// Centres a top-level window on its screen when first shown: its frame, as
// the window system draws it, on the screen's available area, and a window
// larger than that area fitted to it. It is placed again as the window system
// tells of the real frame and of where it holds the window, never once the
// user moved or resized it; when and how, NextPlacementOf says
// (placement_step.h).
//
//   ui::CentreOnScreen(window);   // from the window's first show event
class QWidget;

namespace ui {

// Places a window that is being shown for the first time, and again for as
// long as NextPlacementOf says so; what places it goes once it stops.
void CentreOnScreen(QWidget& window);

}  // namespace ui
