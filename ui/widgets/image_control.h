#pragma once
// An image control: shows its picture unscaled, one picture pixel to one
// screen pixel, from its top-left corner, clipped to its own size. It takes no
// focus. Its size is set separately, in twips (ui/platform/control_twips.h).
//
//   auto* door = new ui::ImageControl(window, QPixmap::fromImage(ui::ExitDoorPicture()));
//   ui::PlaceControl(*door, 9240, 4440, 480, 480);
#include <QPixmap>
#include <QWidget>

namespace ui {

class ImageControl : public QWidget {
public:
    explicit ImageControl(QWidget* parent, QPixmap picture = {});

    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace ui
