// The layout: the minimum size and the placement of the controls, on an exact
// model of the controls and on the real window.
#include <QPushButton>
#include <limits>
#include <map>

#include "main_window_fixture.h"
#include "tests/row_name.h"
#include "ui/main_window/layout_main_window.h"
#include "ui/main_window/main_window_design.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/image_control.h"

namespace {

using namespace uitest;
using C = ui::LayoutControl;
using E = ui::Edge;
namespace design = ui::main_window_design;

// Controls that report back exactly what was set, at their design places.
class ExactModel : public ui::LayoutSurface {
public:
    ExactModel(float width, float height) : width_(width), height_(height) {
        Place(C::Комбо1, design::Комбо1);
        Place(C::Комманда1, design::Комманда1);
        Place(C::Текст3, design::Текст3);
        Place(C::Список1, design::Список1);
        Place(C::Текст1, design::Текст1);
        Place(C::Изображение3, design::Изображение3);
        Place(C::Изображение1, design::ExitImage);
        Place(C::Изображение2, design::ExitImage);
        ui::TwipsRect caption = design::Текст4;
        caption.top = design::Текст4TopOnceLoaded;  // where start-up leaves it
        Place(C::Текст4, caption);
        Place(C::Метка2, design::Метка2);
        Place(C::Метка1, design::Метка1);
    }

    float WindowWidth() const override { return width_; }
    float WindowHeight() const override { return height_; }
    bool SetWindowWidth(float t) override {
        ++sizeSets;
        if (minimised) return false;
        width_ = t;
        return true;
    }
    bool SetWindowHeight(float t) override {
        ++sizeSets;
        if (minimised) return false;
        height_ = t;
        return true;
    }
    float Get(C c, E e) const override { return values_.at({c, e}); }
    bool Set(C c, E e, float t) override {
        if (refuse && *refuse == std::pair{c, e}) return false;
        values_[{c, e}] = t;
        return true;
    }

    const std::map<std::pair<C, E>, float>& Values() const { return values_; }

    int sizeSets = 0;
    bool minimised = false;  // takes no window size
    std::optional<std::pair<C, E>> refuse;

private:
    void Place(C c, const ui::TwipsRect& place) {
        values_[{c, E::Left}] = place.left;
        values_[{c, E::Top}] = place.top;
        values_[{c, E::Width}] = place.width;
        values_[{c, E::Height}] = place.height;
    }
    float width_, height_;
    std::map<std::pair<C, E>, float> values_;
};

// The placement that the layout gives at the minimum size.
void ExpectMinimumPlacement(const std::function<float(C, E)>& get) {
    EXPECT_EQ(get(C::Список1, E::Height), 440.0f);
    EXPECT_EQ(get(C::Список1, E::Left), 3450.0f);
    EXPECT_EQ(get(C::Список1, E::Width), 2830.0f);
    EXPECT_EQ(get(C::Список1, E::Top), 960.0f);
    for (C c : {C::Метка1, C::Текст3, C::Изображение1, C::Изображение2}) EXPECT_EQ(get(c, E::Top), 1450.0f);
    EXPECT_EQ(get(C::Изображение3, E::Top), 1510.0f);
    EXPECT_EQ(get(C::Изображение1, E::Left), 5800.0f);
    EXPECT_EQ(get(C::Изображение2, E::Left), 5800.0f);
    EXPECT_EQ(get(C::Комбо1, E::Height), 1180.0f);
    EXPECT_EQ(get(C::Комбо1, E::Width), 3250.0f);
    EXPECT_EQ(get(C::Комбо1, E::Left), 120.0f);
    EXPECT_EQ(get(C::Комбо1, E::Top), 360.0f);
    EXPECT_EQ(get(C::Метка2, E::Left), 3450.0f);
    EXPECT_EQ(get(C::Текст4, E::Left), 3450.0f);
    EXPECT_EQ(get(C::Текст1, E::Left), 5950.0f);
    EXPECT_EQ(get(C::Комманда1, E::Left), 6450.0f);
    // Never moved.
    EXPECT_EQ(get(C::Метка1, E::Left), 120.0f);
    EXPECT_EQ(get(C::Текст3, E::Left), 3720.0f);
    EXPECT_EQ(get(C::Изображение3, E::Left), 1800.0f);
    EXPECT_EQ(get(C::Текст4, E::Top), 520.0f);
    EXPECT_EQ(get(C::Комманда1, E::Top), 480.0f);
    EXPECT_EQ(get(C::Текст1, E::Top), 120.0f);
}

TEST(LayoutModel, MinimumSizeExampleComesOutToTheTwip) {
    ExactModel model(6500, 2500);
    ui::LayoutMainWindow(model);
    EXPECT_EQ(model.sizeSets, 0);  // exactly the minimum is not changed
    ExpectMinimumPlacement([&](C c, E e) { return model.Get(c, e); });
}

// A window below the minimum in either direction is raised to it there alone;
// exactly the minimum is kept.
struct RaiseRow {
    const char* name;
    float width, height;
    float raisedWidth, raisedHeight;
};

class RaisesASmallerWindowToTheMinimum : public ::testing::TestWithParam<RaiseRow> {};

TEST_P(RaisesASmallerWindowToTheMinimum, InEachDirectionOnItsOwn) {
    const RaiseRow& row = GetParam();
    ExactModel model(row.width, row.height);
    ui::LayoutMainWindow(model);
    EXPECT_EQ(model.WindowWidth(), row.raisedWidth);
    EXPECT_EQ(model.WindowHeight(), row.raisedHeight);
}

INSTANTIATE_TEST_SUITE_P(Rows, RaisesASmallerWindowToTheMinimum,
                         ::testing::Values(RaiseRow{"half_a_twip_narrow", 6499.5f, 2500, 6500, 2500},
                                           RaiseRow{"zero", 0, 0, 6500, 2500},
                                           RaiseRow{"narrow_and_tall", 3000, 6000, 6500, 6000},
                                           RaiseRow{"wide_and_low", 9000, 100, 9000, 2500}),
                         testing_rows::ByName());

TEST(LayoutModel, ARaisedWindowGetsTheMinimumPlacement) {
    ExactModel model(100, 100);
    ui::LayoutMainWindow(model);
    ExpectMinimumPlacement([&](C c, E e) { return model.Get(c, e); });
}

// A minimised window reports a size below the minimum and takes no other:
// the run ends at its first step, and every control keeps its place.
TEST(LayoutModel, MinimisedWindowEndsTheRunAtTheFirstStep) {
    ExactModel model(2400, 400);
    model.minimised = true;
    const auto placed = model.Values();
    ui::LayoutMainWindow(model);
    EXPECT_EQ(model.sizeSets, 1);
    EXPECT_EQ(model.Values(), placed);
}

TEST(LayoutModel, OddWidthGivesHalfATwipPassedOnUnrounded) {
    ExactModel model(7001, 4000);
    ui::LayoutMainWindow(model);
    EXPECT_EQ(model.Get(C::Комбо1, E::Width), 3500.5f);
    EXPECT_EQ(model.Get(C::Список1, E::Left), 3700.5f);
    EXPECT_EQ(model.Get(C::Список1, E::Width), 3080.5f);
    EXPECT_EQ(model.Get(C::Комманда1, E::Left), 6700.5f);
    EXPECT_EQ(model.Get(C::Список1, E::Height), 1940.0f);
}

TEST(LayoutModel, ARefusedStepStopsTheRun) {
    ExactModel model(8000, 4000);
    model.refuse = std::pair{C::Комбо1, E::Width};
    ui::LayoutMainWindow(model);
    EXPECT_EQ(model.Get(C::Комбо1, E::Height), 2680.0f);  // set before the refused width: done
    EXPECT_EQ(model.Get(C::Список1, E::Left), 5280.0f);   // placed after it: not moved
}

TEST(LayoutModel, AHugeFiniteWidthIsLaidOut) {
    ExactModel huge(3.0e38f, 4000);
    ui::LayoutMainWindow(huge);  // window width - 700 stays finite
    EXPECT_EQ(huge.Get(C::Изображение1, E::Left), 3.0e38f);
    EXPECT_EQ(huge.Get(C::Комбо1, E::Width), 1.5e38f);
}

TEST(LayoutModel, AnInfiniteWidthStopsTheRunAtTheExitPicturesLeftEdge) {
    ExactModel inf(std::numeric_limits<float>::infinity(), 4000);
    ui::LayoutMainWindow(inf);
    EXPECT_EQ(inf.Get(C::Изображение1, E::Left), 9240.0f);  // its design place
    EXPECT_EQ(inf.Get(C::Изображение3, E::Top), 3010.0f);   // an earlier step: done
}

using LayoutWindow = MainWindowTest;

float Twips(const QWidget& control, E edge) { return ui::ControlTwips(control, edge); }

// A list box shows whole rows of 13 pixels inside a frame of 1 pixel: as many
// as fit in the height set, so one row more would not.
void ExpectWholeRows(const QListWidget& list, float setTwips) {
    ASSERT_EQ(list.sizeHintForRow(0), 13);
    ASSERT_EQ(list.frameWidth(), 1);
    EXPECT_EQ((list.height() - 2) % 13, 0);
    EXPECT_LE(ui::ControlTwips(list, E::Height), setTwips);
    EXPECT_GT(ui::ControlTwips(list, E::Height) + 13 * 15.0f, setTwips);
}

// Where the layout puts the controls on the window for one outer size, in
// twips, worked out by hand: 15 twips a pixel, rows of 13 pixels and a frame
// of 1 pixel in the lists (the design font in Liberation Sans). The material
// list is set to height - 960 - 1100 and shows the whole rows that fit; the
// density row stands 50 below it (the unit caption 60 lower); the group list
// is set to the material list's height + 740 and shows whole rows too; the
// group list is half the width; the material list starts 80 right of the
// group list and ends 220 from the right; the search box and the "?" button
// stand 2500 and 3000 right of the material list's left; the exit picture
// 700 from the right.
struct Placement {
    float width, height;
    float listSet, listHeight;    // Список1: the height set, the height shown
    float comboSet, comboHeight;  // Комбо1
    float comboWidth, listLeft, listWidth;
    float densityTop, unitTop, exitLeft, searchLeft, buttonLeft;
    int comboPixels;  // Комбо1's width on whole pixels
};

// 6500 x 2500: 440 twips are 29 pixels, 2 rows (28 pixels, 420 twips); the
// group list's 1160 are 77 pixels, 5 rows (67 pixels, 1005 twips); its 3250
// twips wide are 217 pixels.
constexpr Placement AtMinimum{6500, 2500, 440, 420, 1160, 1005, 3250, 3450, 2830, 1430, 1490, 5800, 5950, 6450, 217};
// 7001 x 4000: an odd width, so half twips; 1940 twips are 129 pixels, 9 rows
// (119 pixels); 2525 are 168 pixels, 12 rows (158 pixels); 3500.5 twips wide
// are 233 pixels.
constexpr Placement OddWidth{7001,    4000, 1940, 1785, 2525,    2370,    3500.5f, 3700.5f,
                             3080.5f, 2795, 2855, 6301, 6200.5f, 6700.5f, 233};
// 10000 x 6000, the default: 3940 twips are 262 pixels, 20 rows (262
// pixels); 4670 are 311 pixels, 23 rows (301 pixels); 5000 wide are 333.
constexpr Placement Default{10000, 6000, 3940, 3930, 4670, 4515, 5000, 5200, 4580, 4940, 5000, 9300, 7700, 8200, 333};
// 14003 x 9001: 6941 twips are 462 pixels, 35 rows (457 pixels); 7595 are
// 506 pixels, 38 rows (496 pixels); 7001.5 wide are 467.
constexpr Placement Large{14003,   9001, 6941, 6855,  7595,    7440,     7001.5f, 7201.5f,
                          6581.5f, 7865, 7925, 13303, 9701.5f, 10201.5f, 467};
// 6500 x 7000: 4940 twips are 329 pixels, 25 rows (327 pixels); 5645 are 376
// pixels, 28 rows (366 pixels).
constexpr Placement Tall{6500, 7000, 4940, 4905, 5645, 5490, 3250, 3450, 2830, 5915, 5975, 5800, 5950, 6450, 217};
// 9120 x 6405: 4345 twips are 289 pixels, 22 rows (288 pixels); 5060 are 337
// pixels, 25 rows (327 pixels); 4560 wide are 304.
constexpr Placement Restored{9120, 6405, 4345, 4320, 5060, 4905, 4560, 4760, 4140, 5330, 5390, 8420, 7260, 7760, 304};

void ExpectPlacement(Форма1& w, const Placement& p) {
    const Форма1::Controls& c = w.controls();
    ASSERT_EQ(c.Список1->sizeHintForRow(0), 13) << "the rows of another font: the figures do not hold";
    ASSERT_EQ(c.Список1->frameWidth(), 1);
    EXPECT_EQ(ui::OuterWidthTwips(w), p.width);
    EXPECT_EQ(ui::OuterHeightTwips(w), p.height);
    ExpectWholeRows(*c.Список1, p.listSet);
    EXPECT_EQ(Twips(*c.Список1, E::Height), p.listHeight);
    for (const QWidget* control :
         {static_cast<const QWidget*>(c.Метка1), static_cast<const QWidget*>(c.Текст3),
          static_cast<const QWidget*>(c.Изображение1), static_cast<const QWidget*>(c.Изображение2)})
        EXPECT_EQ(Twips(*control, E::Top), p.densityTop);
    EXPECT_EQ(Twips(*c.Изображение3, E::Top), p.unitTop);
    ExpectWholeRows(*c.Комбо1, p.comboSet);
    EXPECT_EQ(Twips(*c.Комбо1, E::Height), p.comboHeight);
    EXPECT_EQ(Twips(*c.Изображение1, E::Left), p.exitLeft);
    EXPECT_EQ(Twips(*c.Изображение2, E::Left), p.exitLeft);
    EXPECT_EQ(Twips(*c.Комбо1, E::Width), p.comboWidth);
    EXPECT_EQ(c.Комбо1->width(), p.comboPixels);
    EXPECT_EQ(Twips(*c.Список1, E::Left), p.listLeft);
    EXPECT_EQ(Twips(*c.Список1, E::Width), p.listWidth);
    EXPECT_EQ(Twips(*c.Метка2, E::Left), p.listLeft);
    EXPECT_EQ(Twips(*c.Текст4, E::Left), p.listLeft);
    EXPECT_EQ(Twips(*c.Текст1, E::Left), p.searchLeft);
    EXPECT_EQ(Twips(*c.Комманда1, E::Left), p.buttonLeft);
    // Never moved by the layout.
    EXPECT_EQ(Twips(*c.Текст4, E::Top), 520.0f);
    EXPECT_EQ(Twips(*c.Picture1, E::Left), 2880.0f);
    EXPECT_EQ(Twips(*c.Picture1, E::Top), 5040.0f);
    EXPECT_EQ(Twips(*c.Метка3, E::Left), 120.0f);
    EXPECT_EQ(Twips(*c.Метка3, E::Top), 120.0f);
    // The lists end above the density row; the exit picture stays inside.
    EXPECT_LE(c.Комбо1->geometry().bottom(), c.Метка1->geometry().top());
    EXPECT_LE(c.Изображение2->geometry().right(), w.width());
}

// The window set to an outer size (and, below the minimum, resized further
// by pixels), and where the layout has put the controls then.
struct SizeRow {
    const char* name;
    float setWidth, setHeight;
    QSize thenResizedTo;  // invalid: not resized
    Placement expected;
};

class LayoutAtSize : public MainWindowTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(LayoutAtSize, PlacesEveryControl) {
    const SizeRow& row = GetParam();
    Форма1& w = Open();
    ui::SetOuterWidthTwips(w, row.setWidth);
    ui::SetOuterHeightTwips(w, row.setHeight);
    if (row.thenResizedTo.isValid()) w.resize(row.thenResizedTo);
    QApplication::processEvents();
    ExpectPlacement(w, row.expected);
}

// Below the minimum, the window system keeps the same minimum and the layout
// raises the rest.
INSTANTIATE_TEST_SUITE_P(Rows, LayoutAtSize,
                         ::testing::Values(SizeRow{"at_the_minimum", 6500, 2500, {}, AtMinimum},
                                           SizeRow{"below_the_minimum", 3000, 1000, {10, 10}, AtMinimum},
                                           SizeRow{"odd_width", 7001, 4000, {}, OddWidth},
                                           SizeRow{"default", 10000, 6000, {}, Default},
                                           SizeRow{"large", 14003, 9001, {}, Large},
                                           SizeRow{"tall", 6500, 7000, {}, Tall}),
                         testing_rows::ByName());

// Minimising moves nothing, even when the window is resized while minimised
// (a window system may do so, when the screen changes say); restoring lays
// the controls out for the size the window has then.
TEST_F(LayoutWindow, MinimisedWindowMovesNothingUntilRestored) {
    Форма1& w = Open();
    ui::SetOuterWidthTwips(w, 10000);
    ui::SetOuterHeightTwips(w, 6000);
    QApplication::processEvents();
    auto places = [&w] {
        std::vector<QRect> out;
        for (const QWidget* control : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            out.push_back(control->geometry());
        return out;
    };
    const std::vector<QRect> laidOut = places();

    w.setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    ASSERT_TRUE(w.isMinimized());
    EXPECT_EQ(places(), laidOut);
    w.resize(600, 400);
    QApplication::processEvents();
    w.LayoutMainWindow();
    EXPECT_EQ(places(), laidOut);
    EXPECT_EQ(w.size(), QSize(600, 400));

    w.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    ExpectPlacement(w, Restored);  // 608 x 427 pixels with the frame
}

}  // namespace
