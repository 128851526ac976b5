#pragma once
// Left, Top, Width and Height of a child control in twips, as 32-bit floats.
//
//   ui::SetControlTwips(*label, ui::Edge::Left, 3450.0f);   // moves the label
//   float left = ui::ControlTwips(*label, ui::Edge::Left);  // 3450
//
// A control sits on whole pixels. Reading back gives the value last set as
// long as the control still stands on the pixel that value rounds to, and the
// pixel position in twips once anything else has moved it; so a value set is
// read back as set, and a value adjusted by the platform is read as adjusted.
// Setting refuses (returns false, changes nothing) a value that is not finite,
// a negative width or height, and a pixel value beyond what a widget takes.

class QWidget;

namespace ui {

enum class Edge { Left, Top, Width, Height };

float ControlTwips(const QWidget& control, Edge edge);
// The same with the control's TwipsPerPixelX (Left, Width) or TwipsPerPixelY
// (Top, Height) at hand, as painting has it.
float ControlTwips(const QWidget& control, Edge edge, float twipsPerPixel);
bool SetControlTwips(QWidget& control, Edge edge, float twips);

// A control's place in its window's client area, twips.
struct TwipsRect {
    float left, top, width, height;
};

// Design placement: all four at once (each as by SetControlTwips).
void PlaceControl(QWidget& control, float left, float top, float width, float height);
inline void PlaceControl(QWidget& control, const TwipsRect& place) {
    PlaceControl(control, place.left, place.top, place.width, place.height);
}

}  // namespace ui
