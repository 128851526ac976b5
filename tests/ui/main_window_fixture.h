#pragma once
// A main window on its own Form.dat in a fresh folder, shown offscreen, with
// the exit picture's ending of the program replaced by a counter.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/materials.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/utf16_text.h"

namespace uitest {

inline std::filesystem::path FreshFolder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("ui_test_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline QString Q(std::u16string_view v) { return ui::ToQString(v); }

inline QStringList Items(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
}

// Sends a key press and its release carrying `text`, as a keyboard would.
inline void Key(QWidget& target, int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(&target, &release);
}

// Types each character of `text` (Cyrillic included) with its own key events.
inline void Type(QWidget& target, const QString& text) {
    for (QChar c : text) Key(target, Qt::Key_unknown, Qt::NoModifier, QString(c));
}

// Text that an input method composed and now hands to the box.
inline void CommitFromInputMethod(QWidget& box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&box, &event);
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        formDat = folder / "Form.dat";
    }
    void TearDown() override {
        window.reset();
        std::filesystem::remove_all(folder);
    }

    Форма1& Open(bool show = true) {
        window = std::make_unique<Форма1>(formDat);
        window->SetExitAction([this] { ++exits; });
        if (show) {
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        return *window;
    }

    std::filesystem::path folder;
    std::filesystem::path formDat;
    std::unique_ptr<Форма1> window;
    int exits = 0;
};

}  // namespace uitest
