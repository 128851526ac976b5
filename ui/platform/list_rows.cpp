/*
 * Keeps a list's row height in its remembered record and trims a height set in twips to whole rows
 * plus the frame. The row height comes from that record, else from the first row's size hint, else
 * from the font.
 */
#include "ui/platform/list_rows.h"

#include <QListWidget>
#include <algorithm>

#include "ui/platform/control_twips.h"
#include "ui/platform/remembered_twips.h"

namespace ui {
namespace {

int RowHeightOf(const QListWidget& list) {
    if (const RememberedTwips* record = Recall(list); record && record->rowHeight.value_or(0) > 0)
        return *record->rowHeight;
    if (list.count() > 0 && list.sizeHintForRow(0) > 0) return list.sizeHintForRow(0);
    return std::max(1, list.fontMetrics().height());
}

}  // namespace

void SetListRowHeight(QListWidget& list, int pixels) { Remember(list).rowHeight = pixels; }

bool SetListHeightTwips(QListWidget& list, float twips) {
    if (!SetControlTwips(list, Edge::Height, twips)) return false;
    const int frame = 2 * list.frameWidth();
    const int row = RowHeightOf(list);
    // With no frame, 264 px of 13 px rows gives 264 / 13 = 20 rows, so 260 px; below one row it
    // still keeps one.
    const int rows = std::max(1, (list.height() - frame) / row);
    list.resize(list.width(), rows * row + frame);
    return true;
}

}  // namespace ui
