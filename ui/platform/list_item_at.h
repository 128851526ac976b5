#pragma once
// Which item of a list lies at a point, answered the way the Windows list-box
// query LB_ITEMFROMPOINT answers it.
//
//   std::int32_t reply = ui::ListItemFromPoint(list, py * 65536 + px);
//   if (reply >= 0 && reply < list.count()) ... item `reply` is under the point
//
// The point is packed as y * 65536 + x, in pixels relative to the list's item
// area (its viewport), each half a signed 16-bit number. The reply holds in
// its low 16 bits the index of the item nearest to the point, counted from
// the first item of the list whatever is scrolled into view, and in its high
// 16 bits 0 when the point lies on that item and 1 otherwise (below the last
// item, outside the item area, or an empty list, which gives index 0).
#include <cstdint>

class QListWidget;

namespace ui {

std::int32_t ListItemFromPoint(const QListWidget& list, std::int32_t packedPoint);

}  // namespace ui
