// Starts the program: the main window, centred, at the size it last had.
#include <QApplication>

#include "ui/about_window/about_window.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/qt_translations.h"

int main(int argc, char** argv) {
    // The program reads no command line: Qt is given the program's name only,
    // so that options such as -qwindowgeometry or -stylesheet change nothing.
    char name[] = "tarvelina";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : name, nullptr};
    QApplication app(qtArgc, qtArgv);
    // Qt's own texts in the system's language where Qt's translations are
    // installed; in English otherwise.
    ui::InstallQtTranslations(app);
    Форма1 window;
    window.SetShowAboutWindow(&Форма2::ShowAboutWindow);  // the "?" button
    window.show();
    return app.exec();
}
