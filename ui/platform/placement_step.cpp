#include "ui/platform/placement_step.h"

#include <cstdlib>

namespace ui {
namespace {

// Whether `held` is `placed` moved by at most a pixel each way from `shift`.
bool NearlyShiftedBy(const QRect& held, const QRect& placed, const QPoint& shift) {
    const QPoint off = held.topLeft() - placed.topLeft() - shift;
    return held.size() == placed.size() && std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

}  // namespace

bool StandsAsPlaced(const PlacementFacts& facts) {
    return facts.frame == facts.placedFrame && facts.held == facts.placed;
}

PlacementStep NextPlacementStep(const PlacementFacts& facts) {
    if (facts.shownAsTheWindowSystemChose) return PlacementStep::Stop;
    if (!facts.frame) return PlacementStep::Leave;
    const QMargins& frame = *facts.frame;
    if (frame == facts.placedFrame) {
        if (facts.held == facts.placed) return PlacementStep::Leave;
        // Moved or resized after it settled: by the user.
        if (facts.settled) return PlacementStep::Stop;
        // Dropped or overridden while the window manager framed it.
        return facts.attempts < MostAttempts ? PlacementStep::PlaceAgain : PlacementStep::Stop;
    }
    if (!facts.settled) return PlacementStep::PlaceAgain;
    // Another frame around a settled window: still where it was placed, or
    // moved with the frame's inner corner, it is placed again; elsewhere, the
    // user moved it before the frame changed.
    const QPoint shift(frame.left() - facts.placedFrame.left(), frame.top() - facts.placedFrame.top());
    if (NearlyShiftedBy(facts.held, facts.placed, {}) || NearlyShiftedBy(facts.held, facts.placed, shift))
        return PlacementStep::PlaceAgain;
    return PlacementStep::Stop;
}

}  // namespace ui
