#include "ui/main_window/layout_main_window.h"

#include <cmath>
#include <functional>

namespace ui {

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
        {C::Список1, E::Height, [&] { return height() - get(C::Список1, E::Top) - 1100; }},
        {C::Метка1, E::Top, [&] { return get(C::Список1, E::Top) + get(C::Список1, E::Height) + 50; }},
        {C::Текст3, E::Top, [&] { return get(C::Метка1, E::Top); }},
        {C::Изображение1, E::Top, [&] { return get(C::Текст3, E::Top); }},
        {C::Изображение2, E::Top, [&] { return get(C::Текст3, E::Top); }},
        {C::Изображение3, E::Top, [&] { return get(C::Метка1, E::Top) + 60; }},
        {C::Изображение1, E::Left, [&] { return width() - 700; }},
        {C::Изображение2, E::Left, [&] { return width() - 700; }},
        {C::Комбо1, E::Height, [&] { return get(C::Список1, E::Height) + 740; }},
        {C::Комбо1, E::Width, [&] { return width() / 2; }},
        {C::Список1, E::Left, [&] { return get(C::Комбо1, E::Width) + get(C::Комбо1, E::Left) + 80; }},
        {C::Список1, E::Width, [&] { return width() - get(C::Список1, E::Left) - 220; }},
        {C::Метка2, E::Left, [&] { return get(C::Список1, E::Left); }},
        {C::Текст4, E::Left, [&] { return get(C::Список1, E::Left); }},
        {C::Текст1, E::Left, [&] { return get(C::Список1, E::Left) + 2500; }},
        {C::Комманда1, E::Left, [&] { return get(C::Список1, E::Left) + 3000; }},
    };
    for (const Step& step : steps) {
        const float value = static_cast<float>(step.value());
        if (!std::isfinite(value)) return;
        if (!s.Set(step.control, step.edge, value)) return;
    }
}

}  // namespace ui
