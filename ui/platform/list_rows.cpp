#include "ui/platform/list_rows.h"

#include <QListWidget>
#include <QVariant>
#include <algorithm>

#include "ui/platform/control_twips.h"

namespace ui {
namespace {

constexpr const char* RowHeight = "_listRowHeight";

int RowHeightOf(const QListWidget& list) {
    const QVariant set = list.property(RowHeight);
    if (set.isValid() && set.toInt() > 0) return set.toInt();
    if (list.count() > 0 && list.sizeHintForRow(0) > 0) return list.sizeHintForRow(0);
    return std::max(1, list.fontMetrics().height());
}

}  // namespace

void SetListRowHeight(QListWidget& list, int pixels) { list.setProperty(RowHeight, QVariant(pixels)); }

bool SetListHeightTwips(QListWidget& list, float twips) {
    if (!SetControlTwips(list, Edge::Height, twips)) return false;
    const int frame = 2 * list.frameWidth();
    const int row = RowHeightOf(list);
    const int rows = std::max(1, (list.height() - frame) / row);
    list.resize(list.width(), rows * row + frame);
    return true;
}

}  // namespace ui
