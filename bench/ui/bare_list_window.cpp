// The bare list program, the baseline of the window's memory and keystrokes:
// a window of the main window's default size, font and background colour
// holding a search box and one list, made as the material list is made
// (ListBox), with the 1251 material names entered as the window enters them.
// Each key release in the box empties the list and enters the names again,
// made beforehand. Nothing else: no catalogue handlers, no tiled background,
// no other controls.
//
// The memory baseline, with the list and box at their design places:
//   QT_QPA_PLATFORM=offscreen /usr/bin/time -v timeout 3 build/bench/ui/bare_list_window
// The keystroke baseline (keystroke_probe.h), the window and its controls
// given the main window's pixels, as keystroke_probe_run.py does:
//   build/bench/ui/bare_list_window --probe --state=end --text=АЛ --window=W,H --list=X,Y,W,H --box=X,Y,W,H
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

#include "catalogue/materials.h"
#include "keystroke_probe.h"

#include "ui/main_window/list_box.h"
#include "ui/main_window/main_window_design.h"
#include "ui/main_window/window_size_file.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/event_hook.h"
#include "ui/platform/palette_colour.h"
#include "ui/platform/utf16_text.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/design_font.h"

namespace {

// "--name=a,b,c,d" among the arguments as a rectangle; `fallback` without it.
QRect RectArgument(const QStringList& arguments, const QString& name, QRect fallback) {
    for (const QString& argument : arguments) {
        if (!argument.startsWith(name)) continue;
        const QStringList parts = argument.mid(name.size()).split(u',');
        if (parts.size() == 4) return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
        if (parts.size() == 2) return {0, 0, parts[0].toInt(), parts[1].toInt()};
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();

    QWidget window;
    ui::SetColour(window, QPalette::Window, ui::main_window_design::Ground);
    window.setFont(ui::DesignFont(8.25, true));
    ui::SetOuterWidthTwips(window, ui::DefaultWindowWidth);
    ui::SetOuterHeightTwips(window, ui::DefaultWindowHeight);
    window.resize(RectArgument(arguments, "--window=", QRect(QPoint(), window.size())).size());

    auto* box = new QLineEdit(&window);
    ui::PlaceControl(*box, 8040, 120, 855, 285);
    box->setGeometry(RectArgument(arguments, "--box=", box->geometry()));
    QListWidget* list = ui::MakeListBox(&window);
    ui::PlaceControl(*list, 5280, 960, 735, 3180);
    list->setGeometry(RectArgument(arguments, "--list=", list->geometry()));

    QStringList names;
    for (const auto& m : catalogue::MaterialCatalogue) names << ui::ToStaticQString(m.name);
    list->addItems(names);

    const ProbeOptions options = ParseProbeOptions(arguments);
    if (arguments.contains("--probe")) names = NamesFoundFor(options.text);
    new ui::EventHook(*box, [list, &names](QEvent* e) {
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
            list->clear();
            list->addItems(names);
        }
        return false;
    });

    window.show();
    box->setFocus();
    if (arguments.contains("--probe")) StartKeystrokeProbe(*box, *list, options);
    return app.exec();
}
