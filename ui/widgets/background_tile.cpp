#include "ui/widgets/background_tile.h"

#include <QPainter>
#include <QWidget>

#include "ui/platform/control_twips.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/image_control.h"

namespace ui {

void PaintTiledBackground(float tileWidth, float tileHeight, const std::function<float()>& outerWidth,
                          const std::function<float()>& outerHeight,
                          const std::function<void(float, float, float, float)>& drawTile) {
    if (!(tileWidth > 0.0f) || !(tileHeight > 0.0f)) return;  // a tile of no size covers nothing
    for (float y = 0.0f; y < outerHeight(); y += tileHeight) {
        for (float x = 0.0f; x < outerWidth(); x += tileWidth) drawTile(x, y, tileWidth, tileHeight);
    }
}

void PaintTiledBackground(QPainter& painter, const QWidget& window, const ImageControl& picture1, const QRect& dirty) {
    const float tppX = TwipsPerPixelX(window);
    const float tppY = TwipsPerPixelY(window);
    // Drawing does not resize the window: its outer size is read once.
    const float outerWidth = OuterWidthTwips(window);
    const float outerHeight = OuterHeightTwips(window);
    // Tiles come row by row: those of a row that lies wholly above or below
    // the dirty part are passed over without working out their pixels.
    float rowY = -1.0f;
    bool rowMissesDirty = false;
    PaintTiledBackground(
        ControlTwips(picture1, Edge::Width), ControlTwips(picture1, Edge::Height), [outerWidth] { return outerWidth; },
        [outerHeight] { return outerHeight; },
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
