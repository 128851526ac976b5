/*
 * Turns two stacked images into a press-and-release button. A filter on the normal image swaps the
 * two images on a press. Until the next release, the same filter also watches the whole
 * application, and that release runs the callback once. MakeExitImage builds the pair in stacking
 * order and makes the filter a child of the window.
 */
#include "ui/widgets/exit_image.h"

#include <QCoreApplication>
#include <QEvent>

#include "ui/platform/control_twips.h"
#include "ui/widgets/exit_door_pictures.h"
#include "ui/widgets/image_control.h"

namespace ui {

ExitImage::ExitImage(ImageControl& изображение2, ImageControl& изображение1, std::function<void()> onRelease,
                     QObject* parent)
    : QObject(parent), изображение2_(изображение2), изображение1_(изображение1), onRelease_(std::move(onRelease)) {
    изображение2_.installEventFilter(this);
}

void ExitImage::PressExitImage() {
    изображение2_.hide();
    изображение1_.show();
}

bool ExitImage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The waitingForRelease_ check stops a second press, or a double-click, that comes before the
    // release from swapping the images again.
    if (watched == &изображение2_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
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
        // The application-wide filter comes off at once, so later releases reach their widgets as
        // usual.
        QCoreApplication::instance()->removeEventFilter(this);
        if (onRelease_) onRelease_();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

ExitImagePair MakeExitImage(QWidget& window, float left, float top, std::function<void()> onRelease) {
    ExitImagePair doors{};
    doors.Изображение1 = new ImageControl(&window, QPixmap::fromImage(PressedExitDoorPicture()));
    PlaceControl(*doors.Изображение1, left, top, 480, 480);
    doors.Изображение1->hide();
    // Made second, so it stacks above Изображение1 at the same spot and takes the presses.
    doors.Изображение2 = new ImageControl(&window, QPixmap::fromImage(ExitDoorPicture()));
    PlaceControl(*doors.Изображение2, left, top, 480, 480);
    for (ImageControl* door : {doors.Изображение1, doors.Изображение2}) door->setAttribute(Qt::WA_NoMousePropagation);
    new ExitImage(*doors.Изображение2, *doors.Изображение1, std::move(onRelease), &window);
    return doors;
}

}  // namespace ui
