#pragma once
// Keeps a secondary top-level window out of taskbars and pagers.
//
//   ui::KeepOffTaskbars(window, programTitle, programIcon);   // before the first show
//
// On X11 the window gets the skip-taskbar and skip-pager states
// (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER) before it is mapped,
// which every EWMH window manager reads when it takes the window; its type,
// stacking and placement stay those of an ordinary window. Wayland has no
// such hint, so there the window tells the compositor the program's title
// and icon instead of its own caption; the widget's caption stays as set.
// Other platforms (offscreen) have no taskbar: nothing changes.
class QIcon;
class QString;
class QWidget;

namespace ui {

void KeepOffTaskbars(QWidget& window, const QString& programTitle, const QIcon& programIcon);

}  // namespace ui
