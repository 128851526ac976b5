// The main window on a real X server, telling a test what it shows, so that
// the test can drive it with real input (xdotool) and see the result:
//
//   QT_QPA_PLATFORM=xcb main_window_state
//
// Once the window is active, prints one line of JSON with the window's id and
// where to click (window coordinates): the middle of the search box and of
// the group list's second row. Then, for every line read from standard input,
// prints one line of JSON with the search box's text, whether it has
// something to undo (what its context menu's Undo shows) and how many names
// the material list holds. Ends when standard input ends.
//
// A line read comes after the X events that the test sent before it only
// once the program has dealt with those: the test waits for its markers
// (e2e_support.Markers) before it asks.
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

#include "active_main_window.h"
#include "ui/main_window/main_window.h"

namespace {

void Print(const QJsonObject& object) {
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    std::fflush(stdout);
}

QJsonArray Point(const QWidget& window, const QWidget& control, QPoint at) {
    const QPoint p = control.mapTo(&window, at);
    return {p.x(), p.y()};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ActiveMainWindow shown;
    if (!shown.Show()) return 2;
    const Форма1& window = shown.window;
    const QLineEdit& search = *window.controls().Текст1;
    const QListWidget& groups = *window.controls().Комбо1;
    const QListWidget& materials = *window.controls().Список1;
    Print({{"window", QString::number(window.winId())},
           {"search", Point(window, search, search.rect().center())},
           {"group", Point(window, *groups.viewport(), groups.visualItemRect(groups.item(1)).center())}});

    QSocketNotifier requests(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&requests, &QSocketNotifier::activated, [&] {
        char read[256];
        const ssize_t n = ::read(STDIN_FILENO, read, sizeof read);
        if (n <= 0) {
            requests.setEnabled(false);
            QApplication::quit();
            return;
        }
        for (ssize_t i = 0; i < n; ++i) {
            if (read[i] != '\n') continue;
            Print({{"text", search.text()}, {"undo", search.isUndoAvailable()}, {"listed", materials.count()}});
        }
    });
    return QApplication::exec();
}
