// The memory baseline: a bare Qt window holding a list of the 1251 material
// names and nothing else. Compare its peak resident size with the program's:
//   QT_QPA_PLATFORM=offscreen /usr/bin/time -v timeout 3 build/bench/ui/bare_list_window
#include <QApplication>
#include <QListWidget>

#include "catalogue/materials.h"
#include "ui/utf16_text.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QListWidget list;
    for (const auto& m : catalogue::MaterialCatalogue)
        list.addItem(ui::ToQString(m.name));
    list.resize(600, 400);
    list.show();
    return app.exec();
}
