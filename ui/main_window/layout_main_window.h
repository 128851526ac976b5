#pragma once
// The main window's layout: keeps the window at least 6500 x 2500 twips
// (outer size) and fits the lists and the density row to its size.
//
//   ui::LayoutMainWindow(surface);   // surface: the window, or a model of it
//
// Форма1::LayoutMainWindow, the window's resize handler, runs it on the
// window itself; tests run it on an exact model of the controls.
//
// Every step reads what it needs at that moment from the surface, so a value
// that the window adjusted when it was set (to whole pixels, say) is used as
// adjusted. A refused setting or a result that is not a finite float ends the
// run there; the steps done stay done.
#include "ui/platform/control_twips.h"

namespace ui {

inline constexpr float MinWindowWidth = 6500.0f;
inline constexpr float MinWindowHeight = 2500.0f;

// The controls that the layout reads or moves.
enum class LayoutControl {
    Комбо1,
    Список1,
    Текст1,
    Текст3,
    Текст4,
    Метка1,
    Метка2,
    Изображение1,
    Изображение2,
    Изображение3,
    Комманда1,
};

// Twips, 32-bit floats; a setter gives false when the value is refused.
class LayoutSurface {
public:
    virtual ~LayoutSurface() = default;
    virtual float WindowWidth() const = 0;
    virtual float WindowHeight() const = 0;
    virtual bool SetWindowWidth(float twips) = 0;
    virtual bool SetWindowHeight(float twips) = 0;
    virtual float Get(LayoutControl control, Edge edge) const = 0;
    virtual bool Set(LayoutControl control, Edge edge, float twips) = 0;
};

void LayoutMainWindow(LayoutSurface& surface);

}  // namespace ui
