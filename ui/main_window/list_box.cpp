#include "ui/main_window/list_box.h"

#include <QListWidget>

namespace ui {

namespace {

// A single-selection list box in which, once an item is selected, one stays
// selected: Ctrl with a click or Space on the selected item leaves it selected
// instead of taking the selection away.
class SingleSelectionList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override {
        const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
        if (flags & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
        return flags;
    }
};

}  // namespace

QListWidget* MakeListBox(QWidget* parent) {
    auto* list = new SingleSelectionList(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    list->setUniformItemSizes(true);  // one line per item: no measuring of each
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

}  // namespace ui
