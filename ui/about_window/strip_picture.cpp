#include "ui/about_window/strip_picture.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb LightRed{255, 87, 80};
constexpr Rgb White{255, 255, 255};
constexpr Rgb PureRed{255, 0, 0};
constexpr Rgb PalePink{255, 223, 223};

// Where the white highlight of the rail lies, as a share of its height from
// the light-red side.
constexpr double Highlight = 0.35;

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// The rail's colour at t = 0 (light-red side) .. 1 (pure-red side): a rounded
// bar lit from one side.
Rgb RailColour(double t) {
    if (t <= Highlight) return Mix(LightRed, White, Smooth(t / Highlight));
    return Mix(White, PureRed, Smooth((t - Highlight) / (1.0 - Highlight)));
}

// A light ordered dither of at most 2 levels, so that rows are one colour to
// the eye but not flat.
int Dither(int x, int y) {
    static constexpr int pattern[2][2] = {{0, 2}, {3, 1}};
    return pattern[y & 1][x & 1] - 1;  // -1 .. 2
}

int Channel(double v, int dither) { return std::clamp(static_cast<int>(std::lround(v)) + dither, 0, 255); }

}  // namespace

QImage AboutStripPicture() {
    QImage strip(AboutStripWidth, AboutStripHeight, QImage::Format_RGB888);
    const int bottomStart = AboutStripHeight - AboutStripBottomRail;
    for (int y = 0; y < AboutStripHeight; ++y) {
        Rgb c;
        if (y < AboutStripTopRail) {
            c = RailColour(static_cast<double>(y) / (AboutStripTopRail - 1));
        } else if (y < bottomStart) {
            c = PalePink;
        } else {
            const int k = y - bottomStart;
            c = RailColour(1.0 - static_cast<double>(k) / (AboutStripBottomRail - 1));
        }
        // The rails' outer and inner rows keep their exact colours; the
        // dither touches the green and blue of the rows between.
        const bool exact = y == 0 || y == AboutStripTopRail - 1 || y == bottomStart || y == AboutStripHeight - 1;
        for (int x = 0; x < AboutStripWidth; ++x) {
            const int d = exact ? 0 : Dither(x, y);
            strip.setPixelColor(x, y, QColor(Channel(c.r, 0), Channel(c.g, d), Channel(c.b, d)));
        }
    }
    return strip;
}

}  // namespace ui
