#pragma once
// Форма2, the about window: a borderless window with the program's title and
// version date, the licence agreement, the author's contact lines and an
// advertisement of the author's other reference. It is dragged with the left
// mouse button by its background, labels and frame, and closed by its exit
// picture.
//
// Its object is one for the whole run: made by the first ShowAboutWindow and
// kept to the end of the program, with the drag state. The window and its
// controls are built afresh each time the window is opened after it was
// closed, and go (the window deletes itself) when it is closed. The window
// is an AboutWindowWidget, which paints itself and hands its own mouse moves
// and its closing to this object; the moves over the labels and the frame
// come through event hooks on them.
//
//   Форма2::ShowAboutWindow();                  // the "?" button's click handler
//   Форма2* about = Форма2::Existing();         // nullptr until the first opening
//   QWidget* open = about->Window();            // nullptr while closed
//   QTextEdit* licence = about->controls().Текст1;
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "ui/about_window/about_window_widget.h"

namespace ui {
class ImageControl;
}  // namespace ui
class QFrame;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QTextEdit;

// The about window's controls, in the order in which the window holds them;
// none while the window is closed.
struct AboutWindowControls {
    QTextEdit* Текст3 = nullptr;               // the advertisement
    QTextEdit* Текст1 = nullptr;               // the licence agreement; refuses typing
    QFrame* Рамка1 = nullptr;                  // holds Текст2 and Метка3
    QLineEdit* Текст2 = nullptr;               // the e-mail address
    QLabel* Метка3 = nullptr;                  // the author line
    QLabel* Метка2 = nullptr;                  // the advertisement's heading
    ui::ImageControl* Изображение2 = nullptr;  // the exit door
    ui::ImageControl* Изображение1 = nullptr;  // the pressed exit door, hidden
    QLabel* Метка5 = nullptr;                  // the version date
    QLabel* Метка1 = nullptr;                  // the title with the version
    ui::ImageControl* Picture1 = nullptr;      // the background strip, hidden
};

// The controls are a private base, as in the main window.
class Форма2 : private AboutWindowControls {
public:
    using Controls = AboutWindowControls;

    // Kept across openings. Dragging is -1 (true) or 0 (false); the start
    // point is in twips, relative to the element that took the move.
    struct DragState {
        std::int16_t Dragging = 0;
        std::int16_t DragStartX = 0;
        std::int16_t DragStartY = 0;
    };

    Форма2(const Форма2&) = delete;
    Форма2& operator=(const Форма2&) = delete;

    // The click handler of the main window's "?" button: makes the object on
    // first use and shows the window, modeless and with no owner, building it
    // first when it is closed. An open window is shown again and stays the
    // only one.
    static void ShowAboutWindow();

    // The one object of the run, or nullptr before the first ShowAboutWindow.
    static Форма2* Existing();

    // The exit picture's release: the window and its controls go, with
    // whatever the user changed in them; the object stays.
    void CloseAboutWindow();

    // The mouse-move handler of the window, Метка1, Метка2, Метка3, Метка5,
    // Рамка1 and Picture1. Button: the buttons down (1 left, 2 right, 4 middle,
    // added); X and Y: the pointer in twips relative to the source.
    void DragAboutWindow(std::int16_t button, std::int16_t shift, float x, float y);

    // One drag step. Nothing moves while the window is minimised or
    // maximised; otherwise the left button alone drags and anything else
    // ends a drag. On Wayland the program does not move the window: the step
    // that begins a drag hands it to the compositor's interactive move.
    void fMove(std::int16_t button, float x, float y);

    QWidget* Window() const { return window_; }
    const Controls& controls() const { return *this; }
    const DragState& dragState() const { return drag_; }

private:
    Форма2() = default;
    static std::unique_ptr<Форма2>& Object();

    void Show();
    void BuildWindow();
    void WireEvents(ui::AboutWindowWidget& window);
    void ForwardMove(const QWidget& window, const QMouseEvent& move);
    void Closed(const QWidget& window);

    QPointer<ui::AboutWindowWidget> window_;
    DragState drag_;
};
