/*
 * Converts a top-level window's outer size in twips to a client size less a fixed frame, and back
 * again. Values set and minimums are kept in the widget's RememberedTwips record, so a read
 * returns the twips last set while the pixel size still matches them. Each setting goes through
 * ResizeClient, which also sets the base size on scaled screens, and is bounded by
 * LargestClientSize.
 */
#include "ui/platform/window_frame.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/platform/remembered_twips.h"
#include "ui/platform/twips.h"

namespace ui {
namespace {

// Prefers the remembered twips when they round to the current outer pixels. Failing that, it takes
// the remembered minimum when the window sits at its minimum size, and otherwise converts the
// pixels. Traced: 6500 twips at 15 tpp rounds to 433 px, so a window 433 px wide reads 6500.
float Outer(const QWidget& w, bool horizontal, float tpp) {
    const FrameSize frame = FrameOf(w);
    const int px = horizontal ? w.width() + frame.width : w.height() + frame.height;
    if (const RememberedTwips* record = Recall(w)) {
        const std::optional<float> twips = horizontal ? record->outerWidth : record->outerHeight;
        if (twips && TwipsToPixels(*twips, tpp) == px) return *twips;
        const std::optional<float> minimum = horizontal ? record->minimumOuterWidth : record->minimumOuterHeight;
        if (minimum && px == (horizontal ? w.minimumWidth() + frame.width : w.minimumHeight() + frame.height))
            return *minimum;
    }
    return PixelsToTwips(px, tpp);
}

bool SetOuter(QWidget& w, float twips, bool horizontal) {
    // The refusals come before the record is touched, so a refused value leaves both the record
    // and the window unchanged.
    if (!std::isfinite(twips) || twips < 0.0f) return false;
    if (w.isMinimized()) return false;
    const FrameSize frame = FrameOf(w);
    const float tpp = horizontal ? TwipsPerPixelX(w) : TwipsPerPixelY(w);
    const std::int64_t outer = TwipsToPixels(twips, tpp);
    // Clamped at zero, so an outer size smaller than the frame gives an empty client area instead
    // of a negative one.
    const std::int64_t client = std::max<std::int64_t>(0, outer - (horizontal ? frame.width : frame.height));
    const QSize largest = LargestClientSize(w);
    // The comparison is made in 64 bits, so a huge pixel count is refused before the narrowing
    // cast to int below.
    if (client > (horizontal ? largest.width() : largest.height())) return false;
    // Remembered first: resizing a shown window runs its resize handler,
    // which reads the size back.
    RememberedTwips& record = Remember(w);
    (horizontal ? record.outerWidth : record.outerHeight) = twips;
    if (horizontal)
        ResizeClient(w, {static_cast<int>(client), w.height()});
    else
        ResizeClient(w, {w.width(), static_cast<int>(client)});
    return true;
}

}  // namespace

FrameSize FrameOf(const QWidget& window) {
    if (window.windowFlags() & Qt::FramelessWindowHint) return {0, 0};
    return FramedWindowFrame;
}

float OuterWidthTwips(const QWidget& window) { return Outer(window, true, TwipsPerPixelX(window)); }
float OuterHeightTwips(const QWidget& window) { return Outer(window, false, TwipsPerPixelY(window)); }
float OuterWidthTwips(const QWidget& window, float twipsPerPixelX) { return Outer(window, true, twipsPerPixelX); }
float OuterHeightTwips(const QWidget& window, float twipsPerPixelY) { return Outer(window, false, twipsPerPixelY); }
bool SetOuterWidthTwips(QWidget& window, float twips) { return SetOuter(window, twips, true); }
bool SetOuterHeightTwips(QWidget& window, float twips) { return SetOuter(window, twips, false); }

void SetMinimumOuterTwips(QWidget& window, float width, float height) {
    RememberedTwips& record = Remember(window);
    record.minimumOuterWidth = width;
    record.minimumOuterHeight = height;
    // Traced: a minimum of 3000 twips at 15 tpp is 200 px; a framed window then gets a client
    // minimum of 192 wide.
    window.setMinimumSize(ClientWidthFor(window, width), ClientHeightFor(window, height));
}

void ResizeClient(QWidget& window, const QSize& client) {
    // Unscaled, Qt asks for no steps.
    if (window.devicePixelRatio() != 1.0) {
        window.setBaseSize(client);
        // A widget passes its base size on to its window only when it
        // changes, and not at all before the window exists.
        if (QWindow* handle = window.windowHandle()) handle->setBaseSize(client);
    }
    window.resize(client);
}

QSize LargestClientSize(const QWidget& window) {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
    // With no screens the united rectangle stays empty and only the widget limit applies.
    if (desktop.isEmpty()) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const auto bound = [](int extent, int minimum) {
        // Doubling in 64 bits cannot overflow; the result is then clamped to QWIDGETSIZE_MAX, so
        // it fits back into int.
        return static_cast<int>(
            std::min<std::int64_t>(std::max<std::int64_t>(2 * std::int64_t{extent}, minimum), QWIDGETSIZE_MAX));
    };
    return {bound(desktop.width(), window.minimumWidth()), bound(desktop.height(), window.minimumHeight())};
}

int ClientWidthFor(const QWidget& window, float outerTwips) {
    return std::max<int>(0,
                         static_cast<int>(TwipsToPixels(outerTwips, TwipsPerPixelX(window))) - FrameOf(window).width);
}

int ClientHeightFor(const QWidget& window, float outerTwips) {
    return std::max<int>(0,
                         static_cast<int>(TwipsToPixels(outerTwips, TwipsPerPixelY(window))) - FrameOf(window).height);
}

}  // namespace ui
