/*
 * Filters typed characters by their single-byte code: KeyFilter turns the code into a character
 * and keeps it only if listed or Backspace, and WireRefuseTyping hooks a box's key and
 * input-method events so refused characters are swallowed.
 */
#include "ui/widgets/key_filter.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "ui/platform/code_page.h"
#include "ui/platform/event_hook.h"

namespace ui {

std::uint16_t KeyFilter(std::uint16_t keyAscii, std::u16string_view allowed) {
    // Codes above 255 map to U+FFFD and pass only if `allowed` holds that character.
    const char16_t typed = keyAscii <= 0xFF ? CharFromCodePage(static_cast<std::uint8_t>(keyAscii)) : u'\uFFFD';
    std::u16string search(allowed);
    // Backspace is always appended, so even an empty list passes code 8.
    search.push_back(u'\b');
    return search.find(typed) != std::u16string::npos ? keyAscii : 0;
}

std::uint16_t RefuseTyping(std::uint16_t keyAscii) { return KeyFilter(keyAscii, u""); }

void WireRefuseTyping(QWidget& box) {
    new EventHook(box, [](QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            if (auto code = TypedCharCode(*static_cast<QKeyEvent*>(event))) {
                std::uint16_t keyAscii = *code;
                keyAscii = RefuseTyping(keyAscii);
                if (keyAscii == 0) return true;  // the box never sees it
            }
        } else if (event->type() == QEvent::InputMethod) {
            // Text composed by an input method is typed text as well.
            if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty()) return true;
        }
        // Any other event, including keys that type no character, reaches the box unchanged.
        return false;
    });
}

}  // namespace ui
