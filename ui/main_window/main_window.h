#pragma once
// Форма1, the main window: the group list, the material list, the search box,
// the density field with its unit caption, the group caption, the exit
// picture and the "?" button.
//
//   Форма1 window;                                         // creates the controls and runs LoadMainWindow
//   window.SetShowAboutWindow(&Форма2::ShowAboutWindow);   // what the "?" button opens
//   window.show();                                         // centred, laid out, Текст1 has the focus
//
// The window's state lies in its controls, which are its own; controls()
// gives them to tests and benchmarks, which drive them as the user does. The
// handlers are public so that tests can also run them as the events do.
//
// main_window.cpp builds the controls, wires their events to the handlers
// and takes Qt's events of the window itself (show, close, resize, state
// change, paint), each handed to its handler or, for the first show, to the
// placement on the screen; start_up_and_shutdown.cpp holds the load, unload
// and exit handlers, catalogue_handlers.cpp the handlers that list and show
// the catalogue, box_text.h how both write a text into a box,
// layout_main_window.cpp the resize handler.
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "catalogue/name_list.h"
#include "ui/main_window/window_size_file.h"

namespace ui {
class ImageControl;
}  // namespace ui
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The main window's controls, in the order in which the window holds them.
struct MainWindowControls {
    QListWidget* Комбо1 = nullptr;             // the group list
    QPushButton* Комманда1 = nullptr;          // "?": opens the about window
    QLineEdit* Текст5 = nullptr;               // hidden: the chosen group's number
    QLineEdit* Текст3 = nullptr;               // the density field
    QLineEdit* Текст2 = nullptr;               // hidden: the chosen material's group number
    QListWidget* Список1 = nullptr;            // the material list
    QLineEdit* Текст1 = nullptr;               // the search box
    ui::ImageControl* Изображение3 = nullptr;  // the unit caption
    ui::ImageControl* Изображение1 = nullptr;  // the pressed exit door, hidden
    ui::ImageControl* Изображение2 = nullptr;  // the exit door
    ui::ImageControl* Picture1 = nullptr;      // the background tile
    QLabel* Текст4 = nullptr;                  // the group caption
    QLabel* Метка3 = nullptr;                  // "Выберите группу или ..."
    QLabel* Метка2 = nullptr;  // "... введите начальные буквы (цифры) материала"
    QLabel* Метка1 = nullptr;  // the density field's title
};

// The controls are a private base, so that the handlers name them as the
// window's own and nothing outside can replace them.
class Форма1 : public QWidget, private MainWindowControls {
public:
    using Controls = MainWindowControls;

    explicit Форма1(std::filesystem::path formDatPath = ui::DefaultFormDatPath(), QWidget* parent = nullptr);

    const Controls& controls() const { return *this; }

    // What the "?" button runs; nothing until it is set.
    void SetShowAboutWindow(std::function<void()> show);
    // What ExitProgram runs; by default it ends the program at once.
    void SetExitAction(std::function<void()> exit);

    // Start-up and the catalogue handlers.
    void LoadMainWindow();
    void ChooseGroup();
    void ShowChosenMaterial();
    void RunSearch();

    // Resize, unload, exit picture, list tooltips.
    void LayoutMainWindow();
    void SaveWindowSize();
    void ExitProgram();
    void ShowItemTooltip(QListWidget& list, int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void WireEvents();
    static void EndProgramAtOnce();

    std::filesystem::path formDatPath_;
    std::function<void()> showAboutWindow_;
    std::function<void()> exitAction_ = EndProgramAtOnce;
    bool shownBefore_ = false;
    // What a listing found and the texts handed to the material list, kept
    // from one listing to the next: each keystroke lists up to every
    // material, and allocating and freeing lists of that size every time
    // makes the list's own items dearer to allocate.
    catalogue::NameList foundNames_;
    QStringList listedNames_;
};
