// What the placement does next, from what it placed and what the window
// system reports: the window managers' ways of framing a window as rows.
#include <QMargins>
#include <QRect>
#include <gtest/gtest.h>
#include <optional>

#include "tests/row_name.h"
#include "ui/platform/placement_step.h"

namespace {

using ui::PlacementStep;

const QRect Placed(310, 325, 659, 373);
const QMargins Assumed(4, 23, 4, 4);
const QMargins Fluxbox(1, 20, 1, 4);
const QMargins NoFrame(0, 0, 0, 0);

struct Row {
    const char* name;
    QMargins placedFrame;
    bool settled;
    int attempts;
    std::optional<QMargins> frame;
    QRect held;
    bool shownAsTheWindowSystemChose;
    PlacementStep expected;
};

class NextPlacementStep : public ::testing::TestWithParam<Row> {};

TEST_P(NextPlacementStep, FollowsTheWindowManagerUntilTheWindowSettles) {
    const Row& r = GetParam();
    const ui::PlacementFacts facts{
        Placed, r.placedFrame, r.settled, r.attempts, r.frame, r.held, r.shownAsTheWindowSystemChose};
    EXPECT_EQ(ui::NextPlacementStep(facts), r.expected);
}

constexpr auto Again = PlacementStep::PlaceAgain;
constexpr auto Leave = PlacementStep::Leave;
constexpr auto Stop = PlacementStep::Stop;

INSTANTIATE_TEST_SUITE_P(
    Rows, NextPlacementStep,
    ::testing::Values(
        // Before the window manager publishes a frame (fluxbox: after the
        // first expose) nothing is known yet, wherever it holds the window.
        Row{"frame_not_yet_published", Assumed, false, 0, std::nullopt, Placed.translated(1, 1), false, Leave},
        Row{"stands_as_placed", Fluxbox, false, 0, Fluxbox, Placed, false, Leave},
        Row{"settled_and_still_there", Fluxbox, true, 0, Fluxbox, Placed, false, Leave},
        // The real frame differs from the one assumed before the first show.
        Row{"real_frame_published", Assumed, false, 0, Fluxbox, Placed, false, Again},
        Row{"real_frame_published_after_a_shift_on_framing", Assumed, false, 0, Fluxbox, Placed.translated(1, 1), false,
            Again},
        // The window manager dropped or overrode the request while it framed
        // the window: asked again, within bounds.
        Row{"request_dropped_while_framing", Fluxbox, false, 0, Fluxbox, QRect(310, 323, 659, 373), false, Again},
        Row{"size_overridden_while_framing", Fluxbox, false, 3, Fluxbox, QRect(1, 20, 1272, 977), false, Again},
        Row{"shifted_a_pixel_on_framing", Fluxbox, false, 1, Fluxbox, Placed.translated(1, 0), false, Again},
        Row{"refused_as_often_as_asked", Fluxbox, false, ui::MostAttempts, Fluxbox, Placed.translated(0, 40), false,
            Stop},
        // Once settled, another place or size is the user's.
        Row{"moved_by_the_user", Fluxbox, true, 0, Fluxbox, Placed.translated(-210, -245), false, Stop},
        Row{"moved_by_the_user_a_pixel", Fluxbox, true, 0, Fluxbox, Placed.translated(1, 0), false, Stop},
        Row{"resized_by_the_user", Fluxbox, true, 0, Fluxbox, QRect(310, 325, 800, 500), false, Stop},
        // Another frame around a settled window (fluxbox: ToggleDecor).
        Row{"frame_taken_away", Fluxbox, true, 0, NoFrame, Placed, false, Again},
        Row{"frame_taken_away_moving_the_client_with_it", Fluxbox, true, 0, NoFrame, Placed.translated(-1, -20), false,
            Again},
        Row{"frame_taken_away_with_a_pixel_more", Fluxbox, true, 0, NoFrame, Placed.translated(-2, -20), false, Again},
        Row{"frame_put_back_a_pixel_off", NoFrame, true, 0, Fluxbox, Placed.translated(1, 0), false, Again},
        Row{"frame_changed_after_the_user_moved_it", Fluxbox, true, 0, NoFrame, QRect(100, 80, 659, 373), false, Stop},
        Row{"frame_changed_after_the_user_resized_it", Fluxbox, true, 0, NoFrame, QRect(310, 325, 800, 500), false,
            Stop},
        // Never while maximised, minimised or full screen.
        Row{"shown_as_the_window_system_chose", Fluxbox, true, 0, Fluxbox, Placed, true, Stop},
        Row{"shown_as_the_window_system_chose_before_its_frame", Assumed, false, 0, std::nullopt, Placed, true, Stop},
        Row{"shown_as_the_window_system_chose_with_another_frame", Fluxbox, false, 0, NoFrame, Placed, true, Stop}),
    testing_rows::ByName());

TEST(StandsAsPlaced, OnlyWithinTheFrameItWasPlacedFor) {
    ui::PlacementFacts facts{Placed, Fluxbox, false, 0, Fluxbox, Placed, false};
    EXPECT_TRUE(ui::StandsAsPlaced(facts));
    facts.frame = std::nullopt;
    EXPECT_FALSE(ui::StandsAsPlaced(facts));
    facts.frame = NoFrame;
    EXPECT_FALSE(ui::StandsAsPlaced(facts));
    facts.frame = Fluxbox;
    facts.held = Placed.translated(0, 1);
    EXPECT_FALSE(ui::StandsAsPlaced(facts));
}

}  // namespace
