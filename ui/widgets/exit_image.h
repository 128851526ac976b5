#pragma once
// The exit picture-button: two images at one spot, Изображение2 (normal look,
// shown) and Изображение1 (pressed look, hidden). Pressing any mouse button on
// Изображение2 swaps them (PressExitImage); releasing that button, wherever the
// pointer is by then, runs the callback: the main window ends the program,
// the about window closes itself.
//
//   exit_ = new ExitImage(*изображение2, *изображение1, [this] { ExitProgram(); }, this);
//
// Only Изображение2 takes mouse presses; Изображение1 has no handler.
#include <QObject>
#include <functional>

class ImageControl;

class ExitImage : public QObject {
public:
    ExitImage(ImageControl& изображение2, ImageControl& изображение1, std::function<void()> onRelease,
              QObject* parent);

    // Hides Изображение2, shows Изображение1.
    void PressExitImage();
    bool Pressed() const { return pressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ImageControl& изображение2_;
    ImageControl& изображение1_;
    std::function<void()> onRelease_;
    bool pressed_ = false;
    bool waitingForRelease_ = false;
};
