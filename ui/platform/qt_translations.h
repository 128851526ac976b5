#pragma once
// Qt's own texts (a text box's context menu, say) in the language of the
// system locale, from the translations that come with Qt.
#include <QCoreApplication>

namespace ui {

// Loads Qt's translations for the system locale from Qt's translations folder
// and installs them into `app`, which keeps them. False when there are none for
// that language: Qt's texts then stay in English.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace ui
