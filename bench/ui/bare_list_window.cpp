// The memory baseline: a bare Qt window of the main window's default size
// holding one list, made as the material list is made (ListBox), with the
// 1251 material names entered as the window enters them, and nothing else.
// Compare its peak resident size with the program's:
//   QT_QPA_PLATFORM=offscreen /usr/bin/time -v timeout 3 build/bench/ui/bare_list_window
#include <QApplication>
#include <QListWidget>
#include <QStringList>

#include "catalogue/materials.h"
#include "ui/main_window/list_box.h"
#include "ui/main_window/window_size_file.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/utf16_text.h"
#include "ui/platform/window_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    ui::SetOuterWidthTwips(window, ui::DefaultWindowWidth);
    ui::SetOuterHeightTwips(window, ui::DefaultWindowHeight);
    QListWidget* list = ui::MakeListBox(&window);
    ui::PlaceControl(*list, 5280, 960, 735, 3180);
    QStringList names;
    for (const auto& m : catalogue::MaterialCatalogue) names << ui::ToStaticQString(m.name);
    list->addItems(names);
    window.show();
    return app.exec();
}
