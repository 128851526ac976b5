/*
 * A QLineEdit that claims its whole surface as opaque yet repaints the parent's picture itself
 * wherever the style's frame leaves pixels not wholly opaque. SeeThrough() draws the frame alone
 * into a transparent image, turns its not-opaque pixels into a region with NotOpaquePixels and
 * caches that region under a key of everything the drawing depends on. paintEvent intersects the
 * dirty region with it, hands that part to the PaintBeneath callback in parent coordinates, and
 * only then lets QLineEdit paint its frame and text over it.
 */
#include "ui/main_window/text_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

TextBox::TextBox(const QString& text, QWidget* parent, PaintBeneath paintBeneath)
    : QLineEdit(text, parent), paintBeneath_(std::move(paintBeneath)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextBox::SetPaintBeneath(PaintBeneath paintBeneath) { paintBeneath_ = std::move(paintBeneath); }

QRegion TextBox::SeeThrough() const {
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const FrameKey key{style(),        frame.rect, devicePixelRatioF(), frame.state, frame.palette.cacheKey(),
                       frame.lineWidth};
    // The palette's cacheKey changes whenever the palette does, so any change of style, size,
    // pixel ratio, state, palette or frame width draws the frame again.
    if (key == seeThroughKey_) return seeThrough_;
    // The frame drawn as the box draws it first in every paint, on nothing.
    const QSize pixels(static_cast<int>(std::ceil(width() * key.pixelRatio)),
                       static_cast<int>(std::ceil(height() * key.pixelRatio)));
    // Device pixels, rounded up: a 100 x 22 box at ratio 1.5 gives a 150 x 33 image.
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(key.pixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    }
    seeThroughKey_ = key;
    // Rounding up at the edges can mark pixels past the widget; the intersection drops them.
    seeThrough_ = NotOpaquePixels(picture) & rect();
    return seeThrough_;
}

void TextBox::paintEvent(QPaintEvent* event) {
    const QRegion beneath = event->region() & SeeThrough();
    if (!beneath.isEmpty() && paintBeneath_) {
        QPainter painter(this);
        painter.setClipRegion(beneath);
        // With the painter shifted by the box's position, the callback draws in parent
        // coordinates; a box at (40, 10) whose corner region is (0, 0, 4, 4) is given the part
        // (40, 10, 4, 4).
        painter.translate(-pos());
        paintBeneath_(*this, painter, beneath.boundingRect().translated(pos()));
    }
    // Drawn last, so the frame and text cover what the callback painted.
    QLineEdit::paintEvent(event);
}

QRegion NotOpaquePixels(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = picture.devicePixelRatio();
    const int width = static_cast<int>(std::ceil(argb.width() / ratio));
    const int height = static_cast<int>(std::ceil(argb.height() / ratio));
    // A device pixel marks every device-independent pixel that it overlaps.
    const auto first = [ratio](int device) { return static_cast<int>(std::floor(device / ratio)); };
    const auto last = [ratio](int device) { return static_cast<int>(std::ceil((device + 1) / ratio)) - 1; };
    std::vector<bool> marked(static_cast<std::size_t>(width * height), false);
    const auto at = [&marked, width](int x, int y) { return marked[static_cast<std::size_t>(y * width + x)]; };
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 255) continue;
            // last() can reach one past the logical size at the far edge, hence the clamp.
            for (int ly = first(y); ly <= std::min(last(y), height - 1); ++ly)
                for (int lx = first(x); lx <= std::min(last(x), width - 1); ++lx)
                    marked[static_cast<std::size_t>(ly * width + lx)] = true;
        }
    }
    // Row by row, in runs.
    QRegion region;
    // One rectangle per horizontal run keeps the region small: marks at x 0 to 2 of row 5 become
    // QRect(0, 5, 3, 1).
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!at(x, y)) continue;
            const int start = x;
            while (x + 1 < width && at(x + 1, y)) ++x;
            region += QRect(start, y, x + 1 - start, 1);
        }
    }
    return region;
}

}  // namespace ui
