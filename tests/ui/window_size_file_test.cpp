// Form.dat: the window size between runs, byte for byte, and what the window
// does with a file that cannot be used.
#include <QProcess>
#include <QScreen>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "main_window_fixture.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/image_control.h"

namespace {

using namespace uitest;
using Bytes = std::vector<unsigned char>;

template <typename T>
void Put(Bytes& b, std::size_t offset, T value) {
    if (b.size() < offset + sizeof value) b.resize(offset + sizeof value);
    std::memcpy(b.data() + offset, &value, sizeof value);
}

// A record as the program writes it: tag 4, float width, double height.
Bytes Record(float width, double height, std::uint16_t tag = 4) {
    Bytes b(28, 0);
    Put(b, 0, tag);
    Put(b, 2, width);
    Put(b, 20, height);
    return b;
}

struct SizeAfterStart {
    float width;
    float height;
};

using WindowSizeFile = MainWindowTest;

TEST_F(WindowSizeFile, ClosingThroughTheFrameWritesTheDocumentedBytes) {
    Форма1& w = Open();
    ui::SetOuterWidthTwips(w, 10000);
    ui::SetOuterHeightTwips(w, 6000);
    w.close();
    const Bytes expected{0x04, 0x00, 0x00, 0x40, 0x1C, 0x46, 0, 0, 0, 0, 0, 0,    0,    0,
                         0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0x70, 0xB7, 0x40};
    EXPECT_EQ(ReadBytes(formDat), expected);
}

TEST_F(WindowSizeFile, RoundTripsAtSeveralSizes) {
    for (auto [width, height] : std::vector<std::pair<float, float>>{
             {6500, 2500}, {10000, 6000}, {7001, 4003}, {12345.5f, 7777.25f}, {8000, 9000}}) {
        {
            Форма1& w = Open();
            ui::SetOuterWidthTwips(w, width);
            ui::SetOuterHeightTwips(w, height);
            QApplication::processEvents();
            w.close();
        }
        Форма1& again = Open();
        EXPECT_EQ(ui::OuterWidthTwips(again), width);
        EXPECT_EQ(ui::OuterHeightTwips(again), height);
        again.close();
        EXPECT_EQ(ReadBytes(formDat), Record(width, height));
    }
}

TEST_F(WindowSizeFile, AMaximisedWindowComesBackAtItsStoredSize) {
    float width, height;
    {
        Форма1& w = Open();
        w.showMaximized();
        QApplication::processEvents();
        ASSERT_TRUE(w.isMaximized());
        width = ui::OuterWidthTwips(w);
        height = ui::OuterHeightTwips(w);
        EXPECT_EQ(w.frameGeometry().size(), w.screen()->availableGeometry().size());
        w.close();
    }
    EXPECT_EQ(ReadBytes(formDat), Record(width, height));
    Форма1& again = Open();
    EXPECT_EQ(ui::OuterWidthTwips(again), width);
    EXPECT_EQ(ui::OuterHeightTwips(again), height);
}

// A Form.dat that links to a file elsewhere is read and written through.
TEST_F(WindowSizeFile, FollowsALinkedFile) {
    const auto target = folder / "elsewhere" / "size.bin";
    std::filesystem::create_directory(target.parent_path());
    WriteBytes(target, Record(7000, 3000));
    std::filesystem::create_symlink(target, formDat);
    Форма1& w = Open();
    EXPECT_EQ(ui::OuterWidthTwips(w), 7000.0f);
    EXPECT_EQ(ui::OuterHeightTwips(w), 3000.0f);
    ui::SetOuterWidthTwips(w, 9000);
    w.close();
    EXPECT_TRUE(std::filesystem::is_symlink(formDat));
    EXPECT_EQ(ReadBytes(target), Record(9000, 3000));
}

TEST_F(WindowSizeFile, UnusableFilesGiveTheDocumentedSizeAndLoseNoByte) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Bytes bytes;
        SizeAfterStart size;  // as laid out once shown
    };
    const Bytes whole = Record(8000, 5000);
    Bytes tag2(28, 0), tag3(28, 0), tag5(28, 0), longer = Record(8000, 5000);
    Put(tag2, 0, std::uint16_t{2}), Put(tag2, 2, std::int16_t{7000}), Put(tag2, 20, 3000.0);
    Put(tag3, 0, std::uint16_t{3}), Put(tag3, 2, std::int32_t{9000}), Put(tag3, 20, 3000.0);
    Put(tag5, 0, std::uint16_t{5}), Put(tag5, 2, 9000.5), Put(tag5, 20, 3000.0);
    for (int i = 6; i < 20; ++i) longer[static_cast<std::size_t>(i)] = static_cast<unsigned char>(0xA0 + i);
    for (int i = 0; i < 12; ++i) longer.push_back(static_cast<unsigned char>(0x30 + i));
    const float fmax = std::numeric_limits<float>::max();
    const QScreen& screen = *QGuiApplication::primaryScreen();  // offscreen: 96 dpi, 15 twips a pixel
    const QSize desktop = screen.virtualGeometry().size();
    const float widest = (2 * desktop.width() + 8) * 15.0f, highest = (2 * desktop.height() + 27) * 15.0f;
    const QSize available = screen.availableGeometry().size();
    const float maximisedWidth = (available.width() - 2 + 8) * 15.0f;
    const float maximisedHeight = (available.height() - 25 + 27) * 15.0f;
    const std::vector<Case> cases{
        {"empty", {}, {10000, 6000}},
        {"6 bytes", Bytes(whole.begin(), whole.begin() + 6), {10000, 6000}},
        {"27 bytes", Bytes(whole.begin(), whole.begin() + 27), {10000, 6000}},
        {"tag 2", tag2, {7000, 3000}},
        {"tag 3", tag3, {9000, 3000}},
        {"tag 5", tag5, {9000.5f, 3000}},
        {"tag 0", Record(8000, 5000, 0), {10000, 6000}},
        {"tag 8 (text)", Record(8000, 5000, 8), {10000, 6000}},
        {"tag 11 (boolean)", Record(8000, 5000, 11), {10000, 6000}},
        {"NaN width", Record(nan, 5000), {10000, 6000}},
        {"NaN height", Record(8000, nan), {10000, 6000}},
        {"infinite width", Record(inf, 5000), {10000, 6000}},
        {"infinite height", Record(8000, inf), {10000, 6000}},
        {"height beyond a float", Record(8000, 1e300), {10000, 6000}},
        {"negative width", Record(-8000, 5000), {10000, 6000}},
        {"negative height", Record(8000, -1), {10000, 6000}},
        {"zero", Record(0, 0), {6500, 2500}},
        {"below the minimum", Record(5000, 2000), {6500, 2500}},
        {"huge", Record(1e30f, 1e30), {10000, 6000}},
        {"beyond a widget", Record(3e8f, 5000), {10000, 6000}},
        {"longer file", longer, {8000, 5000}},
        // The window takes a client area of up to twice the desktop.
        {"at the desktop bound", Record(widest, highest), {widest, highest}},
        {"wider than the bound", Record(widest + 15, 5000), {10000, 6000}},
        {"higher than the bound", Record(8000, highest + 15), {10000, 6000}},
        {"a million twips", Record(1e6f, 1e6), {10000, 6000}},
        {"2.5e8 twips", Record(2.5e8f, 2.5e8), {10000, 6000}},
        {"largest float", Record(fmax, fmax), {10000, 6000}},
        // Maximised under a frame of 1, 1, 20 and 5 px: client = available
        // area less 2 x 25 px, stored with the nominal 8 x 27 px frame.
        {"maximised, thin frame", Record(maximisedWidth, maximisedHeight), {maximisedWidth, maximisedHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(formDat, c.bytes);
        Форма1& w = Open();
        QApplication::processEvents();
        EXPECT_EQ(ui::OuterWidthTwips(w), c.size.width);
        EXPECT_EQ(ui::OuterHeightTwips(w), c.size.height);
        EXPECT_EQ(w.controls().Список1->count(), 1251);  // start-up goes on as always
        EXPECT_EQ(ReadBytes(formDat), c.bytes);          // reading changes nothing

        // Closing writes offsets 0-5 and 20-27 only, and never shortens.
        window.reset();  // destroyed without closing: nothing written
        EXPECT_EQ(ReadBytes(formDat), c.bytes);
        Open().close();
        Bytes after = ReadBytes(formDat);
        ASSERT_EQ(after.size(), std::max<std::size_t>(c.bytes.size(), 28));
        const Bytes record = Record(c.size.width, c.size.height);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const bool written = i < 6 || (i >= 20 && i < 28);
            const unsigned char before = i < c.bytes.size() ? c.bytes[i] : 0;
            EXPECT_EQ(after[i], written ? record[i] : before) << "byte " << i;
        }
    }
}

TEST_F(WindowSizeFile, NothingCanBeWrittenThere) {
    // A directory in the file's place.
    std::filesystem::create_directory(formDat);
    {
        Форма1& w = Open();
        EXPECT_EQ(ui::OuterWidthTwips(w), 10000.0f);
        EXPECT_EQ(ui::OuterHeightTwips(w), 6000.0f);
        w.close();
        EXPECT_TRUE(std::filesystem::is_directory(formDat));
    }
    // A folder in which no file can be created.
    formDat = folder / "no such folder" / "Form.dat";
    for (int run = 0; run < 2; ++run) {
        Форма1& w = Open();
        EXPECT_EQ(ui::OuterWidthTwips(w), 10000.0f);
        EXPECT_EQ(ui::OuterHeightTwips(w), 6000.0f);
        ui::SetOuterWidthTwips(w, 8000);
        w.close();
        EXPECT_FALSE(std::filesystem::exists(formDat.parent_path()));
    }
    // No program folder found: an empty path, which is never taken for a
    // file of the working directory.
    {
        const auto working = folder / "working";
        std::filesystem::create_directory(working);
        const Bytes known = Record(7000, 3000);
        WriteBytes(working / "Form.dat", known);
        const auto testsDirectory = std::filesystem::current_path();
        std::filesystem::current_path(working);
        formDat.clear();
        Форма1& w = Open();
        const float width = ui::OuterWidthTwips(w), height = ui::OuterHeightTwips(w);
        w.close();
        std::filesystem::current_path(testsDirectory);
        EXPECT_EQ(width, 10000.0f);
        EXPECT_EQ(height, 6000.0f);
        EXPECT_EQ(ReadBytes(working / "Form.dat"), known);
    }
    // A read-only folder (not for root, who may write anywhere).
    if (::geteuid() != 0) {
        const auto locked = folder / "locked";
        std::filesystem::create_directory(locked);
        ::chmod(locked.c_str(), 0555);
        formDat = locked / "Form.dat";
        Форма1& w = Open();
        EXPECT_EQ(ui::OuterWidthTwips(w), 10000.0f);
        w.close();
        EXPECT_FALSE(std::filesystem::exists(formDat));
        ::chmod(locked.c_str(), 0755);
    }
}

// The exit picture ends the program at once: run in a child process of this
// test program, which must end by the release, not write Form.dat, and never
// get to the lines after it.
TEST(ExitPicture, EndsTheProgramAtOnceWithoutWritingTheFile) {
    const TempFolder temporary("exit_picture");
    const auto formDat = temporary.Path() / "Form.dat";
    const Bytes stored = Record(7000, 3000);
    WriteBytes(formDat, stored);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("UI_TEST_EXIT_CHILD_FORM_DAT", QString::fromStdString(formDat.string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ExitPictureChild.*"});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_TRUE(out.contains("pressed")) << out.toStdString();
    EXPECT_FALSE(out.contains("still running")) << out.toStdString();
    EXPECT_EQ(ReadBytes(formDat), stored);
}

TEST(ExitPictureChild, PressAndRelease) {
    const QByteArray path = qgetenv("UI_TEST_EXIT_CHILD_FORM_DAT");
    if (path.isEmpty()) GTEST_SKIP() << "runs only as the child of ExitPicture";
    Форма1 w{std::filesystem::path(path.toStdString())};  // the real ending of the program
    w.show();
    ui::SetOuterWidthTwips(w, 9000);  // resized, but never stored
    ui::SetOuterHeightTwips(w, 5000);
    QApplication::processEvents();
    QTest::mousePress(w.controls().Изображение2, Qt::MiddleButton, Qt::NoModifier, QPoint(3, 3));
    std::printf("pressed\n");
    std::fflush(stdout);
    QTest::mouseRelease(w.controls().Изображение2, Qt::MiddleButton, Qt::NoModifier, QPoint(3, 3));
    std::printf("still running\n");
    std::fflush(stdout);
    w.close();
    ADD_FAILURE() << "the release did not end the program";
}

}  // namespace
