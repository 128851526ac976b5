#pragma once
// The list box of the main window's two lists (the group list and the material
// list): single selection, not sorted, one line per item shown whole, no
// horizontal scroll bar. Whatever else shows such a list (the benchmarks'
// bare list, the memory baseline) makes it here too, so it cannot drift.
//
//   QListWidget* list = ui::MakeListBox(window);
//   list->addItems(names);
class QListWidget;
class QWidget;

namespace ui {

QListWidget* MakeListBox(QWidget* parent);

}  // namespace ui
