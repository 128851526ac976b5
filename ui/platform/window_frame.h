#pragma once
// A top-level window's outer size (frame and title bar included) in twips.
//
//   ui::SetOuterWidthTwips(window, 10000.0f);    // client = outer - frame
//   float w = ui::OuterWidthTwips(window);      // 10000, as set
//
// The window systems that this program runs on (X11, Wayland, offscreen) do
// not all report a frame, so the frame is fixed here: a window with a frame
// has FramedWindowFrame added to its client area (4 px border left and right,
// 4 px at the bottom and a 23 px title bar with the top border), a frameless
// window (Qt::FramelessWindowHint) has none. The client area is set in whole
// pixels; reading back gives the twips last set as long as the window still
// has the pixel size that value rounds to (so 6500 stays 6500 rather than
// 433 px = 6495 twips), otherwise the pixel size in twips.
// SetMinimumOuterTwips gives the window system a minimum size; a window held
// at that minimum in pixels reports the minimum in twips.
// Setting refuses (returns false, changes nothing) a size that is not finite,
// is negative, whose client area exceeds LargestClientSize, or a window that
// is minimised.
// A size below the frame gives an empty client area; a size below the
// window's minimum size is raised to it by Qt.
#include <QSize>

class QWidget;

namespace ui {

struct FrameSize {
    int width;   // pixels added to the client width
    int height;  // pixels added to the client height
};

inline constexpr FrameSize FramedWindowFrame{8, 27};

FrameSize FrameOf(const QWidget& window);

float OuterWidthTwips(const QWidget& window);
float OuterHeightTwips(const QWidget& window);
// The same with the window's TwipsPerPixelX or TwipsPerPixelY at hand, as
// painting has it: finding the window's screen for them again costs more
// than the rest of the reading.
float OuterWidthTwips(const QWidget& window, float twipsPerPixelX);
float OuterHeightTwips(const QWidget& window, float twipsPerPixelY);
bool SetOuterWidthTwips(QWidget& window, float twips);
bool SetOuterHeightTwips(QWidget& window, float twips);

void SetMinimumOuterTwips(QWidget& window, float width, float height);

// The largest client area, in pixels, that a window takes: twice the width
// and twice the height of the desktop (the geometry of all screens united),
// but never less than the window's minimum size nor more than a widget takes.
// A window may be dragged larger than the desktop, or maximised with its
// frame beyond the screen's edges, and still comes back; a size far beyond
// any screen would cost gigabytes of window surface and is refused. Without
// any screen, only the widget limit holds.
QSize LargestClientSize(const QWidget& window);

// Resizes the client area to `client` pixels and, on a scaled screen, makes
// that its base size as well. Qt asks the window system to keep a scaled
// window's size to steps of one logical pixel counted from the base size (two
// device pixels at scales of 1.5 and above), and a window manager that keeps
// to them would otherwise round the size set down by a device pixel, which
// reads back as a pixel less.
void ResizeClient(QWidget& window, const QSize& client);

// The client size in pixels for an outer size in twips (for minimum sizes).
int ClientWidthFor(const QWidget& window, float outerTwips);
int ClientHeightFor(const QWidget& window, float outerTwips);

}  // namespace ui
