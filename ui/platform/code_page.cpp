/*
 * Converts between UTF-16 characters and single-byte codes: the lower half maps to itself, the
 * upper half through a fixed table of 128 entries. TypedCharCode turns a Qt key event into the
 * byte a key press delivers: keys with fixed codes first, then keys that type nothing, and last
 * the first character of the event's text, looked up through CharToCodePage.
 */
#include "ui/platform/code_page.h"

#include <QKeyEvent>

#include <array>
#include <cstddef>

namespace ui {
namespace {

// Marks the one table slot with no character, so that CharToCodePage never returns that slot's
// code for a U+FFFD in the text.
constexpr char16_t Unassigned = u'\uFFFD';

// The characters of codes 0x80..0xFF, in code order; 0x00..0x7F are ASCII.
// clang-format off
constexpr std::array<char16_t, 128> UpperHalf{
    /* 80 */ 0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    /* 88 */ 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    /* 90 */ 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    /* 98 */ Unassigned, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    /* A0 */ 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    /* A8 */ 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    /* B0 */ 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    /* B8 */ 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    /* C0 */ 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    /* C8 */ 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    /* D0 */ 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    /* D8 */ 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    /* E0 */ 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    /* E8 */ 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    /* F0 */ 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    /* F8 */ 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

}  // namespace

std::optional<std::uint8_t> CharToCodePage(char16_t c) {
    if (c < 0x80) return static_cast<std::uint8_t>(c);
    if (c == Unassigned) return std::nullopt;
    // A linear search over the 128 entries; the entry at index i gives the code 0x80 + i, so index
    // 0x40 gives 0xC0.
    for (std::size_t i = 0; i < UpperHalf.size(); ++i)
        if (UpperHalf[i] == c) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

char16_t CharFromCodePage(std::uint8_t code) {
    // Any code of 0x80 or more indexes 0 to 127, always inside the table.
    return code < 0x80 ? static_cast<char16_t>(code) : UpperHalf[code - 0x80u];
}

std::optional<std::uint8_t> TypedCharCode(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;

    // These come before the Ctrl tests, so Ctrl+Backspace and Ctrl+Enter give 127 and 10 instead
    // of nothing.
    if (key == Qt::Key_Backspace) return static_cast<std::uint8_t>(ctrl ? 127 : 8);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return static_cast<std::uint8_t>(ctrl ? 10 : 13);
    if (key == Qt::Key_Escape) return static_cast<std::uint8_t>(27);
    // Qt's letter keys are consecutive, so Ctrl+C gives Key_C - Key_A + 1 = 3. Ctrl together with
    // Alt falls through to the event's text.
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint8_t>(key - Qt::Key_A + 1);

    // These give nothing whatever text the event carries.
    switch (key) {
        case Qt::Key_Delete:
        case Qt::Key_Insert:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Menu:
        case Qt::Key_Pause:
        case Qt::Key_Print:
            return std::nullopt;
        default:
            break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return std::nullopt;
    // Ctrl with any key other than a letter, Backspace or Enter types nothing.
    if (ctrl && !alt) return std::nullopt;  // Ctrl with a digit or sign types nothing

    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    // Only the first UTF-16 unit counts; a character outside the Basic Multilingual Plane gives a
    // surrogate, which the table lacks, and so comes out as '?'.
    const char16_t c = text.at(0).unicode();
    // Control characters and DEL that reached this far type nothing.
    if (c < 0x20 || c == 0x7F) return std::nullopt;
    if (auto code = CharToCodePage(c)) return code;
    return static_cast<std::uint8_t>('?');
}

}  // namespace ui
