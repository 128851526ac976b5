#include "ui/platform/window_placement.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <xcb/xcb.h>

#include "ui/platform/window_frame.h"
#include "ui/platform/x11_connection.h"

namespace ui {
namespace {

// FramedWindowFrame as it lies around the client area; none for a frameless
// window.
QMargins AssumedFrame(const QWidget& window) {
    const FrameSize frame = FrameOf(window);
    const int border = frame.width / 2;
    return {border, frame.height - border, frame.width - border, border};
}

bool ShownAsTheWindowSystemChose(const QWidget& window) {
    return window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
}

// Places one window from its first show on, for as long as it stands where
// it was placed. It keeps the client size that the window had when first
// shown, so that a size fitted against a frame that turns out thinner grows
// back towards it.
class Placement : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Placement(QWidget& window) : QObject(&window), window_(window), wanted_(window.size()) {
        QWindow* handle = window.windowHandle();
        if (handle != nullptr && handle->isExposed()) {
            Place(handle->frameMargins());
            return;  // framed already: nothing more to learn
        }
        Place(AssumedFrame(window));
        if (handle == nullptr) return;
        handle_ = handle;
        handle->installEventFilter(this);
        if (xcb_connection_t* x11 = X11Connection()) userTime_ = X11Atom(x11, "_NET_WM_USER_TIME");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~Placement() override {
        if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && !exposed_ && handle_ && handle_->isExposed()) {
            exposed_ = true;
            PlaceAgain();
        }
        return false;
    }

    // A property of the window changed: the frame's, perhaps. Qt learns of it
    // from the same event, after this filter, so the frame is read later. The
    // user time, which Qt sets on every key press and click, is no frame's.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !handle_) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->window == handle_->winId() && property->atom != userTime_)
            QMetaObject::invokeMethod(this, &Placement::PlaceAgain, Qt::QueuedConnection);
        return false;
    }

private:
    void PlaceAgain() {
        if (!exposed_ || !handle_) return;
        const QMargins frame = handle_->frameMargins();
        if (frame == frame_) return;
        if (window_.geometry() != placed_ || ShownAsTheWindowSystemChose(window_)) {
            // Moved, resized or shown otherwise since: it stays as it is.
            QCoreApplication::instance()->removeNativeEventFilter(this);
            handle_->removeEventFilter(this);
            handle_.clear();
            return;
        }
        Place(frame);
    }

    void Place(const QMargins& frame) {
        frame_ = frame;
        const QScreen* screen = window_.screen();
        if (screen == nullptr || ShownAsTheWindowSystemChose(window_)) {
            placed_ = window_.geometry();
            return;
        }
        const QRect area = screen->availableGeometry();
        const QSize client = FittedClientSize(area, wanted_, frame, window_.minimumSize());
        const QRect placed(CentredClientPosition(area, client, frame), client);
        ResizeClient(window_, client);
        // The client area's own place: the window system keeps the frame
        // around it.
        if (window_.geometry() != placed) window_.setGeometry(placed);
        placed_ = window_.geometry();
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
    const QSize wanted_;
    QMargins frame_;
    QRect placed_;
    bool exposed_ = false;
    xcb_atom_t userTime_ = XCB_ATOM_NONE;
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

QSize FittedClientSize(const QRect& area, const QSize& wanted, const QMargins& frame, const QSize& minimum) {
    const QSize room = area.size().shrunkBy(frame);
    return wanted.boundedTo(room).expandedTo(minimum);
}

void CentreOnScreen(QWidget& window) { new Placement(window); }

}  // namespace ui
