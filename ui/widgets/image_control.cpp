/*
 * Draws the held pixmap unscaled at the widget's origin and takes no keyboard focus.
 */
#include "ui/widgets/image_control.h"

#include <QPainter>

namespace ui {

ImageControl::ImageControl(QWidget* parent, QPixmap picture) : QWidget(parent), picture_(std::move(picture)) {
    setFocusPolicy(Qt::NoFocus);
    // Not marked opaque, so areas the pixmap leaves uncovered are not assumed painted.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace ui
