#pragma once
// The tiled background: a window paints the picture of its image Picture1
// over its whole outer area, row by row from the top-left corner of its client
// area, in tiles of Picture1's width and height. Call it first in the window's
// paintEvent; what lies beyond the client area is clipped.
//
//   void MyWindow::paintEvent(QPaintEvent* event) {
//       QPainter painter(this);
//       ui::PaintTiledBackground(painter, *this, *picture1_, event->rect());
//   }
//
// Tiles wholly outside `dirty` (the part to repaint, when given) are not
// drawn: the painter would clip all of them away.
//
// The second form is the tiling itself, with the drawing handed in: the tile
// size is read once, the outer width and height before every test.
#include <QRect>

class QPainter;
class QWidget;

namespace ui {

class ImageControl;

void PaintTiledBackground(QPainter& painter, const QWidget& window, const ImageControl& picture1,
                          const QRect& dirty = QRect());

// outerWidth() and outerHeight() give floats; drawTile(x, y, w, h) draws one
// tile. Inline, so that a paint that passes over most tiles stays cheap.
template <typename OuterWidth, typename OuterHeight, typename DrawTile>
void PaintTiledBackground(float tileWidth, float tileHeight, OuterWidth&& outerWidth, OuterHeight&& outerHeight,
                          DrawTile&& drawTile) {
    if (!(tileWidth > 0.0f) || !(tileHeight > 0.0f)) return;  // a tile of no size covers nothing
    for (float y = 0.0f; y < outerHeight(); y += tileHeight) {
        for (float x = 0.0f; x < outerWidth(); x += tileWidth) drawTile(x, y, tileWidth, tileHeight);
    }
}

}  // namespace ui
