#pragma once
// Sets one colour role of a control's palette, leaving the others as they are.
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ui {

inline void SetColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

}  // namespace ui
