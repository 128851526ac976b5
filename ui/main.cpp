// Starts the program: the main window, centred, at the size it last had.
#include <QApplication>

#include "ui/about_window.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Форма1 window;
    window.ShowAboutWindow = ShowAboutWindow;  // the "?" button
    window.show();
    return app.exec();
}
