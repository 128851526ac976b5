#pragma once
// Форма1, the main window: the group list, the material list, the search box,
// the density field with its unit caption, the group caption, the exit
// picture and the "?" button.
//
//   Форма1 window;            // creates the controls and runs LoadMainWindow
//   window.show();            // centred, laid out, Текст1 has the focus
//
// The window's state lies in its controls. The handlers are public so that
// tests can drive them as the events do. ShowAboutWindow is what the "?"
// button runs (nothing until it is set); exitAction is how ExitProgram ends
// the program (at once, by default).
#include <QWidget>
#include <filesystem>
#include <functional>

#include "ui/main_window/window_size_file.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ImageControl;
class ExitImage;

class Форма1 : public QWidget {
public:
    explicit Форма1(std::filesystem::path formDatPath = ui::DefaultFormDatPath(), QWidget* parent = nullptr);

    // The controls, in the order in which the window holds them.
    QListWidget* Комбо1;
    QPushButton* Комманда1;
    QLineEdit* Текст5;
    QLineEdit* Текст3;
    QLineEdit* Текст2;
    QListWidget* Список1;
    QLineEdit* Текст1;
    ImageControl* Изображение3;
    ImageControl* Изображение1;
    ImageControl* Изображение2;
    ImageControl* Picture1;
    QLabel* Текст4;
    QLabel* Метка3;
    QLabel* Метка2;
    QLabel* Метка1;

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

    std::function<void()> ShowAboutWindow;
    std::function<void()> exitAction;

    const std::filesystem::path& FormDatPath() const { return formDatPath_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void WireEvents();
    void WireListTooltip(QListWidget& list);

    std::filesystem::path formDatPath_;
    bool shownBefore_ = false;
};
