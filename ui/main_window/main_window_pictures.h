#pragma once
// The main window's own pictures, drawn in code at start-up (no image files):
// the unit caption, the background tile and the window icon.
//
//   auto* caption = new ui::ImageControl(window, QPixmap::fromImage(ui::UnitCaptionPicture()));
//   window->setWindowIcon(QIcon(QPixmap::fromImage(ui::WindowIconPicture())));
//
// All are opaque 24-bit colour images but the icon, which has a transparent
// ground. Drawing the caption needs a QGuiApplication (for the font).
#include <QImage>

namespace ui {

// 127 x 22: "(г/см³ или кг/дм³)" in bold dark red on the water-drop texture.
QImage UnitCaptionPicture();

// 94 x 94: pale blue-lavender ground with white and bluish water drops;
// opposite edges match, so tiles laid side by side show no seam.
QImage WaterDropTile();

// 32 x 32 with transparency: a white sheet with blue text lines above a red
// figure with white and grey details.
QImage WindowIconPicture();

}  // namespace ui
