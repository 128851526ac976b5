#pragma once
// The key filter: which typed characters a box takes.
//
//   KeyFilter(code, u"0123456789")  -> code for a digit or Backspace (8), else 0
//   RefuseTyping(code)              -> 8 for Backspace, 0 for every other code
//   ui::WireRefuseTyping(*box);     // box: QLineEdit, QTextEdit, QPlainTextEdit
//
// WireRefuseTyping runs RefuseTyping on every character typed into the box
// and drops the character when it gives 0. Keys that type no character
// (Delete, arrows, Home, End, Shift+Insert, ...) and the context menu are not
// filtered, so the box can still be edited that way; Ctrl+C/V/X/Z type the
// codes 3/22/24/26 and are refused like any other character.
#include <cstdint>
#include <string_view>

class QWidget;

namespace ui {

// KeyAscii (0..255, Windows-1251) -> KeyAscii when the character is in
// `allowed` or is Backspace, otherwise 0.
std::uint16_t KeyFilter(std::uint16_t keyAscii, std::u16string_view allowed);

// The key-press handler of a box that takes no typed character but Backspace.
std::uint16_t RefuseTyping(std::uint16_t keyAscii);

// Installs RefuseTyping as the key-press handler of `box`. The filter object
// is a child of the box and goes with it.
void WireRefuseTyping(QWidget& box);

}  // namespace ui
