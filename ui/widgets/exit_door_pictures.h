#pragma once
// The two pictures of the exit picture-button that both windows show, drawn
// in code (no image files): opaque 24-bit colour, 32 x 32 pixels.
//
//   auto* door = new ui::ImageControl(window, QPixmap::fromImage(ui::ExitDoorPicture()));
#include <QImage>

namespace ui {

// An open door and a red arrow pointing left at it, raised border.
QImage ExitDoorPicture();

// The same door pressed in, the arrow five pixels further left.
QImage PressedExitDoorPicture();

}  // namespace ui
