// What the placement does next, and what it then knows, from what it placed
// and what the window system reports: the window managers' ways of framing a
// window as rows, and whole starts as scripts of what a window manager shows;
// a published frame in logical pixels at each scale; and the placing object's
// going once it is done.
#include <QMargins>
#include <QRect>
#include <QShowEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include "tests/row_name.h"
#include "ui/platform/placement_step.h"
#include "ui/platform/window_placement.h"

void PrintTo(const QMargins& m, std::ostream* out) {
    *out << m.left() << ',' << m.top() << ',' << m.right() << ',' << m.bottom();
}

namespace ui {

void PrintTo(const PlacementState& s, std::ostream* out) {
    const auto rect = [out](const QRect& r) { *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height(); };
    *out << "{placed ";
    rect(s.placed);
    if (s.placedFrame) {
        *out << " frame ";
        ::PrintTo(*s.placedFrame, out);
    }
    *out << " settled " << s.settled << " attempts " << s.attempts << " placings " << s.placings << '}';
}

}  // namespace ui

namespace {

using ui::PlacementStep;

const QRect Area(0, 0, 1280, 1024);
const QSize Wanted(659, 373);
const QSize Minimum(425, 113);
const QMargins Assumed(4, 23, 4, 4);
const QMargins Fluxbox(1, 20, 1, 4);
const QMargins NoFrame(0, 0, 0, 0);
// The client area whose frame is centred on Area, for each frame.
const QRect AtAssumed(310, 335, 659, 373);  // frame 667 x 400 at 306, 312
const QRect AtFluxbox(310, 333, 659, 373);  // frame 661 x 397 at 309, 313
const QRect AtNoFrame(310, 325, 659, 373);

// Placed at `placed` for `frame`, after the first placement and one more.
ui::PlacementState Known(const QMargins& frame, const QRect& placed, bool settled, int attempts = 0, int placings = 2) {
    return {Wanted, placed, frame, settled, attempts, placings};
}

// Seen on X11, on a screen whose available area is Area.
ui::PlacementObservation Seen(const std::optional<QMargins>& frame, const QRect& held, bool chosen = false) {
    return {frame, held, chosen, Area, Minimum, false};
}

struct Row {
    const char* name;
    ui::PlacementState before;
    ui::PlacementObservation seen;
    PlacementStep step;
    std::optional<ui::PlacementState> after;  // none: as before
};

class NextPlacementOf : public ::testing::TestWithParam<Row> {};

TEST_P(NextPlacementOf, FollowsTheWindowManagerUntilTheWindowSettles) {
    const Row& r = GetParam();
    const ui::NextPlacement next = ui::NextPlacementOf(r.before, r.seen);
    EXPECT_EQ(next.step, r.step);
    EXPECT_EQ(next.state, r.after.value_or(r.before));
}

constexpr auto Place = PlacementStep::Place;
constexpr auto Leave = PlacementStep::Leave;
constexpr auto Stop = PlacementStep::Stop;

const ui::PlacementState Unplaced{Wanted, QRect(), std::nullopt, false, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Rows, NextPlacementOf,
    ::testing::Values(
        // The first show places the window for the frame assumed then (or
        // Qt's own, once exposed), wherever Qt holds it.
        Row{"first_show", Unplaced, Seen(Assumed, QRect(0, 0, 659, 373)), Place,
            Known(Assumed, AtAssumed, false, 0, 1)},
        // Each placement fits the size first shown, so that a window fitted
        // against a thicker frame grows back with the real one.
        Row{"fitted_again_from_the_size_first_shown",
            {QSize(1400, 1100), QRect(4, 23, 1272, 997), Assumed, false, 0, 1},
            Seen(Fluxbox, QRect(4, 23, 1272, 997)),
            Place,
            ui::PlacementState{QSize(1400, 1100), QRect(1, 20, 1278, 1000), Fluxbox, false, 0, 2}},
        // Elsewhere than on X11, what is asked for is held at once.
        Row{"held_as_asked_at_once",
            Known(Assumed, AtAssumed, false, 0, 1),
            {Fluxbox, AtAssumed, false, Area, Minimum, true},
            Place,
            Known(Fluxbox, AtFluxbox, true, 0, 2)},
        // Without a screen to centre it on, it is asked to stay.
        Row{"no_screen",
            Known(Assumed, AtAssumed, false, 0, 1),
            {Fluxbox, QRect(5, 6, 659, 373), false, std::nullopt, Minimum, false},
            Place,
            Known(Fluxbox, QRect(5, 6, 659, 373), false, 0, 2)},
        // Before the window manager publishes a frame (fluxbox: after the
        // first expose) nothing is known yet, wherever it holds the window.
        Row{"frame_not_yet_published", Known(Assumed, AtAssumed, false), Seen(std::nullopt, AtAssumed.translated(1, 1)),
            Leave, std::nullopt},
        Row{"frame_not_yet_published_where_placed", Known(Assumed, AtAssumed, false), Seen(std::nullopt, AtAssumed),
            Leave, std::nullopt},
        // Held as placed within the frame it was placed for: settled.
        Row{"stands_as_placed", Known(Fluxbox, AtFluxbox, false, 3), Seen(Fluxbox, AtFluxbox), Leave,
            Known(Fluxbox, AtFluxbox, true, 3)},
        Row{"settled_and_still_there", Known(Fluxbox, AtFluxbox, true), Seen(Fluxbox, AtFluxbox), Leave, std::nullopt},
        // The real frame differs from the one assumed before the first show.
        Row{"real_frame_published", Known(Assumed, AtAssumed, false, 0, 1), Seen(Fluxbox, AtAssumed), Place,
            Known(Fluxbox, AtFluxbox, false, 0, 2)},
        Row{"real_frame_published_after_a_shift_on_framing", Known(Assumed, AtAssumed, false, 0, 1),
            Seen(Fluxbox, AtAssumed.translated(1, 1)), Place, Known(Fluxbox, AtFluxbox, false, 0, 2)},
        Row{"real_frame_published_far_from_its_place", Known(Assumed, AtAssumed, false, 0, 1),
            Seen(Fluxbox, QRect(1, 20, 659, 373)), Place, Known(Fluxbox, AtFluxbox, false, 0, 2)},
        // The window manager dropped or overrode the request while it framed
        // the window: asked again, each refusal counted, 32 at the most.
        Row{"request_dropped_while_framing", Known(Fluxbox, AtFluxbox, false),
            Seen(Fluxbox, AtFluxbox.translated(0, -2)), Place, Known(Fluxbox, AtFluxbox, false, 1, 3)},
        Row{"size_overridden_while_framing", Known(Fluxbox, AtFluxbox, false, 3, 5),
            Seen(Fluxbox, QRect(1, 20, 1272, 977)), Place, Known(Fluxbox, AtFluxbox, false, 4, 6)},
        Row{"shifted_a_pixel_on_framing", Known(Fluxbox, AtFluxbox, false, 1, 3),
            Seen(Fluxbox, AtFluxbox.translated(1, 0)), Place, Known(Fluxbox, AtFluxbox, false, 2, 4)},
        Row{"refused_once_less_than_allowed", Known(Fluxbox, AtFluxbox, false, 31, 33),
            Seen(Fluxbox, AtFluxbox.translated(0, 40)), Place, Known(Fluxbox, AtFluxbox, false, 32, 34)},
        Row{"refused_as_often_as_allowed", Known(Fluxbox, AtFluxbox, false, 32, 34),
            Seen(Fluxbox, AtFluxbox.translated(0, 40)), Stop, std::nullopt},
        // Another frame starts the refusals afresh, not the placements.
        Row{"refusals_counted_for_each_frame", Known(Fluxbox, AtFluxbox, false, 32, 34),
            Seen(NoFrame, AtFluxbox.translated(0, 40)), Place, Known(NoFrame, AtNoFrame, false, 0, 35)},
        // 64 placements in all, whatever the frames do.
        Row{"placed_once_less_than_allowed", Known(Fluxbox, AtFluxbox, true, 0, 63), Seen(NoFrame, AtFluxbox), Place,
            Known(NoFrame, AtNoFrame, false, 0, 64)},
        Row{"placed_as_often_as_allowed", Known(Fluxbox, AtFluxbox, true, 0, 64), Seen(NoFrame, AtFluxbox), Stop,
            std::nullopt},
        Row{"placed_as_often_as_allowed_and_refused", Known(Fluxbox, AtFluxbox, false, 5, 64),
            Seen(Fluxbox, AtFluxbox.translated(0, 40)), Stop, std::nullopt},
        Row{"placed_as_often_as_allowed_before_settling", Known(Fluxbox, AtFluxbox, false, 0, 64),
            Seen(NoFrame, AtFluxbox), Stop, std::nullopt},
        // Once settled, another place or size is the user's.
        Row{"moved_by_the_user", Known(Fluxbox, AtFluxbox, true), Seen(Fluxbox, AtFluxbox.translated(-210, -245)), Stop,
            std::nullopt},
        Row{"moved_by_the_user_a_pixel", Known(Fluxbox, AtFluxbox, true), Seen(Fluxbox, AtFluxbox.translated(1, 0)),
            Stop, std::nullopt},
        Row{"resized_by_the_user", Known(Fluxbox, AtFluxbox, true), Seen(Fluxbox, QRect(310, 333, 800, 500)), Stop,
            std::nullopt},
        // Another frame around a settled window (fluxbox: ToggleDecor).
        Row{"frame_taken_away", Known(Fluxbox, AtFluxbox, true), Seen(NoFrame, AtFluxbox), Place,
            Known(NoFrame, AtNoFrame, false, 0, 3)},
        Row{"frame_taken_away_moving_the_client_with_it", Known(Fluxbox, AtFluxbox, true),
            Seen(NoFrame, AtFluxbox.translated(-1, -20)), Place, Known(NoFrame, AtNoFrame, false, 0, 3)},
        Row{"frame_taken_away_with_a_pixel_more", Known(Fluxbox, AtFluxbox, true),
            Seen(NoFrame, AtFluxbox.translated(-2, -20)), Place, Known(NoFrame, AtNoFrame, false, 0, 3)},
        Row{"frame_put_back_a_pixel_off", Known(NoFrame, AtNoFrame, true), Seen(Fluxbox, AtNoFrame.translated(1, 0)),
            Place, Known(Fluxbox, AtFluxbox, false, 0, 3)},
        Row{"frame_changed_after_the_user_moved_it", Known(Fluxbox, AtFluxbox, true),
            Seen(NoFrame, QRect(100, 80, 659, 373)), Stop, std::nullopt},
        Row{"frame_changed_after_the_user_resized_it", Known(Fluxbox, AtFluxbox, true),
            Seen(NoFrame, QRect(310, 333, 800, 500)), Stop, std::nullopt},
        // Never while maximised, minimised or full screen.
        Row{"shown_as_the_window_system_chose", Known(Fluxbox, AtFluxbox, true), Seen(Fluxbox, AtFluxbox, true), Stop,
            std::nullopt},
        Row{"shown_as_the_window_system_chose_before_its_frame", Known(Assumed, AtAssumed, false),
            Seen(std::nullopt, AtAssumed, true), Stop, std::nullopt},
        Row{"shown_as_the_window_system_chose_with_another_frame", Known(Fluxbox, AtFluxbox, false),
            Seen(NoFrame, AtFluxbox, true), Stop, std::nullopt},
        Row{"shown_as_the_window_system_chose_when_first_shown", Unplaced, Seen(Assumed, AtAssumed, true), Stop,
            std::nullopt}),
    testing_rows::ByName());

// A start from the first show, each look answered by a window manager that
// shows `Look(look, state)` for what the placement knows then, until the
// placement stops (or 1000 looks, to end a placement that would not).
struct Script {
    const char* name;
    std::function<ui::PlacementObservation(int look, const ui::PlacementState& state)> Look;
    int placings;  // placements until it stops, the first one included
    int looks;     // looks until it stops
};

class PlacementScript : public ::testing::TestWithParam<Script> {};

TEST_P(PlacementScript, EndsAfterItsPlacements) {
    const Script& s = GetParam();
    ui::NextPlacement next = ui::NextPlacementOf(Unplaced, Seen(Assumed, QRect(0, 0, 659, 373)));
    int placings = next.step == Place ? 1 : 0;
    int looks = 0;
    while (next.step != Stop && looks < 1000) {
        ++looks;
        next = ui::NextPlacementOf(next.state, s.Look(looks, next.state));
        if (next.step == Place) ++placings;
    }
    EXPECT_EQ(next.step, Stop);
    EXPECT_EQ(placings, s.placings);
    EXPECT_EQ(looks, s.looks);
    EXPECT_EQ(next.state.placings, s.placings);
}

// Where the window manager holds the window: as asked for, or elsewhere.
QRect AsAsked(const ui::PlacementState& s) { return s.placed; }
QRect Elsewhere(const ui::PlacementState& s) { return s.placed.translated(0, 40); }

INSTANTIATE_TEST_SUITE_P(
    Scripts, PlacementScript,
    ::testing::Values(
        // A frame that changes at each look, the window held as asked for:
        // never settled, placed for each frame, until 64 placements in all.
        Script{"frame_keeps_changing",
               [](int look, const ui::PlacementState& s) { return Seen(look % 2 ? Fluxbox : NoFrame, AsAsked(s)); }, 64,
               64},
        // The same, the window settling for each frame before the next.
        Script{"frame_keeps_changing_after_settling",
               [](int look, const ui::PlacementState& s) { return Seen(look / 2 % 2 ? Fluxbox : NoFrame, AsAsked(s)); },
               64, 126},
        // The real frame refused 32 times, then another frame refused: placed
        // for it only as often as the 64 placements in all leave.
        Script{"every_frame_refused",
               [](int look, const ui::PlacementState& s) { return Seen(look <= 33 ? Fluxbox : NoFrame, Elsewhere(s)); },
               64, 64},
        // One frame refused 32 times after the real frame was placed for:
        // the window is left where the window manager holds it.
        Script{"one_frame_refused", [](int, const ui::PlacementState& s) { return Seen(Fluxbox, Elsewhere(s)); }, 34,
               34},
        // fluxbox, busy: the real frame after the first expose, three requests
        // dropped, then settled until the user moves the window at look 10.
        Script{"dropped_three_times_settled_then_moved",
               [](int look, const ui::PlacementState& s) {
                   if (look == 10) return Seen(Fluxbox, QRect(100, 80, 659, 373));
                   return Seen(Fluxbox, look >= 2 && look <= 4 ? Elsewhere(s) : AsAsked(s));
               },
               5, 10}),
    testing_rows::ByName());

// A frame's device pixels, as the window manager publishes them, in logical
// pixels: each edge rounded up, an edge that the scale divides exactly kept.
struct FrameRow {
    const char* name;
    qreal devicePixelRatio;
    QMargins device;
    QMargins logical;
};

class LogicalFrame : public ::testing::TestWithParam<FrameRow> {};

TEST_P(LogicalFrame, CoversEveryDevicePixel) {
    const FrameRow& r = GetParam();
    EXPECT_EQ(ui::LogicalFrame(r.device, r.devicePixelRatio), r.logical);
}

INSTANTIATE_TEST_SUITE_P(Rows, LogicalFrame,
                         ::testing::Values(FrameRow{"at_1", 1, {1, 20, 1, 4}, {1, 20, 1, 4}},
                                           // 33 / 1.1 is a hair below 30 in binary; 6 / 1.1 is 5.45; no edge.
                                           FrameRow{"at_1_1", 1.1, {6, 33, 1, 0}, {6, 30, 1, 0}},
                                           // 3 / 1.25 is 2.4; 1 / 1.25 is 0.8.
                                           FrameRow{"at_1_25", 1.25, {5, 25, 3, 1}, {4, 20, 3, 1}},
                                           // 42 / 1.4 and 21 / 1.4 are a hair above 30 and 15 in binary.
                                           FrameRow{"at_1_4", 1.4, {42, 21, 43, 2}, {30, 15, 31, 2}},
                                           // The tests' window manager's title bar of 44 px is 29.33 at 1.5 and
                                           // 25.14 at 1.75, its borders of 2 px 1.33 and 1.14.
                                           FrameRow{"at_1_5", 1.5, {3, 44, 2, 2}, {2, 30, 2, 2}},
                                           FrameRow{"at_1_75", 1.75, {2, 44, 7, 2}, {2, 26, 4, 2}},
                                           FrameRow{"at_2", 2, {1, 20, 1, 5}, {1, 10, 1, 3}}),
                         testing_rows::ByName());

// Placed from its first show, as the main window is.
class FirstShown : public QWidget {
protected:
    void showEvent(QShowEvent* event) override {
        if (!shown_) ui::CentreOnScreen(*this);
        shown_ = true;
        QWidget::showEvent(event);
    }

private:
    bool shown_ = false;
};

// Offscreen, the window has nothing more to tell once exposed: the placing
// object, a child of the window, goes.
TEST(CentreOnScreen, GoesOnceItHasNothingMoreToLearn) {
    FirstShown window;
    window.resize(659, 373);
    window.show();
    ASSERT_EQ(window.children().size(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.children().isEmpty(); }));
}

}  // namespace
