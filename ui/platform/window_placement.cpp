#include "ui/platform/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/platform/window_frame.h"

namespace ui {
namespace {

// FramedWindowFrame as it lies around the client area; none for a frameless
// window.
QMargins AssumedFrame(const QWidget& window) {
    const FrameSize frame = FrameOf(window);
    const int border = frame.width / 2;
    return {border, frame.height - border, frame.width - border, border};
}

void Place(QWidget& window, const QMargins& frame) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    // A window that the window system shows maximised, minimised or full
    // screen keeps the place it gives it.
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QPoint client = CentredClientPosition(screen->availableGeometry(), window.size(), frame);
    // The client area's own place: the window system keeps the frame around it.
    if (window.geometry().topLeft() != client) window.setGeometry(QRect(client, window.size()));
}

// Waits for the window's first exposure, when the window system has framed
// it, centres the window with that frame and goes.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow& handle, QWidget& window) : QObject(&handle), handle_(handle), window_(window) {
        handle.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && handle_.isExposed()) {
            handle_.removeEventFilter(this);
            Place(window_, handle_.frameMargins());
            deleteLater();
        }
        return false;
    }

private:
    QWindow& handle_;
    QWidget& window_;
};

}  // namespace

QPoint CentredClientPosition(const QRect& area, const QSize& client, const QMargins& frame) {
    const QSize outer = client.grownBy(frame);
    int x = area.x() + (area.width() - outer.width()) / 2;
    int y = area.y() + (area.height() - outer.height()) / 2;
    x = std::min(std::max(x, area.left()), std::max(area.left(), area.right()));
    y = std::min(std::max(y, area.top()), std::max(area.top(), area.bottom()));
    return {x + frame.left(), y + frame.top()};
}

void CentreOnScreen(QWidget& window) {
    QWindow* handle = window.windowHandle();
    const bool framed = handle != nullptr && handle->isExposed();
    Place(window, framed ? handle->frameMargins() : AssumedFrame(window));
    if (handle != nullptr && !framed) new FirstExposure(*handle, window);
}

}  // namespace ui
