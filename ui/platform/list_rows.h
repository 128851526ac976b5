#pragma once
// List boxes that show whole rows, as the Windows list box does: setting the
// height gives the largest whole number of rows that fits (one at least) plus
// the list's frame, and reading it back gives that adjusted height.
//
//   ui::SetListRowHeight(*list, list->sizeHintForRow(0));  // once, at design
//   ui::SetListHeightTwips(*list, 3960.0f);                // 264 px -> 20 rows of 13 px
//
// Without a row height set, the height of the list's first row is used (the
// font's line height while the list is empty).
class QListWidget;

namespace ui {

void SetListRowHeight(QListWidget& list, int pixels);
bool SetListHeightTwips(QListWidget& list, float twips);

}  // namespace ui
