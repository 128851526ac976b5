#pragma once
// The about window's own window: borderless, deleted when it closes. It
// paints the tiled background of its Picture1 on every repaint, hands every
// mouse move over its own surface to the drag handler, and says when it is
// closing, so that Форма2 lets go of it and its controls.
//
//   auto* w = new ui::AboutWindowWidget;
//   w->SetPicture1(*strip);                              // the tiles' source
//   w->SetMouseMoveHandler([](const QMouseEvent& move) { ... });
//   w->SetClosingHandler([] { ... });
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace ui {

class ImageControl;

class AboutWindowWidget : public QWidget {
public:
    AboutWindowWidget();

    void SetPicture1(const ImageControl& picture1) { picture1_ = &picture1; }
    void SetMouseMoveHandler(std::function<void(const QMouseEvent&)> onMove) { onMove_ = std::move(onMove); }
    void SetClosingHandler(std::function<void()> onClosing) { onClosing_ = std::move(onClosing); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const ImageControl* picture1_ = nullptr;
    std::function<void(const QMouseEvent&)> onMove_;
    std::function<void()> onClosing_;
};

}  // namespace ui
