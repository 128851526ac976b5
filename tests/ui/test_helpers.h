#pragma once
// What the window tests share: typing into a control as a keyboard does,
// temporary folders with the files in them, running this test program again
// as a child, and texts printed as texts in failure messages.
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

// GoogleTest prints a QString as its text rather than as an array of units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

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

// How a child run of this test program ended, and what it printed.
struct ChildRun {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    std::string output;  // its standard output, where GoogleTest reports
    std::string errors;  // its standard error
};

// Runs this test program again on the tests that `filter` names (tests that
// skip unless they run so), with `variables` added to its environment, and
// waits for it to end; one that has not ended after `timeoutMs` is killed and
// fails the calling test, which then shows what the child printed so far:
//
//   uitest::ChildRun child;
//   ASSERT_NO_FATAL_FAILURE(uitest::RunThisTestProgram("SomeChild.*", {{"NAME", "value"}}, 30000, child));
inline void RunThisTestProgram(const QString& filter, const std::vector<std::pair<QString, QString>>& variables,
                               int timeoutMs, ChildRun& run) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables) env.insert(name, value);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    const bool ended = child.waitForFinished(timeoutMs);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    run.status = child.exitStatus();
    run.exitCode = child.exitCode();
    run.output = child.readAllStandardOutput().toStdString();
    run.errors = child.readAllStandardError().toStdString();
    ASSERT_TRUE(ended) << "the child had not ended after " << timeoutMs << " ms; its output so far:\n"
                       << run.output << "\nand its errors:\n"
                       << run.errors;
}

}  // namespace uitest
