/*
 * Each test gets a fresh temporary folder named after the test, and formDat points into it; Open
 * builds the window on that file, so SetUp must have run first. TearDown drops the window before
 * the folder.
 */
#pragma once
// A main window on its own Form.dat in a fresh folder, shown offscreen, with
// the exit picture's ending of the program replaced by a counter.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "catalogue/materials.h"
#include "test_helpers.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/utf16_text.h"

namespace uitest {

inline QString Q(std::u16string_view v) { return ui::ToQString(v); }

inline QStringList Items(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        temporary = std::make_unique<TempFolder>(::testing::UnitTest::GetInstance()->current_test_info()->name());
        folder = temporary->Path();
        formDat = folder / "Form.dat";
    }
    void TearDown() override {
        // The window goes first, since closing it can store its size in Form.dat inside the
        // folder.
        window.reset();
        temporary.reset();
    }

    // A second call replaces the earlier window; a window that never gets exposed fails the test
    // without stopping it.
    Форма1& Open(bool show = true) {
        window = std::make_unique<Форма1>(formDat);
        // The exit picture's release increments exits instead of ending the program.
        window->SetExitAction([this] { ++exits; });
        if (show) {
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        return *window;
    }

    std::unique_ptr<TempFolder> temporary;
    std::filesystem::path folder;
    std::filesystem::path formDat;
    std::unique_ptr<Форма1> window;
    int exits = 0;
};

}  // namespace uitest
