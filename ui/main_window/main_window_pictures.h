#pragma once
// The main window's own pictures, drawn in code at start-up (no image files):
// the unit caption and the background tile.
//
//   auto* caption = new ui::ImageControl(window, QPixmap::fromImage(ui::UnitCaptionPicture()));
//
// Both are opaque 24-bit colour images. Drawing the caption needs a
// QGuiApplication (for the font).
#include <QImage>

namespace ui {

// 127 x 22: "(г/см³ или кг/дм³)" in bold dark red on the water-drop texture.
QImage UnitCaptionPicture();

// 94 x 94: pale blue-lavender ground with white and bluish water drops;
// opposite edges match, so tiles laid side by side show no seam.
QImage WaterDropTile();

}  // namespace ui
