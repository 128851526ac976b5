#pragma once
// Typed characters as codes of the Windows-1251 8-bit code page, the way a
// Windows key-press event delivers them (KeyAscii).
//
//   if (auto code = ui::TypedCharCode(*keyEvent)) { ... *code is 0..255 ... }
//   char16_t c = ui::CharFromCodePage(0xC0);          // u'А'
//
// TypedCharCode gives nothing for a key that types no character (Delete,
// arrows, Home, End, Page Up/Down, Insert, F-keys, modifiers alone), and
// Backspace 8, Ctrl+Backspace 127, Enter 13, Ctrl+Enter 10, Escape 27,
// Ctrl+A..Ctrl+Z 1..26 (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26); any other
// key that carries a printable text gives the code of its first character,
// or 63 ('?') when the code page has no such character.
// The conversions use a fixed table, so they need no converter of the system.
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace ui {

std::optional<std::uint8_t> CharToCodePage(char16_t c);  // nothing if not in Windows-1251
char16_t CharFromCodePage(std::uint8_t code);            // U+FFFD for the one unassigned code 0x98

std::optional<std::uint8_t> TypedCharCode(const QKeyEvent& event);

}  // namespace ui
