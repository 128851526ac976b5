#include "ui/widgets/exit_door_pictures.h"

#include <QPainter>
#include <array>

namespace ui {
namespace {

void DrawBorder(QImage& image, QColor topLeft, QColor bottomRight) {
    const int n = image.width();
    for (int i = 0; i < n; ++i) {
        image.setPixelColor(i, 0, topLeft);
        image.setPixelColor(0, i, topLeft);
    }
    for (int i = 0; i < n; ++i) {
        image.setPixelColor(i, n - 1, bottomRight);
        image.setPixelColor(n - 1, i, bottomRight);
    }
}

QImage Door(int arrowLeft, bool pressed) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(205, 237, 219));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Door frame with the doorway.
        p.setPen(QColor(0, 0, 0));
        p.setBrush(QColor(182, 239, 248));
        p.drawRect(4, 4, 13, 24);
        // The open leaf, hinged at the left jamb and swung towards the viewer.
        const std::array<QPoint, 4> leaf{QPoint(4, 4), QPoint(11, 8), QPoint(11, 30), QPoint(4, 28)};
        p.setBrush(QColor(132, 130, 0));
        p.drawPolygon(leaf.data(), static_cast<int>(leaf.size()));
        p.setPen(QColor(0, 0, 0));
        p.drawPoint(9, 19);  // knob
    }
    // The arrow: head from its tip at arrowLeft to six columns further, shaft
    // to the right, rows 6 to 18 in all.
    const QColor red(255, 0, 0);
    for (int i = 0; i <= 10; ++i) {
        const int col = arrowLeft + i;
        const int half = i <= 6 ? i : 2;
        for (int row = 12 - half; row <= 12 + half; ++row) image.setPixelColor(col, row, red);
    }
    if (pressed)
        DrawBorder(image, QColor(0, 0, 0), QColor(192, 192, 192));
    else
        DrawBorder(image, QColor(192, 192, 192), QColor(0, 0, 0));
    return image;
}

}  // namespace

QImage ExitDoorPicture() { return Door(19, false); }

QImage PressedExitDoorPicture() { return Door(14, true); }

}  // namespace ui
