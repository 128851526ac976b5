// The thin platform layer: twips, outer size, the item at a point, the code
// page, byte-offset file access.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "test_helpers.h"
#include "tests/row_name.h"
#include "ui/platform/byte_file.h"
#include "ui/platform/code_page.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/list_item_at.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_placement.h"

namespace {

TEST(Twips, RoundsHalfToEven) {
    const std::vector<std::pair<double, double>> cases{{0.5, 0},   {1.5, 2},  {2.5, 2},  {-0.5, 0},
                                                       {-1.5, -2}, {0.49, 0}, {0.51, 1}, {3.0, 3}};
    for (auto [in, out] : cases) EXPECT_EQ(ui::RoundHalfEven(in), out) << in;
    // At 15 twips per pixel.
    EXPECT_EQ(ui::TwipsToPixels(7.5, 15.0f), 0);
    EXPECT_EQ(ui::TwipsToPixels(22.5, 15.0f), 2);
    EXPECT_EQ(ui::TwipsToPixels(37.5, 15.0f), 2);
    // Far beyond any screen: saturated on the right side, never wrapped.
    const double inf = std::numeric_limits<double>::infinity();
    for (double beyond : {1e30, 3e38, inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_GT(ui::TwipsToPixels(beyond, 15.0f), QWIDGETSIZE_MAX) << beyond;
    for (double beyond : {-1e30, -inf}) EXPECT_LT(ui::TwipsToPixels(beyond, 15.0f), -QWIDGETSIZE_MAX) << beyond;
}

TEST(WindowFrame, OuterSizeReadsBackAsSetAndFollowsResizing) {
    QWidget window;
    const float tpp = ui::TwipsPerPixelX(window);
    ASSERT_FLOAT_EQ(tpp, 15.0f);  // offscreen: 96 dpi
    for (float w : {6500.0f, 6495.0f, 10000.0f, 6501.0f, 9345.5f}) {
        ASSERT_TRUE(ui::SetOuterWidthTwips(window, w));
        EXPECT_EQ(ui::OuterWidthTwips(window), w);
        EXPECT_EQ(window.width(), ui::TwipsToPixels(w, tpp) - ui::FramedWindowFrame.width);
    }
    ASSERT_TRUE(ui::SetOuterHeightTwips(window, 2500.0f));
    EXPECT_EQ(ui::OuterHeightTwips(window), 2500.0f);
    EXPECT_EQ(window.height(), 167 - ui::FramedWindowFrame.height);
    window.resize(500, 300);  // moved by anything else: the pixels count
    EXPECT_EQ(ui::OuterWidthTwips(window), (500 + 8) * 15.0f);
    EXPECT_EQ(ui::OuterHeightTwips(window), (300 + 27) * 15.0f);
}

TEST(WindowFrame, RefusesSizesTheWindowCannotTake) {
    QWidget window;
    window.resize(300, 200);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0f, 1e30f}) {
        EXPECT_FALSE(ui::SetOuterWidthTwips(window, bad)) << bad;
        EXPECT_FALSE(ui::SetOuterHeightTwips(window, bad)) << bad;
    }
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_TRUE(ui::SetOuterWidthTwips(window, 0.0f));  // no client area at all
    EXPECT_EQ(window.width(), 0);

    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    ASSERT_TRUE(ui::SetOuterWidthTwips(frameless, 6975.0f));
    EXPECT_EQ(frameless.width(), 465);
}

// A window takes a client area of up to twice the desktop's width and height
// (desktop: every screen united), and its own minimum size even beyond that.
void ExpectClientBound(QSize desktop) {
    QWidget window;
    const QSize largest(2 * desktop.width(), 2 * desktop.height());
    const float tpp = ui::TwipsPerPixelX(window);
    const float widest = static_cast<float>(largest.width() + ui::FramedWindowFrame.width) * tpp;
    const float highest = static_cast<float>(largest.height() + ui::FramedWindowFrame.height) * tpp;
    ASSERT_TRUE(ui::SetOuterWidthTwips(window, widest));
    ASSERT_TRUE(ui::SetOuterHeightTwips(window, highest));
    EXPECT_EQ(window.size(), largest);
    EXPECT_FALSE(ui::SetOuterWidthTwips(window, widest + tpp));
    EXPECT_FALSE(ui::SetOuterHeightTwips(window, highest + tpp));
    EXPECT_EQ(window.size(), largest);

    window.setMinimumSize(largest.width() + 50, 1);
    EXPECT_TRUE(ui::SetOuterWidthTwips(window, widest + 50 * tpp));
    EXPECT_FALSE(ui::SetOuterWidthTwips(window, widest + 51 * tpp));
}

TEST(WindowFrame, RefusesClientAreasBeyondTwiceTheDesktop) {
    ExpectClientBound(QGuiApplication::primaryScreen()->virtualGeometry().size());

    // Two screens side by side, in a child process of this test program.
    const uitest::TempFolder folder("two_screens");
    const auto config = folder.Path() / "screens.json";
    std::ofstream(config) << R"({"screens": [{"name": "a", "x": 0, "y": 0, "width": 800, "height": 600},
                                             {"name": "b", "x": 800, "y": 0, "width": 1024, "height": 768}]})";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + config.string()));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TwoScreensChild.*"});
    ASSERT_TRUE(child.waitForFinished(30000));
    const std::string out = child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out;
    EXPECT_NE(out.find("[       OK ] TwoScreensChild.ClientBound"), std::string::npos) << out;
}

TEST(TwoScreensChild, ClientBound) {
    if (QGuiApplication::screens().size() != 2) GTEST_SKIP() << "runs only as the child of WindowFrame";
    ExpectClientBound(QSize(1824, 768));
}

TEST(ControlTwips, ReadsBackAsSetUntilMovedElsewhere) {
    QWidget window;
    QWidget child(&window);
    ui::PlaceControl(child, 3450.0f, 1450.0f, 3250.5f, 440.0f);
    EXPECT_EQ(ui::ControlTwips(child, ui::Edge::Left), 3450.0f);
    EXPECT_EQ(ui::ControlTwips(child, ui::Edge::Top), 1450.0f);
    EXPECT_EQ(ui::ControlTwips(child, ui::Edge::Width), 3250.5f);
    EXPECT_EQ(ui::ControlTwips(child, ui::Edge::Height), 440.0f);
    EXPECT_EQ(child.geometry(), QRect(230, 97, 217, 29));
    child.move(10, 20);
    EXPECT_EQ(ui::ControlTwips(child, ui::Edge::Left), 150.0f);
    EXPECT_FALSE(ui::SetControlTwips(child, ui::Edge::Width, -5.0f));
    EXPECT_FALSE(ui::SetControlTwips(child, ui::Edge::Top, std::numeric_limits<float>::infinity()));
    EXPECT_EQ(ui::ControlTwips(child, ui::Edge::Width), 3250.5f);
}

// A client size is fitted so that its frame lies within the area, each side
// on its own, and never below the minimum.
struct Fitting {
    const char* name;
    QRect area;
    QSize wanted;
    QMargins frame;
    QSize minimum;
    QSize expected;
};

const QRect Screen(0, 0, 1280, 1024);
const QRect BelowPanel(0, 30, 1280, 994);
const QMargins OpenboxFrame(1, 20, 1, 5);
const QSize WindowMinimum(425, 140);

class FittedClientSize : public ::testing::TestWithParam<Fitting> {};

TEST_P(FittedClientSize, KeepsTheFrameInTheAreaAboveTheMinimum) {
    const Fitting& c = GetParam();
    EXPECT_EQ(ui::FittedClientSize(c.area, c.wanted, c.frame, c.minimum), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FittedClientSize,
    ::testing::Values(
        Fitting{"fits", Screen, {659, 373}, OpenboxFrame, WindowMinimum, {659, 373}},
        Fitting{"fills_the_area_exactly", Screen, {1278, 999}, OpenboxFrame, WindowMinimum, {1278, 999}},
        Fitting{"from_1920x1080", Screen, {1920, 1061}, OpenboxFrame, WindowMinimum, {1278, 999}},
        Fitting{"too_wide_only", Screen, {1400, 500}, OpenboxFrame, WindowMinimum, {1278, 500}},
        Fitting{"too_high_only", BelowPanel, {800, 994}, OpenboxFrame, WindowMinimum, {800, 969}},
        Fitting{"no_frame", Screen, {1920, 1061}, {}, WindowMinimum, {1280, 1024}},
        Fitting{"area_below_the_minimum", QRect(0, 0, 320, 120), {659, 373}, OpenboxFrame, WindowMinimum, {425, 140}},
        Fitting{"no_minimum", QRect(0, 0, 320, 120), {659, 373}, OpenboxFrame, {0, 0}, {318, 95}}),
    testing_rows::ByName());

TEST(WindowPlacement, CentresTheFrameAndKeepsItsTopLeftOnTheArea) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect belowPanel(0, 30, 1280, 994);
    const QRect secondScreen(1280, -200, 1024, 768);
    const QMargins openbox(1, 20, 1, 5);
    const QMargins assumed(4, 23, 4, 4);
    struct Case {
        QRect area;
        QSize client;
        QMargins frame;
        QPoint expected;  // client area's top-left
    };
    const std::vector<Case> cases{
        {screen, {659, 373}, openbox, {310, 333}},       // frame 661 x 398 at 309, 313
        {screen, {659, 373}, assumed, {310, 335}},       // frame 667 x 400 at 306, 312
        {screen, {659, 373}, {}, {310, 325}},            // no frame: the client itself
        {belowPanel, {659, 373}, openbox, {310, 348}},   // centred on what the panel leaves
        {secondScreen, {659, 373}, openbox, {1462, 5}},  // frame at 1461, -15
        // Larger than the area: the frame starts at the area's top-left corner.
        {screen, {1280, 1005}, openbox, {1, 20}},
        {screen, {1280, 1005}, assumed, {4, 23}},
        {belowPanel, {1280, 1005}, openbox, {1, 50}},
        {secondScreen, {2000, 100}, openbox, {1281, 141}},
        {screen, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, openbox, {1, 20}},
    };
    for (const Case& c : cases) {
        const QPoint client = ui::CentredClientPosition(c.area, c.client, c.frame);
        EXPECT_EQ(client, c.expected) << c.area.x() << "," << c.area.y() << " " << c.client.width() << "x"
                                      << c.client.height() << " frame top " << c.frame.top();
        const QRect frame = QRect(client, c.client).marginsAdded(c.frame);
        EXPECT_TRUE(c.area.contains(frame.topLeft()));
        if (frame.width() <= c.area.width()) {
            EXPECT_LE(std::abs(frame.center().x() - c.area.center().x()), 1);
        }
        if (frame.height() <= c.area.height()) {
            EXPECT_LE(std::abs(frame.center().y() - c.area.center().y()), 1);
        }
    }
}

TEST(ListItemAt, AnswersLikeTheListBoxQuery) {
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(200, 300);
    for (int i = 0; i < 5; ++i) list.addItem(QString::number(i));
    list.show();
    const int rowHeight = list.visualItemRect(list.item(0)).height();
    auto at = [&](int x, int y) { return ui::ListItemFromPoint(list, y * 65536 + x); };
    EXPECT_EQ(at(5, 1), 0);
    EXPECT_EQ(at(5, rowHeight * 2 + 1), 2);
    EXPECT_EQ(at(5, rowHeight * 4 + 1), 4);
    EXPECT_EQ(at(5, rowHeight * 5 + 3), 0x10000 | 4);  // below the last item: nearest, high half set
    for (int i = 5; i < 200; ++i) list.addItem(QString::number(i));
    list.scrollToItem(list.item(100), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(at(5, 1), 100);  // as shown, not as unscrolled
    list.clear();
    EXPECT_EQ(at(5, 1), 0x10000);
}

TEST(CodePage, TypedKeysGiveWindows1251Codes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        int code;  // -1: no character
    };
    const std::vector<Case> cases{
        {Qt::Key_A, Qt::NoModifier, "a", 'a'},
        {Qt::Key_5, Qt::NoModifier, "5", '5'},
        {Qt::Key_Comma, Qt::NoModifier, ",", ','},
        {Qt::Key_Space, Qt::NoModifier, " ", ' '},
        {0, Qt::NoModifier, QString::fromUtf16(u"А"), 0xC0},
        {0, Qt::NoModifier, QString::fromUtf16(u"я"), 0xFF},
        {0, Qt::NoModifier, QString::fromUtf16(u"ё"), 0xB8},
        {0, Qt::NoModifier, QString::fromUtf16(u"№"), 0xB9},
        {0, Qt::NoModifier, QString::fromUtf16(u"€"), 0x88},
        {0, Qt::NoModifier, QString::fromUtf16(u"中"), '?'},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
        {Qt::Key_C, Qt::ControlModifier, "\x03", 3},
        {Qt::Key_V, Qt::ControlModifier, "", 22},
        {Qt::Key_X, Qt::ControlModifier, "", 24},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "", 26},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", -1},
        {Qt::Key_Left, Qt::NoModifier, "", -1},
        {Qt::Key_Home, Qt::ShiftModifier, "", -1},
        {Qt::Key_End, Qt::NoModifier, "", -1},
        {Qt::Key_F5, Qt::NoModifier, "", -1},
        {Qt::Key_Shift, Qt::ShiftModifier, "", -1},
        {Qt::Key_Insert, Qt::ShiftModifier, "", -1},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
        const auto code = ui::TypedCharCode(event);
        if (c.code < 0)
            EXPECT_FALSE(code.has_value()) << c.key;
        else
            EXPECT_EQ(code.value_or(0), c.code) << c.key << " " << c.text.toStdString();
    }
    for (int code = 0; code < 256; ++code) {
        if (code == 0x98) continue;  // unassigned in Windows-1251
        EXPECT_EQ(ui::CharToCodePage(ui::CharFromCodePage(static_cast<std::uint8_t>(code))), code);
    }
}

// The round trip above holds for any one-to-one table; these pin the table's
// characters at the rows' edges and the one unassigned code.
TEST(CodePage, HoldsTheWindows1251Characters) {
    const std::vector<std::pair<int, char16_t>> cases{
        {0x00, u'\0'},     {0x7F, u'\x7F'}, {0x80, u'Ђ'}, {0x8F, u'Џ'},      {0x90, u'ђ'}, {0x97, u'\u2014'},
        {0x98, u'\uFFFD'}, {0x99, u'™'},    {0x9F, u'џ'}, {0xA0, u'\u00A0'}, {0xA5, u'Ґ'}, {0xAD, u'\u00AD'},
        {0xAF, u'Ї'},      {0xB4, u'ґ'},    {0xBF, u'ї'}, {0xDF, u'Я'},      {0xE0, u'а'},
    };
    for (const auto& [code, c] : cases)
        EXPECT_EQ(ui::CharFromCodePage(static_cast<std::uint8_t>(code)), c) << std::hex << code;
    EXPECT_EQ(ui::CharToCodePage(u'\uFFFD'), std::nullopt);
    EXPECT_EQ(ui::CharToCodePage(u'\xD800'), std::nullopt);
    EXPECT_EQ(ui::CharToCodePage(u'ä'), std::nullopt);
}

TEST(ByteFile, CreatesWithoutTruncatingAndAccessesByOffset) {
    const uitest::TempFolder temporary("byte_file");
    const auto& dir = temporary.Path();
    const auto path = dir / "f.bin";
    {
        ui::ByteFile f;
        ASSERT_TRUE(f.Open(path));
        EXPECT_EQ(f.Size(), 0);
        char c;
        EXPECT_FALSE(f.ReadAt(0, &c, 1));
        const char data[3] = {'x', 'y', 'z'};
        ASSERT_TRUE(f.WriteAt(5, data, 3));
        EXPECT_EQ(f.Size(), 8);
    }
    {
        ui::ByteFile f;
        ASSERT_TRUE(f.Open(path));  // no truncation
        EXPECT_EQ(f.Size(), 8);
        char buf[3];
        ASSERT_TRUE(f.ReadAt(5, buf, 3));
        EXPECT_EQ(std::string(buf, 3), "xyz");
        EXPECT_FALSE(f.ReadAt(6, buf, 3));  // runs past the end
        ASSERT_TRUE(f.WriteAt(0, "a", 1));
        EXPECT_EQ(f.Size(), 8);
    }
    {
        ui::ByteFile f;
        ASSERT_TRUE(f.OpenForReading(path));
        char buf[3];
        ASSERT_TRUE(f.ReadAt(5, buf, 3));
        EXPECT_EQ(std::string(buf, 3), "xyz");
        EXPECT_FALSE(f.WriteAt(0, "b", 1));  // opened for reading alone
        EXPECT_TRUE(f.Close());
        EXPECT_EQ(uitest::ReadBytes(path), (std::vector<unsigned char>{'a', 0, 0, 0, 0, 'x', 'y', 'z'}));
        EXPECT_FALSE(f.OpenForReading(dir / "missing.bin"));  // creates nothing
        EXPECT_FALSE(std::filesystem::exists(dir / "missing.bin"));
    }
    ui::ByteFile d;
    EXPECT_FALSE(d.Open(dir));                        // a directory
    EXPECT_FALSE(d.Open(dir / "missing" / "f.bin"));  // no such folder
}

}  // namespace
