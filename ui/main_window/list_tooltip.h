#pragma once
// A list box's tooltip that names the item under the mouse pointer, attached
// to any list box.
//
//   ui::AttachListTooltip(*list, [this](QListWidget& list, int button, int shift, float x, float y) {
//       ShowItemTooltip(list, button, shift, x, y);   // the window's handler
//   });
//
//   void Форма1::ShowItemTooltip(QListWidget& list, int button, int shift, float x, float y) {
//       ui::NameItemUnderPointer(list, button, x, y);
//   }
//
// Every mouse move over the list's items goes to the handler with the buttons
// and shift keys down (ui/platform/mouse_state.h) and the pointer in twips
// relative to the item area. When the platform asks for a tooltip, the list's
// own tooltip text shows (nothing while it is empty), not a tooltip of the
// item.
#include <functional>

class QListWidget;

namespace ui {

using ListMouseMove = std::function<void(QListWidget& list, int button, int shift, float x, float y)>;

void AttachListTooltip(QListWidget& list, ListMouseMove onMove);

// Sets the list's tooltip to the text of the item under (x, y), in twips, or
// empties it where the point is on no item. With any button down (button not
// 0) the tooltip stays as it is.
void NameItemUnderPointer(QListWidget& list, int button, float x, float y);

}  // namespace ui
