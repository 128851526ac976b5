#pragma once
// Runs a function on every event of one object, before the object sees it;
// the function gives true to stop the event there. The hook is a child of the
// object and goes with it.
//
//   new ui::EventHook(*lineEdit, [this](QEvent* e) {
//       if (e->type() == QEvent::KeyRelease) RunSearch();
//       return false;
//   });
#include <QObject>
#include <functional>

namespace ui {

class EventHook : public QObject {
public:
    EventHook(QObject& watched, std::function<bool(QEvent*)> onEvent)
        : QObject(&watched), onEvent_(std::move(onEvent)) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return onEvent_(event); }

private:
    std::function<bool(QEvent*)> onEvent_;
};

}  // namespace ui
