#pragma once
// The about window's background strip: 14 x 314 pixels, 24-bit colour, a pale
// pink ground between a red-and-white rail at the top (rows 0-21) and the
// same rail mirrored at the bottom (rows 291-313). Strips laid side by side
// give the rails along the window's top and bottom edges.
#include <QImage>

namespace ui {

inline constexpr int AboutStripWidth = 14;
inline constexpr int AboutStripHeight = 314;
inline constexpr int AboutStripTopRail = 22;     // rows 0..21
inline constexpr int AboutStripBottomRail = 23;  // rows 291..313

QImage AboutStripPicture();

}  // namespace ui
