#pragma once
// The exit picture-button: two images at one spot, Изображение2 (normal look,
// shown) and Изображение1 (pressed look, hidden). Pressing any mouse button on
// Изображение2 swaps them (PressExitImage); releasing that button, wherever the
// pointer is by then, runs the callback: the main window ends the program,
// the about window closes itself.
//
//   const ui::ExitImagePair doors = ui::MakeExitImage(*this, 9240, 4440, [this] { ExitProgram(); });
//
// Only Изображение2 takes mouse presses; Изображение1 has no handler.
#include <QObject>
#include <functional>

class QWidget;

namespace ui {

class ImageControl;

class ExitImage : public QObject {
public:
    ExitImage(ImageControl& изображение2, ImageControl& изображение1, std::function<void()> onRelease, QObject* parent);

    // Hides Изображение2, shows Изображение1.
    void PressExitImage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ImageControl& изображение2_;
    ImageControl& изображение1_;
    std::function<void()> onRelease_;
    bool waitingForRelease_ = false;
};

struct ExitImagePair {
    ImageControl* Изображение2;  // the exit door, shown
    ImageControl* Изображение1;  // the pressed exit door, hidden
};

// Builds a window's exit picture-button: Изображение1 and then Изображение2,
// both 480 x 480 twips with their top-left corner at left, top (twips), and
// the ExitImage that runs onRelease, a child of the window. Neither image
// hands a mouse event on to the window beneath it, so a press or a move there
// never reaches the window's own handlers.
ExitImagePair MakeExitImage(QWidget& window, float left, float top, std::function<void()> onRelease);

}  // namespace ui
