/*
 * Twips per pixel is 1440 over the widget's logical DPI, 15 at 96 dpi; a DPI of zero or less falls
 * back to 15.
 */
#include "ui/platform/twips.h"

#include <QWidget>

namespace ui {

float TwipsPerPixelX(const QWidget& widget) {
    const int dpi = widget.logicalDpiX();
    return dpi > 0 ? TwipsPerInch / static_cast<float>(dpi) : 15.0f;
}

float TwipsPerPixelY(const QWidget& widget) {
    const int dpi = widget.logicalDpiY();
    return dpi > 0 ? TwipsPerInch / static_cast<float>(dpi) : 15.0f;
}

}  // namespace ui
