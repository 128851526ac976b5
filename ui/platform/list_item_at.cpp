/*
 * Unpacks the two signed halves of the point, clamps the point into the viewport and asks Qt for
 * the item there. Where Qt finds none, it walks down from the first row shown and keeps the last
 * row whose top is not below the point. The reply packs that row with an "on an item" flag.
 */
#include "ui/platform/list_item_at.h"

#include <QListWidget>
#include <algorithm>

namespace ui {

std::int32_t ListItemFromPoint(const QListWidget& list, std::int32_t packedPoint) {
    const auto x = static_cast<std::int16_t>(packedPoint & 0xFFFF);
    // The shift is done on the unsigned value so no sign is carried in; the int16 cast then
    // restores it, so 0xFFFF reads as -1.
    const auto y = static_cast<std::int16_t>((static_cast<std::uint32_t>(packedPoint) >> 16) & 0xFFFF);
    constexpr std::int32_t NotOnItem = 0x10000;
    const int count = list.count();
    if (count == 0) return NotOnItem;

    const QRect area = list.viewport()->rect();
    const bool inside = area.contains(x, y);
    const QPoint clamped(std::clamp<int>(x, area.left(), area.right()), std::clamp<int>(y, area.top(), area.bottom()));
    QListWidgetItem* item = list.itemAt(clamped);
    int row;
    if (item != nullptr) {
        row = list.row(item);
    } else {
        // Off the items: the nearest one is the last shown above the point,
        // or the first shown below it.
        const QListWidgetItem* top = list.itemAt(area.left(), area.top());
        row = top != nullptr ? list.row(top) : 0;
        for (int r = row; r < count; ++r) {
            const QRect rect = list.visualItemRect(list.item(r));
            if (rect.top() > clamped.y()) break;
            row = r;
        }
    }
    // A hit found only at the clamped point does not count: a point outside the viewport always
    // reports NotOnItem.
    const bool onItem = inside && item != nullptr;
    return (onItem ? 0 : NotOnItem) | (row & 0xFFFF);
}

}  // namespace ui
