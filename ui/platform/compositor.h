#pragma once
// Whether the window system places and moves the program's windows itself.
//
//   if (ui::CompositorPlacesWindows()) window.windowHandle()->startSystemMove();
//
// A Wayland compositor chooses where every window stands and ignores a
// client that positions its own windows; the user moves a window there only
// through the compositor's interactive move. X11 (with or without a window
// manager) and the offscreen platform take the program's own moves.
namespace ui {

bool CompositorPlacesWindows();

}  // namespace ui
