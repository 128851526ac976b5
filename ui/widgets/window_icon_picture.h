#pragma once
// The program's icon, drawn in code (no image file): the main window's own,
// and what the about window shows where it cannot stay off taskbars.
//
//   window->setWindowIcon(QIcon(QPixmap::fromImage(ui::WindowIconPicture())));
#include <QImage>

namespace ui {

// 32 x 32 with transparency: a white sheet with blue text lines above a red
// figure with white and grey details.
QImage WindowIconPicture();

}  // namespace ui
