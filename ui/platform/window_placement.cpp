#include "ui/platform/window_placement.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "ui/platform/placement_step.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/x11_connection.h"
#include "ui/platform/x11_window_geometry.h"

// Each step of the placement, for finding why a window stands where it does:
// QT_LOGGING_RULES="tarvelina.placement.debug=true".
Q_LOGGING_CATEGORY(placementLog, "tarvelina.placement", QtWarningMsg)

namespace ui {
namespace {

// FramedWindowFrame as it lies around the client area; none for a frameless
// window.
QMargins AssumedFrame(const QWidget& window) {
    const FrameSize frame = FrameOf(window);
    const int border = frame.width / 2;
    return {border, frame.height - border, frame.width - border, border};
}

const char* StepName(PlacementStep step) {
    switch (step) {
        case PlacementStep::Place:
            return "place";
        case PlacementStep::Leave:
            return "leave";
        case PlacementStep::Stop:
            return "stop";
    }
    return "";
}

bool ShownAsTheWindowSystemChose(const QWidget& window) {
    return window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
}

// Device pixels of the X server and Qt's logical pixels, rounded as Qt rounds
// them; a screen's top-left corner is the same in both.
class Scale {
public:
    explicit Scale(const QWindow& window)
        : factor_(window.devicePixelRatio()),
          origin_(window.screen() ? window.screen()->geometry().topLeft() : QPoint()) {}

    QRect Logical(const QRect& native) const {
        return {origin_ + Scaled(native.topLeft() - origin_, 1 / factor_), Scaled(native.size(), 1 / factor_)};
    }
    QRect Native(const QRect& logical) const {
        return {origin_ + Scaled(logical.topLeft() - origin_, factor_), Scaled(logical.size(), factor_)};
    }

private:
    static QPoint Scaled(const QPoint& p, qreal f) { return {qRound(p.x() * f), qRound(p.y() * f)}; }
    static QSize Scaled(const QSize& s, qreal f) { return {qRound(s.width() * f), qRound(s.height() * f)}; }

    qreal factor_;
    QPoint origin_;
};

// Places one window from its first show until NextPlacementOf says to stop,
// and then goes: it gathers the facts of each look, applies the step and
// keeps what the placement knows for the next look. On X11 the facts come
// from the X server itself, and news of the window's frame and state (its
// properties _NET_FRAME_EXTENTS, _NET_WM_STATE, WM_STATE), its place and size
// (ConfigureNotify) and its parent (ReparentNotify) make it look again; other
// properties, such as its title or the user time that Qt sets on every key
// press and click, are no news. Elsewhere it looks once, when first exposed.
class Placement : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Placement(QWidget& window) : QObject(&window), window_(window) {
        state_.wanted = window.size();
        QWindow* handle = window.windowHandle();
        if (handle == nullptr || handle->isExposed()) {
            // Framed already (or no window to hear of): nothing more to
            // learn.
            const QMargins frame = handle != nullptr ? handle->frameMargins() : AssumedFrame(window);
            Apply(NextPlacementOf(state_, Seen(frame, window.geometry())), window.geometry());
            deleteLater();
            return;
        }
        handle_ = handle;
        x11_ = X11Connection();
        if (x11_ != nullptr) {
            window_id_ = static_cast<xcb_window_t>(handle->winId());
            atoms_ = X11InternWindowAtoms(x11_);
            framesPublished_ = X11FramesArePublished(x11_, atoms_);
        }
        Apply(NextPlacementOf(state_, Seen(AssumedFrame(window), window.geometry())), window.geometry());
        if (!handle_) return;
        handle->installEventFilter(this);
        if (x11_ != nullptr) QCoreApplication::instance()->installNativeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && !exposed_ && handle_ && handle_->isExposed()) {
            exposed_ = true;
            Look();
            // No news comes after this one.
            if (x11_ == nullptr && handle_) Stop();
        }
        return false;
    }

    // News of the window from the X server. Qt learns of it from the same
    // event, after this filter, so the window is looked at later.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !handle_) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        bool news = false;
        switch (event->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
                news = property->window == window_id_ &&
                       (property->atom == atoms_.frameExtents || property->atom == atoms_.netWmState ||
                        property->atom == atoms_.wmState);
                break;
            }
            case XCB_CONFIGURE_NOTIFY:
                news = static_cast<const xcb_configure_notify_event_t*>(message)->window == window_id_;
                break;
            case XCB_REPARENT_NOTIFY:
                news = static_cast<const xcb_reparent_notify_event_t*>(message)->window == window_id_;
                break;
        }
        if (news && !lookPending_) {
            lookPending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    lookPending_ = false;
                    Look();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The frame as published now; none while the window manager has not
    // published it. Without X11 frames, the frame that Qt makes out once the
    // window is exposed.
    std::optional<QMargins> Frame() const {
        if (x11_ != nullptr && framesPublished_) {
            const std::optional<QMargins> extents = X11FrameExtents(x11_, atoms_, window_id_);
            if (!extents) return std::nullopt;
            return LogicalFrame(*extents, handle_->devicePixelRatio());
        }
        return handle_->frameMargins();
    }

    QRect Held() const {
        if (x11_ != nullptr)
            if (const std::optional<QRect> held = X11ClientGeometry(x11_, window_id_))
                return Scale(*handle_).Logical(*held);
        return window_.geometry();
    }

    PlacementObservation Seen(const std::optional<QMargins>& frame, const QRect& held) const {
        const QScreen* screen = window_.screen();
        return {frame,
                held,
                ShownAsTheWindowSystemChose(window_),
                screen != nullptr ? std::optional(screen->availableGeometry()) : std::nullopt,
                window_.minimumSize(),
                x11_ == nullptr};
    }

    void Look() {
        if (!exposed_ || !handle_) return;
        const PlacementObservation seen = Seen(Frame(), Held());
        const NextPlacement next = NextPlacementOf(state_, seen);
        qCDebug(placementLog) << "placed" << state_.placed << state_.placedFrame.value_or(QMargins()) << "settled"
                              << state_.settled << "attempts" << state_.attempts << "placings" << state_.placings
                              << "frame" << seen.frame.value_or(QMargins(-1, -1, -1, -1)) << "held" << seen.held << "qt"
                              << window_.geometry() << "->" << StepName(next.step);
        Apply(next, seen.held);
        // Looked at again once the window manager has handled the request,
        // whether it took it or not.
        if (next.step == PlacementStep::Place && x11_ != nullptr && framesPublished_)
            X11RequestFrameExtents(x11_, atoms_, window_id_);
    }

    // Keeps the new state and takes the step; `held` is where the window
    // system holds the window now.
    void Apply(const NextPlacement& next, const QRect& held) {
        state_ = next.state;
        switch (next.step) {
            case PlacementStep::Leave:
                return;
            case PlacementStep::Stop:
                Stop();
                return;
            case PlacementStep::Place:
                Place(held);
                return;
        }
    }

    // Asks for the client area at its placed place and size: the window
    // system keeps the frame around it.
    void Place(const QRect& held) {
        const QRect& placed = state_.placed;
        ResizeClient(window_, placed.size());
        if (window_.geometry() != placed)
            window_.setGeometry(placed);
        else if (x11_ != nullptr && held != placed)
            // Qt still holds the request that the window manager dropped, and
            // would not send it again.
            X11MoveResize(x11_, window_id_, Scale(*handle_).Native(placed));
    }

    void Stop() {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (handle_) handle_->removeEventFilter(this);
        handle_.clear();
        deleteLater();
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
    PlacementState state_;
    bool exposed_ = false;
    bool lookPending_ = false;
    xcb_connection_t* x11_ = nullptr;
    xcb_window_t window_id_ = XCB_WINDOW_NONE;
    X11WindowAtoms atoms_;
    bool framesPublished_ = false;
};

}  // namespace

void CentreOnScreen(QWidget& window) { new Placement(window); }

}  // namespace ui
