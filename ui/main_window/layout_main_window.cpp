#include "ui/main_window/layout_main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <functional>

#include "ui/main_window/main_window.h"
#include "ui/platform/list_rows.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/image_control.h"

namespace ui {
namespace {

// The layout's fixed distances, twips.
constexpr double ListToWindowBottom = 1100;      // from Список1's bottom to the window's outer bottom
constexpr double DensityRowBelowList = 50;       // from Список1's bottom to the density row
constexpr double UnitCaptionBelowRowTop = 60;    // Изображение3 below the density row's top
constexpr double ExitPictureFromRight = 700;     // the exit picture's left edge from the window's right
constexpr double GroupListTallerBy = 740;        // Комбо1 against Список1
constexpr double GapBetweenLists = 80;           // from Комбо1's right edge to Список1
constexpr double MaterialListRightMargin = 220;  // Список1's right edge from the window's right
constexpr double SearchBoxFromList = 2500;       // Текст1's left edge from Список1's
constexpr double AboutButtonFromList = 3000;     // Комманда1's left edge from Список1's

}  // namespace

void LayoutMainWindow(LayoutSurface& s) {
    using C = LayoutControl;
    using E = Edge;

    if (s.WindowWidth() < MinWindowWidth && !s.SetWindowWidth(MinWindowWidth)) return;
    if (s.WindowHeight() < MinWindowHeight && !s.SetWindowHeight(MinWindowHeight)) return;

    // Each step: one property, its value computed in double from the floats
    // read now and rounded to a float when set.
    struct Step {
        C control;
        E edge;
        std::function<double()> value;
    };
    auto get = [&s](C c, E e) { return static_cast<double>(s.Get(c, e)); };
    auto width = [&s] { return static_cast<double>(s.WindowWidth()); };
    auto height = [&s] { return static_cast<double>(s.WindowHeight()); };

    const Step steps[] = {
        {C::Список1, E::Height, [&] { return height() - get(C::Список1, E::Top) - ListToWindowBottom; }},
        {C::Метка1, E::Top, [&] { return get(C::Список1, E::Top) + get(C::Список1, E::Height) + DensityRowBelowList; }},
        {C::Текст3, E::Top, [&] { return get(C::Метка1, E::Top); }},
        {C::Изображение1, E::Top, [&] { return get(C::Текст3, E::Top); }},
        {C::Изображение2, E::Top, [&] { return get(C::Текст3, E::Top); }},
        {C::Изображение3, E::Top, [&] { return get(C::Метка1, E::Top) + UnitCaptionBelowRowTop; }},
        {C::Изображение1, E::Left, [&] { return width() - ExitPictureFromRight; }},
        {C::Изображение2, E::Left, [&] { return width() - ExitPictureFromRight; }},
        {C::Комбо1, E::Height, [&] { return get(C::Список1, E::Height) + GroupListTallerBy; }},
        {C::Комбо1, E::Width, [&] { return width() / 2; }},
        {C::Список1, E::Left, [&] { return get(C::Комбо1, E::Width) + get(C::Комбо1, E::Left) + GapBetweenLists; }},
        {C::Список1, E::Width, [&] { return width() - get(C::Список1, E::Left) - MaterialListRightMargin; }},
        {C::Метка2, E::Left, [&] { return get(C::Список1, E::Left); }},
        {C::Текст4, E::Left, [&] { return get(C::Список1, E::Left); }},
        {C::Текст1, E::Left, [&] { return get(C::Список1, E::Left) + SearchBoxFromList; }},
        {C::Комманда1, E::Left, [&] { return get(C::Список1, E::Left) + AboutButtonFromList; }},
    };
    for (const Step& step : steps) {
        const float value = static_cast<float>(step.value());
        if (!std::isfinite(value)) return;
        if (!s.Set(step.control, step.edge, value)) return;
    }
}

}  // namespace ui

namespace {

// The layout's view of the main window: twips as the controls report them.
class WindowSurface : public ui::LayoutSurface {
public:
    WindowSurface(QWidget& window, const Форма1::Controls& controls) : window_(window), c_(controls) {}

    // A minimised window reports no size and takes none (setting it is
    // refused), so the layout ends at its first step and moves nothing.
    float WindowWidth() const override { return window_.isMinimized() ? 0.0f : ui::OuterWidthTwips(window_); }
    float WindowHeight() const override { return window_.isMinimized() ? 0.0f : ui::OuterHeightTwips(window_); }
    bool SetWindowWidth(float twips) override { return ui::SetOuterWidthTwips(window_, twips); }
    bool SetWindowHeight(float twips) override { return ui::SetOuterHeightTwips(window_, twips); }
    float Get(ui::LayoutControl c, ui::Edge e) const override { return ui::ControlTwips(Control(c), e); }
    bool Set(ui::LayoutControl c, ui::Edge e, float twips) override {
        if (e == ui::Edge::Height && (c == ui::LayoutControl::Комбо1 || c == ui::LayoutControl::Список1))
            return ui::SetListHeightTwips(static_cast<QListWidget&>(Control(c)), twips);
        return ui::SetControlTwips(Control(c), e, twips);
    }

private:
    QWidget& Control(ui::LayoutControl c) const {
        using C = ui::LayoutControl;
        switch (c) {
            case C::Комбо1:
                return *c_.Комбо1;
            case C::Список1:
                return *c_.Список1;
            case C::Текст1:
                return *c_.Текст1;
            case C::Текст3:
                return *c_.Текст3;
            case C::Текст4:
                return *c_.Текст4;
            case C::Метка1:
                return *c_.Метка1;
            case C::Метка2:
                return *c_.Метка2;
            case C::Изображение1:
                return *c_.Изображение1;
            case C::Изображение2:
                return *c_.Изображение2;
            case C::Изображение3:
                return *c_.Изображение3;
            case C::Комманда1:
                return *c_.Комманда1;
        }
        return *c_.Список1;
    }

    QWidget& window_;
    const Форма1::Controls& c_;
};

}  // namespace

void Форма1::LayoutMainWindow() {
    WindowSurface surface(*this, controls());
    ui::LayoutMainWindow(surface);
}
