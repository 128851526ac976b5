#pragma once
// The named colours of the design, which both windows and their pictures take
// from here.
//
//   ui::SetColour(label, QPalette::WindowText, ui::Maroon);
#include <QColor>

namespace ui {

inline const QColor LightGrey(224, 224, 224);
inline const QColor LightYellow(255, 255, 192);
inline const QColor Red(255, 0, 0);
inline const QColor Maroon(128, 0, 0);
inline const QColor Navy(0, 0, 128);

}  // namespace ui
