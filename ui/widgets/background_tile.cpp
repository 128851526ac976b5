#include "ui/widgets/background_tile.h"

#include <QPainter>
#include <QWidget>

#include "ui/platform/control_twips.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/image_control.h"

namespace ui {

void PaintTiledBackground(QPainter& painter, const QWidget& window, const ImageControl& picture1, const QRect& dirty) {
    // The twips per pixel are read once: the window and its picture share a
    // screen. Drawing does not resize the window: its outer size is read once.
    const float tppX = TwipsPerPixelX(window);
    const float tppY = TwipsPerPixelY(window);
    const float outerWidth = OuterWidthTwips(window, tppX);
    const float outerHeight = OuterHeightTwips(window, tppY);
    // Tiles come row by row: those of a row that lies wholly above or below
    // the dirty part are passed over without working out their pixels.
    float rowY = -1.0f;
    bool rowMissesDirty = false;
    PaintTiledBackground(
        ControlTwips(picture1, Edge::Width, tppX), ControlTwips(picture1, Edge::Height, tppY),
        [outerWidth] { return outerWidth; }, [outerHeight] { return outerHeight; },
        [&](float x, float y, float w, float h) {
            if (dirty.isValid() && y != rowY) {
                rowY = y;
                rowMissesDirty = TwipsToPixels(y + h, tppY) <= dirty.top() || TwipsToPixels(y, tppY) > dirty.bottom();
            }
            if (rowMissesDirty) return;
            const auto left = TwipsToPixels(x, tppX);
            const auto top = TwipsToPixels(y, tppY);
            const QRect target(static_cast<int>(left), static_cast<int>(top),
                               static_cast<int>(TwipsToPixels(x + w, tppX) - left),
                               static_cast<int>(TwipsToPixels(y + h, tppY) - top));
            if (dirty.isValid() && !dirty.intersects(target)) return;
            painter.drawPixmap(target, picture1.Picture());
        });
}

}  // namespace ui
