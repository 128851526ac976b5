/*
 * Turns mouse moves over a list's item area into twips for a handler, and answers the platform's
 * tooltip requests with the list's own tooltip text. The list's toolTip property is the state the
 * two share: NameItemUnderPointer, run from that handler, writes it, and the ToolTip branch reads
 * it.
 */
#include "ui/main_window/list_tooltip.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolTip>
#include <cstdint>

#include "ui/platform/event_hook.h"
#include "ui/platform/list_item_at.h"
#include "ui/platform/mouse_state.h"
#include "ui/platform/twips.h"

namespace ui {

void NameItemUnderPointer(QListWidget& list, int button, float x, float y) {
    if (button != 0) return;  // a held button keeps the tooltip as it is
    // Twips back to whole pixels, rounded half to even: 150 twips at 15 twips per pixel is 10 px.
    const auto px = static_cast<std::int32_t>(RoundHalfEven(x / TwipsPerPixelX(list)));
    const auto py = static_cast<std::int32_t>(RoundHalfEven(y / TwipsPerPixelY(list)));
    // y goes in the high 16 bits and x in the low: py 2 and px 10 pack to 131082.
    const auto packed =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(py) * 65536u + static_cast<std::uint32_t>(px));
    const std::int32_t r = ListItemFromPoint(list, packed);
    // Any row index outside the list's rows empties the tooltip.
    if (r >= 0 && r <= static_cast<std::int16_t>(list.count()) - 1)
        list.setToolTip(list.item(r)->text());
    else
        list.setToolTip(QString());
}

void AttachListTooltip(QListWidget& list, ListMouseMove onMove) {
    QWidget& items = *list.viewport();
    // Without tracking, moves with no button down would not arrive.
    items.setMouseTracking(true);
    // The hook sits on the viewport, so positions are relative to the item area. It keeps a
    // reference to the list, which must outlive it.
    new EventHook(items, [&list, onMove = std::move(onMove)](QEvent* e) {
        if (e->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(e);
            const QPointF pos = move->position();
            onMove(list, ButtonMask(move->buttons()), ShiftMask(move->modifiers()),
                   static_cast<float>(pos.x() * TwipsPerPixelX(list)),
                   static_cast<float>(pos.y() * TwipsPerPixelY(list)));
        } else if (e->type() == QEvent::ToolTip) {
            // The list's own tooltip text, not a tooltip of the item.
            const auto* help = static_cast<QHelpEvent*>(e);
            if (list.toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), list.toolTip(), &list);
            // Taking the event keeps the viewport's default tooltip handling from running.
            return true;
        }
        return false;
    });
}

}  // namespace ui
