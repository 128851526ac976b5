#include "ui/about_window/about_window_widget.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/background_tile.h"

namespace ui {

AboutWindowWidget::AboutWindowWidget() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);  // moves with no button down reach the drag handler too
}

void AboutWindowWidget::paintEvent(QPaintEvent*) {
    if (picture1_ == nullptr) return;
    QPainter painter(this);
    PaintTiledBackground(painter, *this, *picture1_);
}

void AboutWindowWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMove_) onMove_(*event);
}

void AboutWindowWidget::closeEvent(QCloseEvent* event) {
    if (onClosing_) onClosing_();
    QWidget::closeEvent(event);  // accepted: the window goes on to close
}

}  // namespace ui
