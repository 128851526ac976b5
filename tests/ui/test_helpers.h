#pragma once
// What the window tests share: typing into a control as a keyboard does, and
// temporary folders with the files in them.
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace uitest {

// Sends a key press and its release carrying `text`, as a keyboard would.
inline void Key(QWidget& target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(&target, &release);
}

// Types each character of `text` with its own key events; works for
// Cyrillic, which QTest::keyClicks does not take.
inline void Type(QWidget& target, const QString& text) {
    for (QChar c : text) Key(target, Qt::Key_unknown, Qt::NoModifier, QString(c));
}

// Text that an input method composed and now hands to the box.
inline void CommitFromInputMethod(QWidget& box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&box, &event);
}

// An empty folder of its own in the system's temporary folder, its name
// beginning with `name`, so that test programs running side by side never
// share one. A slash, as in the name of a table row's test, becomes '_', so
// that the folder is never nested. It goes, with everything in it, when the
// object goes: also when an assertion ends the test early, and also where a
// name in it is not UTF-8, which QDir cannot remove (it reads names as text),
// so the folder is removed by its bytes.
class TempFolder {
public:
    explicit TempFolder(std::string name)
        : dir_(QDir::tempPath() + "/ui_test_" + QString::fromStdString(Flat(std::move(name))) + "_XXXXXX"),
          path_(dir_.path().toStdString()) {}
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    static std::string Flat(std::string name) {
        std::ranges::replace(name, '/', '_');
        return name;
    }

    QTemporaryDir dir_;
    std::filesystem::path path_;
};

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace uitest
