#pragma once
// What the program last set on a widget, kept beside the widget so that the
// value set can be read back rather than the whole pixels it was rounded to:
// a control's left, top, width and height and a window's outer width and
// height in twips, the outer size below which a window goes no smaller, and
// the height of a list box's rows in pixels.
//
//   ui::Remember(window).outerWidth = 6500.0f;      // made on first use
//   if (const ui::RememberedTwips* r = ui::Recall(window); r && r->outerWidth) ...
//
// The record is a child object of the widget and goes with it.
#include <optional>

class QWidget;

namespace ui {

struct RememberedTwips {
    // A child control's place and size.
    std::optional<float> left;
    std::optional<float> top;
    std::optional<float> width;
    std::optional<float> height;
    // A top-level window's outer size and its minimum.
    std::optional<float> outerWidth;
    std::optional<float> outerHeight;
    std::optional<float> minimumOuterWidth;
    std::optional<float> minimumOuterHeight;
    // A list box's row height, in pixels.
    std::optional<int> rowHeight;
};

// The widget's record, made empty when it has none yet.
RememberedTwips& Remember(QWidget& widget);

// The widget's record, or nullptr when nothing was ever remembered for it.
const RememberedTwips* Recall(const QWidget& widget);

}  // namespace ui
