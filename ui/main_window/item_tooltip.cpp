// ShowItemTooltip: a list's tooltip names the item under the pointer.
#include <QHelpEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolTip>
#include <cstdint>

#include "ui/widgets/event_hook.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/list_item_at.h"
#include "ui/platform/mouse_state.h"
#include "ui/platform/twips.h"

// Converts the pointer from twips back to pixels, asks ListItemFromPoint for the row there, and
// sets the list's tooltip to that row's text, or to an empty text when no row is found.
void Форма1::ShowItemTooltip(QListWidget& list, int button, int /*shift*/, float x, float y) {
    if (button != 0) return;  // a held button keeps the tooltip as it is
    const auto px = static_cast<std::int32_t>(ui::RoundHalfEven(x / ui::TwipsPerPixelX(*this)));
    const auto py = static_cast<std::int32_t>(ui::RoundHalfEven(y / ui::TwipsPerPixelY(*this)));
    // Y goes in the high 16 bits and x in the low 16: px 10, py 3 gives 3 * 65536 + 10 = 196618.
    const auto packed = static_cast<std::int32_t>(static_cast<std::uint32_t>(py) * 65536u + static_cast<std::uint32_t>(px));
    const std::int32_t r = ui::ListItemFromPoint(list, packed);
    if (r >= 0 && r <= static_cast<std::int16_t>(list.count()) - 1)
        list.setToolTip(list.item(r)->text());
    else
        list.setToolTip(QString());
}

void Форма1::WireListTooltip(QListWidget& list) {
    QWidget& items = *list.viewport();
    // Without tracking, the viewport would get moves only while a button is down.
    items.setMouseTracking(true);
    new EventHook(items, [this, &list](QEvent* e) {
        if (e->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(e);
            const QPointF pos = move->position();
            ShowItemTooltip(list, ui::ButtonMask(move->buttons()), ui::ShiftMask(move->modifiers()), static_cast<float>(pos.x() * ui::TwipsPerPixelX(*this)),
                            static_cast<float>(pos.y() * ui::TwipsPerPixelY(*this)));
        } else if (e->type() == QEvent::ToolTip) {
            // The list's own tooltip text, not a tooltip of the item.
            const auto* help = static_cast<QHelpEvent*>(e);
            // An empty tooltip hides any tooltip that is showing instead of opening a blank one.
            if (list.toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), list.toolTip(), &list);
            // True marks the tooltip event as handled here.
            return true;
        }
        return false;
    });
}
