#pragma once
// A text that the program writes into one of the main window's boxes.
#include <QLineEdit>
#include <QString>

namespace ui {

// Writes a text into a box and leaves it nothing to undo or redo: setText
// begins a box's history anew, where clear() is an edit that Ctrl+Z takes
// back. A box that setText would leave as it is (the text, nothing to undo
// or redo, the caret after the text, nothing selected) is left alone: a box
// lays its text out again on every write, even of the text it has, hidden or
// not.
inline void WriteWithNoHistory(QLineEdit& box, const QString& text) {
    if (box.text() != text || box.isUndoAvailable() || box.isRedoAvailable() || box.cursorPosition() != text.size() ||
        box.hasSelectedText())
        box.setText(text);
}

}  // namespace ui
