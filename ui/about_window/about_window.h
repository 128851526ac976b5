#pragma once
// The about window Форма2: a borderless window with the program's title and
// version date, the licence agreement, the author's contact lines and an
// advertisement of the author's other reference. It is dragged with the left
// mouse button by its background, labels and frame, and closed by its exit
// picture.
//
// One object lives for the whole run (created by the first ShowAboutWindow,
// never discarded). It keeps the drag state; the window and its controls are
// built afresh each time the window is opened after it was closed.
//
//   ShowAboutWindow();                          // the "?" button's click handler
//   Форма2* about = Форма2::Existing();         // nullptr until the first opening
//   AboutWindow* open = about->Window();        // nullptr while closed
#include <QPointer>
#include <QWidget>
#include <cstdint>

class ImageControl;
class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;
class Форма2;

// The window with its eleven controls, as designed. It goes (deletes itself)
// when it is closed.
class AboutWindow : public QWidget {
public:
    explicit AboutWindow(Форма2& owner);

    QTextEdit* Текст3;        // the advertisement
    QTextEdit* Текст1;        // the licence agreement; refuses typing
    QFrame* Рамка1;           // holds Текст2 and Метка3
    QLineEdit* Текст2;        // the e-mail address
    QLabel* Метка3;           // the author line
    QLabel* Метка2;           // the advertisement's heading
    ImageControl* Изображение2;  // the exit door
    ImageControl* Изображение1;  // the pressed exit door, hidden
    QLabel* Метка5;           // the version date
    QLabel* Метка1;           // the title with the version
    ImageControl* Picture1;   // the background strip, hidden

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ForwardMove(const QMouseEvent& move);

    Форма2& owner_;
};

class Форма2 {
public:
    // The one object of the run, or nullptr before the first ShowAboutWindow.
    static Форма2* Existing();

    // Shows the window, modeless and with no owner; builds it first when it
    // is closed. An open window is shown again and stays the only one.
    void Show();

    // The exit picture's release: the window and its controls go, with
    // whatever the user changed in them; this object stays.
    void CloseAboutWindow();

    // The mouse-move handler of the window, Метка1, Метка2, Метка3, Метка5,
    // Рамка1 and Picture1. Button: the buttons down (1 left, 2 right, 4 middle,
    // added); X and Y: the pointer in twips relative to the source.
    void DragAboutWindow(std::int16_t button, std::int16_t shift, float x, float y);

    // One drag step. Nothing moves while the window is minimised or
    // maximised; otherwise the left button alone drags and anything else
    // ends a drag.
    void fMove(std::int16_t button, float x, float y);

    AboutWindow* Window() const { return window_; }

    // Drag state, kept across openings. Dragging is -1 (true) or 0 (false).
    std::int16_t Dragging = 0;
    std::int16_t DragStartX = 0;
    std::int16_t DragStartY = 0;

private:
    friend class AboutWindow;
    friend void ShowAboutWindow();
    Форма2() = default;
    void Closed(AboutWindow* window);

    QPointer<AboutWindow> window_;
};

// The click handler of the main window's "?" button: creates the about
// window's object on first use and shows the window.
void ShowAboutWindow();
