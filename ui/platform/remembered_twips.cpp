#include "ui/platform/remembered_twips.h"

#include <QWidget>

namespace ui {
namespace {

// The record as a child of its widget, found among the children by its type.
class Record : public QObject {
public:
    explicit Record(QWidget& widget) : QObject(&widget) {}

    RememberedTwips twips;
};

Record* Find(const QWidget& widget) {
    for (QObject* child : widget.children()) {
        if (auto* record = dynamic_cast<Record*>(child)) return record;
    }
    return nullptr;
}

}  // namespace

RememberedTwips& Remember(QWidget& widget) {
    Record* record = Find(widget);
    if (record == nullptr) record = new Record(widget);
    return record->twips;
}

const RememberedTwips* Recall(const QWidget& widget) {
    const Record* record = Find(widget);
    return record != nullptr ? &record->twips : nullptr;
}

}  // namespace ui
