#pragma once
// The main window's design values in one table: the client size it is built
// at, where each control stands in its client area (twips) and the colours the
// controls take. CreateControls builds the window from them; the layout tests
// model the window on them.
//
//   namespace design = main_window_design;
//   ui::PlaceControl(*Комбо1, design::Комбо1);
#include "ui/platform/control_twips.h"
#include "ui/widgets/design_colours.h"

namespace ui::main_window_design {

// The client area as built; start-up then sets the outer size from Form.dat.
inline constexpr float ClientWidth = 9345.0f;
inline constexpr float ClientHeight = 5115.0f;

inline constexpr TwipsRect Комбо1{120, 360, 4935, 3960};
inline constexpr TwipsRect Комманда1{7920, 480, 375, 255};
inline constexpr TwipsRect Текст5{6360, 4440, 375, 285};
inline constexpr TwipsRect Текст3{3720, 4440, 2055, 435};
inline constexpr TwipsRect Текст2{6840, 4440, 375, 285};
inline constexpr TwipsRect Список1{5280, 960, 735, 3180};
inline constexpr TwipsRect Текст1{8040, 120, 855, 285};
inline constexpr TwipsRect Изображение3{1800, 4440, 1905, 330};
// Изображение1 and Изображение2, the exit door pressed and not: their
// pictures (32 x 32 px) give their size.
inline constexpr TwipsRect ExitImage{9240, 4440, 480, 480};
inline constexpr TwipsRect Picture1{2880, 5040, 1410, 1410};
inline constexpr TwipsRect Текст4{5280, 480, 3255, 495};
inline constexpr TwipsRect Метка3{120, 120, 4335, 255};
inline constexpr TwipsRect Метка2{5280, 120, 2775, 495};
inline constexpr TwipsRect Метка1{120, 4440, 2055, 375};
// Start-up moves the group caption down to here, where it stays.
inline constexpr float Текст4TopOnceLoaded = 520.0f;

inline const QColor& Ground = LightGrey;            // the window's own, beneath the tiles
inline const QColor& QuestionButton = LightYellow;  // Комманда1
inline const QColor& DensityText = Red;             // Текст3 and its title Метка1
inline const QColor& SearchText = Maroon;           // Текст1 and its instruction Метка2
inline const QColor& GroupInstruction = Navy;       // Метка3

}  // namespace ui::main_window_design
