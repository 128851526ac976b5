// The main window as the program shows it, at its default size (no Form.dat),
// with the keystroke probe (keystroke_probe.h) in its search box:
//   build/bench/ui/main_window_probe --state=end --text=АЛ --keystrokes=60
#include <QApplication>
#include <QTemporaryDir>

#include "keystroke_probe.h"
#include "ui/main_window/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QTemporaryDir folder;  // an empty one: the window takes its default size
    Форма1 window(folder.filePath("Form.dat").toStdString());
    window.show();
    StartKeystrokeProbe(*window.controls().Текст1, *window.controls().Список1, ParseProbeOptions(app.arguments()));
    return app.exec();
}
