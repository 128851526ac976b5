#pragma once
// What the probes on a real X server share: the main window on a Form.dat of
// its own in a fresh folder (none yet: the default size), shown and active.
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cstdio>

#include "ui/main_window/main_window.h"

struct ActiveMainWindow {
    // Shows the window and waits until the window manager has activated it;
    // false, with a message, when it does not.
    bool Show() {
        window.show();
        if (QTest::qWaitForWindowActive(&window)) return true;
        std::fputs("the window was not activated\n", stderr);
        return false;
    }

    const QTemporaryDir folder;
    Форма1 window{folder.filePath("Form.dat").toStdString()};
};
