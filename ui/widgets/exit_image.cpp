#include "ui/widgets/exit_image.h"

#include <QCoreApplication>
#include <QEvent>

#include "ui/widgets/image_control.h"

ExitImage::ExitImage(ImageControl& изображение2, ImageControl& изображение1,
                     std::function<void()> onRelease, QObject* parent)
    : QObject(parent), изображение2_(изображение2), изображение1_(изображение1),
      onRelease_(std::move(onRelease)) {
    изображение2_.installEventFilter(this);
}

void ExitImage::PressExitImage() {
    изображение2_.hide();
    изображение1_.show();
    pressed_ = true;
}

bool ExitImage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &изображение2_ &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        !waitingForRelease_) {
        PressExitImage();
        // Hiding the pressed image may send its release elsewhere, so the
        // release is taken wherever it arrives.
        waitingForRelease_ = true;
        QCoreApplication::instance()->installEventFilter(this);
        return true;
    }
    if (waitingForRelease_ && type == QEvent::MouseButtonRelease) {
        waitingForRelease_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
        if (onRelease_) onRelease_();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
