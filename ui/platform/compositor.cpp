#include "ui/platform/compositor.h"

#include <QGuiApplication>

namespace ui {

// Qt's Wayland platforms are "wayland" and its variants ("wayland-egl",
// "wayland-brcm", ...).
bool CompositorPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace ui
