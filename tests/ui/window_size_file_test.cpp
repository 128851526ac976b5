// Form.dat: the window size between runs, byte for byte, and what the window
// does with a file that cannot be used.
#include <QProcess>
#include <QScreen>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <linux/capability.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "main_window_fixture.h"
#include "tests/row_name.h"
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

// Root may write any file whatever its permissions. While this lives, the
// calling thread, the one that runs the window, does without that privilege,
// so that a file or folder it may not write is refused to it as to any user.
// For other users it changes nothing.
class WithoutOverridingPermissions {
public:
    WithoutOverridingPermissions() {
        if (::geteuid() != 0 || !Get()) return;
        __user_cap_data_struct dropped[2];
        std::memcpy(dropped, kept_, sizeof dropped);
        dropped[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        active_ = Set(dropped);
    }
    ~WithoutOverridingPermissions() {
        if (active_) static_cast<void>(Set(kept_));
    }
    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;

private:
    bool Get() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, kept_) == 0;
    }
    static bool Set(__user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct kept_[2]{};
    bool active_ = false;
};

// Gives a file or folder a mode while it lives, and the mode it had back when
// it goes: also when an assertion ends the test early.
class ModeWhileAlive {
public:
    ModeWhileAlive(std::filesystem::path path, mode_t mode) : path_(std::move(path)) {
        struct stat before {};
        if (::stat(path_.c_str(), &before) != 0) return;
        earlier_ = before.st_mode & 07777;
        set_ = ::chmod(path_.c_str(), mode) == 0;
    }
    ~ModeWhileAlive() {
        if (set_) static_cast<void>(::chmod(path_.c_str(), earlier_));
    }
    ModeWhileAlive(const ModeWhileAlive&) = delete;
    ModeWhileAlive& operator=(const ModeWhileAlive&) = delete;

    bool Set() const { return set_; }

private:
    std::filesystem::path path_;
    mode_t earlier_ = 0;
    bool set_ = false;
};

// Makes a folder the working folder of the test program while it lives, and
// the earlier one again when it goes: also when an assertion ends the test
// early.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : earlier_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(earlier_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path earlier_;
};

// Whether this thread may open the file for writing.
bool MayWrite(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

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

struct SizeRow {
    const char* name;
    float width;
    float height;
};

class WindowSizeRoundTrip : public MainWindowTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(WindowSizeRoundTrip, ComesBackAndIsStoredAsSet) {
    const SizeRow& c = GetParam();
    WriteBytes(formDat, Record(9000, 5000));  // as an earlier run left it
    {
        Форма1& w = Open();
        ui::SetOuterWidthTwips(w, c.width);
        ui::SetOuterHeightTwips(w, c.height);
        QApplication::processEvents();
        w.close();
    }
    Форма1& again = Open();
    EXPECT_EQ(ui::OuterWidthTwips(again), c.width);
    EXPECT_EQ(ui::OuterHeightTwips(again), c.height);
    again.close();
    EXPECT_EQ(ReadBytes(formDat), Record(c.width, c.height));
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowSizeRoundTrip,
                         ::testing::Values(SizeRow{"the_minimum", 6500, 2500}, SizeRow{"the_default", 10000, 6000},
                                           SizeRow{"odd_twips", 7001, 4003},
                                           SizeRow{"fractions_of_a_twip", 11345.5f, 7777.25f},
                                           SizeRow{"higher_than_wide", 8000, 9000}),
                         testing_rows::ByName());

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

struct UnusableFile {
    const char* name;
    Bytes bytes;
    SizeAfterStart size;  // as laid out once shown
};

// Some rows ask the screen: the rows are made once the application is there.
std::vector<UnusableFile> UnusableFiles() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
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
    const float widest = static_cast<float>(2 * desktop.width() + 8) * 15.0f;
    const float highest = static_cast<float>(2 * desktop.height() + 27) * 15.0f;
    const QSize available = screen.availableGeometry().size();
    // Fitted to the screen within the 2 px frame that offscreen draws all round.
    const float fittedWidth = static_cast<float>(available.width() - 4 + 8) * 15.0f;
    const float fittedHeight = static_cast<float>(available.height() - 4 + 27) * 15.0f;
    const float maximisedWidth = static_cast<float>(available.width() - 2 + 8) * 15.0f;
    const float maximisedHeight = static_cast<float>(available.height() - 25 + 27) * 15.0f;
    return {
        {"empty", {}, {10000, 6000}},
        {"bytes6", Bytes(whole.begin(), whole.begin() + 6), {10000, 6000}},
        {"bytes27", Bytes(whole.begin(), whole.begin() + 27), {10000, 6000}},
        {"tag2", tag2, {7000, 3000}},
        {"tag3", tag3, {9000, 3000}},
        {"tag5", tag5, {9000.5f, 3000}},
        {"tag0", Record(8000, 5000, 0), {10000, 6000}},
        {"tag8_text", Record(8000, 5000, 8), {10000, 6000}},
        {"tag11_boolean", Record(8000, 5000, 11), {10000, 6000}},
        {"nan_width", Record(nan, 5000), {10000, 6000}},
        {"nan_height", Record(8000, nan), {10000, 6000}},
        {"infinite_width", Record(inf, 5000), {10000, 6000}},
        {"infinite_height", Record(8000, inf), {10000, 6000}},
        {"height_beyond_a_float", Record(8000, 1e300), {10000, 6000}},
        {"negative_width", Record(-8000, 5000), {10000, 6000}},
        {"negative_height", Record(8000, -1), {10000, 6000}},
        {"zero", Record(0, 0), {6500, 2500}},
        {"below_the_minimum", Record(5000, 2000), {6500, 2500}},
        {"huge", Record(1e30f, 1e30), {10000, 6000}},
        {"beyond_a_widget", Record(3e8f, 5000), {10000, 6000}},
        {"longer_file", longer, {8000, 5000}},
        // The window takes a client area of up to twice the desktop, and opens
        // fitted to the screen; a size that just fits is kept to the twip.
        {"at_the_desktop_bound", Record(widest, highest), {fittedWidth, fittedHeight}},
        {"just_fits", Record(fittedWidth - 0.5f, fittedHeight - 0.25), {fittedWidth - 0.5f, fittedHeight - 0.25f}},
        {"wider_than_the_bound", Record(widest + 15, 5000), {10000, 6000}},
        {"higher_than_the_bound", Record(8000, highest + 15), {10000, 6000}},
        {"a_million_twips", Record(1e6f, 1e6), {10000, 6000}},
        {"twips_2_5e8", Record(2.5e8f, 2.5e8), {10000, 6000}},
        {"largest_float", Record(fmax, fmax), {10000, 6000}},
        // Maximised under a frame of 1, 1, 20 and 5 px: client = available
        // area less 2 x 25 px, stored with the nominal 8 x 27 px frame. Here
        // the frame is 2 px a side: the height fits as it is, the width is
        // fitted.
        {"maximised_thin_frame", Record(maximisedWidth, maximisedHeight), {fittedWidth, maximisedHeight}},
    };
}

class UnusableFormDat : public MainWindowTest, public ::testing::WithParamInterface<UnusableFile> {
protected:
    // Starts the window on the row's file, and closes it through the frame.
    void StartAndClose(const UnusableFile& c) {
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
};

TEST_P(UnusableFormDat, GivesTheDocumentedSizeAndLosesNoByte) { StartAndClose(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, UnusableFormDat, ::testing::ValuesIn(UnusableFiles()), testing_rows::ByName());

// A window closed maximised on a screen 2560 pixels wide stores a width beyond
// 32 767 twips, which a file may hold as a 32-bit whole number (tag 3). Read
// whole, it opens fitted to such a screen; cut to 16 bits, it would come out
// negative and refused, or another size. Twice the width of the offscreen
// screen that the tests run on is below such widths, so these rows run in a
// child process of this test program on an offscreen screen of 2560 x 1440
// pixels, which the offscreen platform takes from a configuration file. On
// such a screen a negative 16-bit width (tag 2) misread as unsigned would be
// taken too, where it must be refused.
const QRect LargerScreen(0, 0, 2560, 1440);

std::vector<UnusableFile> WideFiles() {
    auto whole = [](std::uint16_t tag, auto width) {
        Bytes b(28, 0);
        Put(b, 0, tag), Put(b, 2, width), Put(b, 20, 3000.0);
        return b;
    };
    auto tag2 = [&](std::int16_t width) { return whole(2, width); };
    auto tag3 = [&](std::int32_t width) { return whole(3, width); };
    // Fitted within the 2 px offscreen frame: (2560 - 4 + 8) x 15 twips. The
    // largest client taken is twice the desktop: (2 x 2560 + 8) x 15 = 76920.
    return {
        {"just_beyond_16_bits", tag3(32768), {32768, 3000}},
        {"maximised", tag3(38490), {38460, 3000}},  // (2560 - 2 + 8) x 15, as the maximised row above
        {"beyond_65535", tag3(70000), {38460, 3000}},
        {"beyond_the_desktop_bound", tag3(76935), {10000, 6000}},
        {"negative_beyond_16_bits", tag3(-40000), {10000, 6000}},
        // Far beyond the desktop bound, and negative: both refused.
        {"int32_max", tag3(std::numeric_limits<std::int32_t>::max()), {10000, 6000}},
        {"int32_min", tag3(std::numeric_limits<std::int32_t>::min()), {10000, 6000}},
        // Misread as unsigned: 35 536 twips, which would be kept.
        {"negative_16_bit", tag2(-30000), {10000, 6000}},
    };
}

TEST(FormDatOnALargerScreen, TakesA32BitWidthWhole) {
    const TempFolder temporary("larger_screen");
    const std::filesystem::path config = temporary.Path() / "screens.json";
    std::ofstream(config) << R"({"screens": [{"name": "larger", "x": 0, "y": 0, "width": 2560, "height": 1440,)"
                             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})";
    ASSERT_EQ(config.string().find(':'), std::string::npos) << "the platform's arguments are parted by colons";

    ChildRun child;
    ASSERT_NO_FATAL_FAILURE(
        RunThisTestProgram("*LargerScreenFormDatChild.*",
                           {{"QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + config.string())},
                            {"UI_TEST_LARGER_SCREEN_CHILD", "1"}},
                           60000, child));
    const std::string& out = child.output;
    EXPECT_EQ(child.status, QProcess::NormalExit);
    EXPECT_EQ(child.exitCode, 0);
    const std::string everyRowPassed = "[  PASSED  ] " + std::to_string(WideFiles().size()) + " tests.";
    EXPECT_NE(out.find(everyRowPassed), std::string::npos) << "the child's output:\n"
                                                           << out << "\nand its errors:\n"
                                                           << child.errors;
}

class LargerScreenFormDatChild : public UnusableFormDat {};

TEST_P(LargerScreenFormDatChild, GivesTheDocumentedSizeAndLosesNoByte) {
    if (qEnvironmentVariableIsEmpty("UI_TEST_LARGER_SCREEN_CHILD"))
        GTEST_SKIP() << "runs only as the child of FormDatOnALargerScreen";
    const QScreen& screen = *QGuiApplication::primaryScreen();
    ASSERT_EQ(screen.virtualGeometry(), LargerScreen) << "no screen taken from the configuration file";
    ASSERT_EQ(screen.availableGeometry(), LargerScreen);
    StartAndClose(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, LargerScreenFormDatChild, ::testing::ValuesIn(WideFiles()), testing_rows::ByName());

// A size locked by the user, or a shared install's file that belongs to
// another user: the window opens at the stored size, and closing through the
// frame ends as usual and leaves the file as it was.
struct LockedFile {
    const char* name;
    mode_t mode;
    bool givenAway;  // to another user; only root can do that
};

class LockedFormDat : public MainWindowTest, public ::testing::WithParamInterface<LockedFile> {};

TEST_P(LockedFormDat, IsUsedAndKept) {
    const LockedFile& c = GetParam();
    if (c.givenAway && ::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const uid_t nobody = 65534;
    const Bytes stored = Record(7000, 3000);
    WriteBytes(formDat, stored);
    const ModeWhileAlive mode(formDat, c.mode);
    ASSERT_TRUE(mode.Set());
    ASSERT_EQ(::chown(formDat.c_str(), c.givenAway ? nobody : ::geteuid(), static_cast<gid_t>(-1)), 0);
    {
        WithoutOverridingPermissions asAnyUser;
        if (MayWrite(formDat)) GTEST_SKIP() << "this file system lets the " << c.name << " file be written";
        Форма1& w = Open();
        EXPECT_EQ(ui::OuterWidthTwips(w), 7000.0f);
        EXPECT_EQ(ui::OuterHeightTwips(w), 3000.0f);
        EXPECT_EQ(w.controls().Список1->count(), 1251);
        ui::SetOuterWidthTwips(w, 9000);
        ui::SetOuterHeightTwips(w, 5000);
        EXPECT_TRUE(w.close());
        window.reset();
    }
    EXPECT_EQ(ReadBytes(formDat), stored);
}

INSTANTIATE_TEST_SUITE_P(Rows, LockedFormDat,
                         ::testing::Values(LockedFile{"read_only", 0444, false},
                                           LockedFile{"another_users", 0644, true}),
                         testing_rows::ByName());

TEST_F(WindowSizeFile, ADirectoryInTheFilesPlaceIsLeftAlone) {
    std::filesystem::create_directory(formDat);
    Форма1& w = Open();
    EXPECT_EQ(ui::OuterWidthTwips(w), 10000.0f);
    EXPECT_EQ(ui::OuterHeightTwips(w), 6000.0f);
    w.close();
    EXPECT_TRUE(std::filesystem::is_directory(formDat));
}

TEST_F(WindowSizeFile, AFolderThatIsNotThereIsNeverMade) {
    formDat = folder / "no such folder" / "Form.dat";
    for (int run = 0; run < 2; ++run) {
        Форма1& w = Open();
        EXPECT_EQ(ui::OuterWidthTwips(w), 10000.0f);
        EXPECT_EQ(ui::OuterHeightTwips(w), 6000.0f);
        ui::SetOuterWidthTwips(w, 8000);
        w.close();
        EXPECT_FALSE(std::filesystem::exists(formDat.parent_path()));
    }
}

// No program folder found: an empty path, which is never taken for a file of
// the working directory.
TEST_F(WindowSizeFile, AnEmptyPathIsNoFileOfTheWorkingFolder) {
    const auto working = folder / "working";
    std::filesystem::create_directory(working);
    const Bytes known = Record(7000, 3000);
    WriteBytes(working / "Form.dat", known);
    formDat.clear();
    float width = 0, height = 0;
    {
        const WorkingFolder inWorking(working);
        Форма1& w = Open();
        width = ui::OuterWidthTwips(w), height = ui::OuterHeightTwips(w);
        w.close();
    }
    EXPECT_EQ(width, 10000.0f);
    EXPECT_EQ(height, 6000.0f);
    EXPECT_EQ(ReadBytes(working / "Form.dat"), known);
}

TEST_F(WindowSizeFile, AReadOnlyFolderGetsNoFile) {
    const auto locked = folder / "locked";
    std::filesystem::create_directory(locked);
    const ModeWhileAlive readOnly(locked, 0555);
    ASSERT_TRUE(readOnly.Set());
    formDat = locked / "Form.dat";
    {
        WithoutOverridingPermissions asAnyUser;
        Форма1& w = Open();
        EXPECT_EQ(ui::OuterWidthTwips(w), 10000.0f);
        w.close();
        window.reset();
    }
    EXPECT_FALSE(std::filesystem::exists(formDat));
}

// The exit picture ends the program at once: run in a child process of this
// test program, which must end by the release, not write Form.dat, and never
// get to the lines after it.
TEST(ExitPicture, EndsTheProgramAtOnceWithoutWritingTheFile) {
    const TempFolder temporary("exit_picture");
    const auto formDat = temporary.Path() / "Form.dat";
    const Bytes stored = Record(7000, 3000);
    WriteBytes(formDat, stored);

    ChildRun child;
    ASSERT_NO_FATAL_FAILURE(RunThisTestProgram(
        "ExitPictureChild.*",
        {{"UI_TEST_EXIT_CHILD_FORM_DAT", QString::fromStdString(formDat.string())}, {"QT_QPA_PLATFORM", "offscreen"}},
        30000, child));
    const std::string& out = child.output;
    EXPECT_EQ(child.status, QProcess::NormalExit);
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_NE(out.find("pressed"), std::string::npos) << out;
    EXPECT_EQ(out.find("still running"), std::string::npos) << out;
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
