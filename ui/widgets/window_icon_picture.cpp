/*
 * Paints the 32-by-32 icon into a transparent ARGB image, layering a bordered sheet with blue
 * lines, a maroon-edged red trapezoid, a grey base bar and light strokes.
 */
#include "ui/widgets/window_icon_picture.h"

#include <QPainter>
#include <array>

#include "ui/widgets/design_colours.h"

namespace ui {

QImage WindowIconPicture() {
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so undrawn areas must be cleared to transparent first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The sheet with lines of text.
    p.setPen(QColor(128, 128, 128));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(5, 1, 21, 15);
    p.setPen(QColor(0, 0, 255));
    // Draws rows 4, 7, 10 and 13, with the last ending at x 16 so it is shorter.
    for (int row = 4; row <= 13; row += 3) p.drawLine(8, row, row == 13 ? 16 : 23, row);
    // The red weight below it, with a white mark and a grey foot.
    const std::array<QPoint, 4> weight{QPoint(9, 18), QPoint(22, 18), QPoint(26, 29), QPoint(5, 29)};
    p.setPen(Maroon);
    p.setBrush(Red);
    p.drawPolygon(weight.data(), static_cast<int>(weight.size()));
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(128, 128, 128));
    // Drawn after the trapezoid, so it covers the trapezoid's bottom edge.
    p.drawRect(4, 29, 23, 2);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(12, 21, 12, 26);
    p.drawLine(13, 23, 16, 21);
    p.drawLine(13, 24, 16, 26);
    p.drawPoint(10, 20);
    p.setPen(QColor(192, 192, 192));
    p.drawLine(19, 21, 21, 26);
    return image;
}

}  // namespace ui
