// The layout: the minimum size and the placement of the controls, on an exact
// model of the controls and on the real window.
#include <QPushButton>
#include <limits>
#include <map>

#include "main_window_fixture.h"
#include "ui/main_window/layout_main_window.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/image_control.h"

namespace {

using namespace uitest;
using C = ui::LayoutControl;
using E = ui::Edge;

// Controls that report back exactly what was set, at their design places.
class ExactModel : public ui::LayoutSurface {
public:
    ExactModel(float width, float height) : width_(width), height_(height) {
        Place(C::Комбо1, 120, 360, 4935, 3960);
        Place(C::Комманда1, 7920, 480, 375, 255);
        Place(C::Текст3, 3720, 4440, 2055, 435);
        Place(C::Список1, 5280, 960, 735, 3180);
        Place(C::Текст1, 8040, 120, 855, 285);
        Place(C::Изображение3, 1800, 4440, 1905, 330);
        Place(C::Изображение1, 9240, 4440, 480, 480);
        Place(C::Изображение2, 9240, 4440, 480, 480);
        Place(C::Текст4, 5280, 520, 3255, 495);
        Place(C::Метка2, 5280, 120, 2775, 495);
        Place(C::Метка1, 120, 4440, 2055, 375);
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
    void Place(C c, float l, float t, float w, float h) {
        values_[{c, E::Left}] = l;
        values_[{c, E::Top}] = t;
        values_[{c, E::Width}] = w;
        values_[{c, E::Height}] = h;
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

TEST(LayoutModel, RaisesASmallerWindowToTheMinimum) {
    for (auto [w, h] : std::vector<std::pair<float, float>>{{6499.5f, 2500}, {0, 0}, {3000, 6000}, {9000, 100}}) {
        ExactModel model(w, h);
        ui::LayoutMainWindow(model);
        EXPECT_EQ(model.WindowWidth(), std::max(w, 6500.0f));
        EXPECT_EQ(model.WindowHeight(), std::max(h, 2500.0f));
    }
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

TEST(LayoutModel, ARefusedStepOrNonFiniteValueStopsTheRun) {
    ExactModel model(8000, 4000);
    model.refuse = std::pair{C::Комбо1, E::Width};
    ui::LayoutMainWindow(model);
    EXPECT_EQ(model.Get(C::Комбо1, E::Height), 2680.0f);  // set before the refused width: done
    EXPECT_EQ(model.Get(C::Список1, E::Left), 5280.0f);   // placed after it: not moved

    ExactModel huge(3.0e38f, 4000);
    ui::LayoutMainWindow(huge);  // window width - 700 stays finite...
    EXPECT_EQ(huge.Get(C::Изображение1, E::Left), 3.0e38f);
    EXPECT_EQ(huge.Get(C::Комбо1, E::Width), 1.5e38f);
    ExactModel inf(std::numeric_limits<float>::infinity(), 4000);
    ui::LayoutMainWindow(inf);  // ...an infinite one ends it at the exit pictures' left edge
    EXPECT_EQ(inf.Get(C::Изображение1, E::Left), 9240.0f);
    EXPECT_EQ(inf.Get(C::Изображение3, E::Top), 3010.0f);
}

using LayoutWindow = MainWindowTest;

float Get(Форма1& w, C c, E e) {
    QWidget* widgets[] = {w.controls().Комбо1,       w.controls().Список1,      w.controls().Текст1,
                          w.controls().Текст3,       w.controls().Текст4,       w.controls().Метка1,
                          w.controls().Метка2,       w.controls().Изображение1, w.controls().Изображение2,
                          w.controls().Изображение3, w.controls().Комманда1};
    return ui::ControlTwips(*widgets[static_cast<int>(c)], e);
}

// A list box shows whole rows: its height is frame + rows, at most the height set.
void ExpectWholeRows(const QListWidget& list, float setTwips) {
    const int row = list.sizeHintForRow(0) > 0 ? list.sizeHintForRow(0) : 1;
    EXPECT_EQ((list.height() - 2 * list.frameWidth()) % row, 0);
    EXPECT_LE(ui::ControlTwips(list, E::Height), setTwips);
    EXPECT_GT(ui::ControlTwips(list, E::Height), setTwips - 15.0f * static_cast<float>(row) - 15.0f);
}

// On the window every step reads back what the controls report, so the
// density row follows the list's height as the list box adjusted it.
void ExpectPlacement(Форма1& w, float width, float height) {
    EXPECT_EQ(ui::OuterWidthTwips(w), width);
    EXPECT_EQ(ui::OuterHeightTwips(w), height);
    ExpectWholeRows(*w.controls().Список1, height - 960 - 1100);
    const float listHeight = Get(w, C::Список1, E::Height);
    for (C c : {C::Метка1, C::Текст3, C::Изображение1, C::Изображение2})
        EXPECT_EQ(Get(w, c, E::Top), 960 + listHeight + 50);
    EXPECT_EQ(Get(w, C::Изображение3, E::Top), 960 + listHeight + 50 + 60);
    ExpectWholeRows(*w.controls().Комбо1, listHeight + 740);
    EXPECT_EQ(Get(w, C::Изображение1, E::Left), width - 700);
    EXPECT_EQ(Get(w, C::Изображение2, E::Left), width - 700);
    EXPECT_EQ(Get(w, C::Комбо1, E::Width), width / 2);
    const float listLeft = Get(w, C::Комбо1, E::Width) + 120 + 80;
    EXPECT_EQ(Get(w, C::Список1, E::Left), listLeft);
    EXPECT_EQ(Get(w, C::Список1, E::Width), width - listLeft - 220);
    EXPECT_EQ(Get(w, C::Метка2, E::Left), listLeft);
    EXPECT_EQ(Get(w, C::Текст4, E::Left), listLeft);
    EXPECT_EQ(Get(w, C::Текст1, E::Left), listLeft + 2500);
    EXPECT_EQ(Get(w, C::Комманда1, E::Left), listLeft + 3000);
    EXPECT_EQ(Get(w, C::Текст4, E::Top), 520.0f);
    EXPECT_EQ(ui::ControlTwips(*w.controls().Picture1, E::Left), 2880.0f);
    EXPECT_EQ(ui::ControlTwips(*w.controls().Picture1, E::Top), 5040.0f);
    EXPECT_EQ(ui::ControlTwips(*w.controls().Метка3, E::Left), 120.0f);
    EXPECT_EQ(ui::ControlTwips(*w.controls().Метка3, E::Top), 120.0f);
}

TEST_F(LayoutWindow, AtAndBelowTheMinimum) {
    Форма1& w = Open();
    ui::SetOuterWidthTwips(w, 6500);
    ui::SetOuterHeightTwips(w, 2500);
    QApplication::processEvents();
    ExpectPlacement(w, 6500, 2500);
    EXPECT_EQ(Get(w, C::Список1, E::Left), 3450.0f);
    EXPECT_EQ(Get(w, C::Комманда1, E::Left), 6450.0f);

    // The window system keeps the same minimum; the layout raises the rest.
    ui::SetOuterWidthTwips(w, 3000);
    ui::SetOuterHeightTwips(w, 1000);
    w.resize(10, 10);
    QApplication::processEvents();
    ExpectPlacement(w, 6500, 2500);
}

TEST_F(LayoutWindow, OddWidthAndLargerSizes) {
    Форма1& w = Open();
    ui::SetOuterWidthTwips(w, 7001);
    ui::SetOuterHeightTwips(w, 4000);
    QApplication::processEvents();
    ExpectPlacement(w, 7001, 4000);
    EXPECT_EQ(Get(w, C::Комбо1, E::Width), 3500.5f);
    EXPECT_EQ(w.controls().Комбо1->width(), 233);  // 3500.5 twips on whole pixels

    for (auto [width, height] : std::vector<std::pair<float, float>>{{10000, 6000}, {14003, 9001}, {6500, 7000}}) {
        ui::SetOuterWidthTwips(w, width);
        ui::SetOuterHeightTwips(w, height);
        QApplication::processEvents();
        ExpectPlacement(w, width, height);
        // The lists end above the density row; the exit picture stays inside.
        EXPECT_LE(w.controls().Комбо1->geometry().bottom(), w.controls().Метка1->geometry().top());
        EXPECT_LE(w.controls().Изображение2->geometry().right(), w.width());
    }
}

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
    ExpectPlacement(w, 9120, 6405);  // 608 x 427 pixels with the frame
}

}  // namespace
