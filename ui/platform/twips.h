#pragma once
// Twips (1/1440 inch) and screen pixels.
//
//   float tpp = ui::TwipsPerPixelX(widget);        // 15 at 96 dpi
//   int px = ui::TwipsToPixels(1410.0f, tpp);      // 94, a half goes to the even pixel
//   float tw = ui::PixelsToTwips(94, tpp);         // 1410
//
// RoundHalfEven is the rounding of every twips-to-whole-number conversion:
// 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
#include <cmath>
#include <cstdint>

class QWidget;

namespace ui {

inline constexpr float TwipsPerInch = 1440.0f;

inline double RoundHalfEven(double v) {
    const double down = std::floor(v);
    const double rest = v - down;
    if (rest > 0.5) return down + 1.0;
    if (rest < 0.5) return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// The screen's twips per pixel for a widget, from its logical dots per inch.
float TwipsPerPixelX(const QWidget& widget);
float TwipsPerPixelY(const QWidget& widget);

// A value far beyond any screen saturates at +-PixelLimit (a NaN at
// +PixelLimit), so that the caller can refuse it without overflow.
inline constexpr double PixelLimit = 4.0e15;

inline std::int64_t TwipsToPixels(double twips, float twipsPerPixel) {
    double pixels = RoundHalfEven(twips / twipsPerPixel);
    if (!(std::fabs(pixels) < PixelLimit)) pixels = pixels < 0 ? -PixelLimit : PixelLimit;
    return static_cast<std::int64_t>(pixels);
}

inline float PixelsToTwips(std::int64_t pixels, float twipsPerPixel) {
    return static_cast<float>(static_cast<double>(pixels) * twipsPerPixel);
}

}  // namespace ui
