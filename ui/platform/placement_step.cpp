#include "ui/platform/placement_step.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ui {
namespace {

// Whether `held` is `placed` moved by at most a pixel each way from `shift`.
bool NearlyShiftedBy(const QRect& held, const QRect& placed, const QPoint& shift) {
    const QPoint off = held.topLeft() - placed.topLeft() - shift;
    return held.size() == placed.size() && std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

// Placed for the frame seen now, unless it was placed as often as it may be.
// Without a screen it is asked to stay where it stands.
NextPlacement PlacedFor(const PlacementState& state, const PlacementObservation& seen) {
    if (state.placings >= MostPlacings) return {PlacementStep::Stop, state};
    const QMargins& frame = *seen.frame;
    PlacementState next = state;
    next.attempts = state.placedFrame == frame ? state.attempts + 1 : 0;
    next.placedFrame = frame;
    next.placings = state.placings + 1;
    next.settled = seen.heldIsAsked;
    next.placed = seen.held;
    if (seen.area) {
        const QSize client = FittedClientSize(*seen.area, state.wanted, frame, seen.minimum);
        next.placed = QRect(CentredClientPosition(*seen.area, client, frame), client);
    }
    return {PlacementStep::Place, next};
}

}  // namespace

NextPlacement NextPlacementOf(const PlacementState& state, const PlacementObservation& seen) {
    if (seen.shownAsTheWindowSystemChose) return {PlacementStep::Stop, state};
    if (!seen.frame) return {PlacementStep::Leave, state};
    if (!state.placedFrame) return PlacedFor(state, seen);
    const QMargins& frame = *seen.frame;
    const QMargins& placedFrame = *state.placedFrame;
    if (frame == placedFrame) {
        if (seen.held == state.placed) {
            PlacementState settled = state;
            settled.settled = true;
            return {PlacementStep::Leave, settled};
        }
        // Moved or resized after it settled: by the user.
        if (state.settled) return {PlacementStep::Stop, state};
        // Dropped or overridden while the window manager framed it.
        if (state.attempts < MostAttempts) return PlacedFor(state, seen);
        return {PlacementStep::Stop, state};
    }
    if (!state.settled) return PlacedFor(state, seen);
    // Another frame around a settled window: still where it was placed, or
    // moved with the frame's inner corner, it is placed again; elsewhere, the
    // user moved it before the frame changed.
    const QPoint shift(frame.left() - placedFrame.left(), frame.top() - placedFrame.top());
    if (NearlyShiftedBy(seen.held, state.placed, {}) || NearlyShiftedBy(seen.held, state.placed, shift))
        return PlacedFor(state, seen);
    return {PlacementStep::Stop, state};
}

QSize FittedClientSize(const QRect& area, const QSize& wanted, const QMargins& frame, const QSize& minimum) {
    const QSize room = area.size().shrunkBy(frame);
    return wanted.boundedTo(room).expandedTo(minimum);
}

QPoint CentredClientPosition(const QRect& area, const QSize& client, const QMargins& frame) {
    const QSize outer = client.grownBy(frame);
    int x = area.x() + (area.width() - outer.width()) / 2;
    int y = area.y() + (area.height() - outer.height()) / 2;
    x = std::min(std::max(x, area.left()), std::max(area.left(), area.right()));
    y = std::min(std::max(y, area.top()), std::max(area.top(), area.bottom()));
    return {x + frame.left(), y + frame.top()};
}

QMargins LogicalFrame(const QMargins& device, qreal devicePixelRatio) {
    // Less a hair, so that an edge that the ratio divides exactly is not
    // rounded up for the ratio's error in binary.
    const auto logical = [devicePixelRatio](int edge) {
        return static_cast<int>(std::ceil(edge / devicePixelRatio - 1e-9));
    };
    return {logical(device.left()), logical(device.top()), logical(device.right()), logical(device.bottom())};
}

}  // namespace ui
