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
#include "ui/platform/placement_step.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"

namespace {

// One row of the rounding table: the input, and the value ui::RoundHalfEven must give for it.
struct RoundingRow {
    const char* name;
    double in, out;
};

class RoundsHalfToEven : public ::testing::TestWithParam<RoundingRow> {};

// Ties go to the even neighbour on either side of zero: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and
// -1.5 gives -2. Values that are not ties, such as 0.49 and 0.51, round to the nearest whole
// number.
TEST_P(RoundsHalfToEven, AsTheDesignRounds) { EXPECT_EQ(ui::RoundHalfEven(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Rows, RoundsHalfToEven,
    ::testing::Values(RoundingRow{"half_down_to_even_0", 0.5, 0}, RoundingRow{"half_up_to_even_2", 1.5, 2},
                      RoundingRow{"half_down_to_even_2", 2.5, 2}, RoundingRow{"minus_half_to_0", -0.5, 0},
                      RoundingRow{"minus_one_and_a_half_to_minus_2", -1.5, -2}, RoundingRow{"below_half", 0.49, 0},
                      RoundingRow{"above_half", 0.51, 1}, RoundingRow{"whole", 3.0, 3}),
    testing_rows::ByName());

// At 15 twips per pixel. Far beyond any screen, a value saturates at 4e15
// pixels on its own side (a NaN on the positive one), never wrapped.
struct PixelsRow {
    const char* name;
    double twips;
    std::int64_t pixels;
};

class TwipsToPixels : public ::testing::TestWithParam<PixelsRow> {};

// At 15 twips a pixel, 7.5 twips is half a pixel and goes to 0. 22.5 twips is 1.5 pixels and goes
// to 2. 37.5 twips is 2.5 pixels and also goes to 2, so the conversion rounds half to even rather
// than half up.
TEST_P(TwipsToPixels, RoundsHalfToEvenAndSaturates) {
    EXPECT_EQ(ui::TwipsToPixels(GetParam().twips, 15.0f), GetParam().pixels);
}

constexpr double Inf = std::numeric_limits<double>::infinity();
// The expected result for every row too large for a screen, with the sign of the input; the
// negative rows expect its negation.
constexpr std::int64_t Saturated = 4'000'000'000'000'000;

INSTANTIATE_TEST_SUITE_P(
    Rows, TwipsToPixels,
    ::testing::Values(PixelsRow{"half_pixel_to_0", 7.5, 0}, PixelsRow{"one_and_a_half_pixels_to_2", 22.5, 2},
                      PixelsRow{"two_and_a_half_pixels_to_2", 37.5, 2}, PixelsRow{"1e30", 1e30, Saturated},
                      PixelsRow{"3e38", 3e38, Saturated}, PixelsRow{"infinity", Inf, Saturated},
                      PixelsRow{"nan", std::numeric_limits<double>::quiet_NaN(), Saturated},
                      PixelsRow{"minus_1e30", -1e30, -Saturated}, PixelsRow{"minus_infinity", -Inf, -Saturated}),
    testing_rows::ByName());

// An outer width reads back as set; the client area is that width on whole
// pixels, less the frame's 8 pixels (offscreen at 96 dpi: 15 twips a pixel).
struct OuterWidthRow {
    // twips is the outer width asked for, frame included; clientPixels is the QWidget width
    // expected after setting it.
    const char* name;
    float twips;
    int clientPixels;
};

class OuterWidth : public ::testing::TestWithParam<OuterWidthRow> {};

TEST_P(OuterWidth, ReadsBackAsSet) {
    QWidget window;
    // Every expected pixel count in the rows assumes this density, so the test stops here if it
    // differs.
    ASSERT_FLOAT_EQ(ui::TwipsPerPixelX(window), 15.0f);  // offscreen: 96 dpi
    ASSERT_TRUE(ui::SetOuterWidthTwips(window, GetParam().twips));
    // Exact float equality: the outer width reads back as the twips that were set, not recomputed
    // from the rounded pixels.
    EXPECT_EQ(ui::OuterWidthTwips(window), GetParam().twips);
    EXPECT_EQ(window.width(), GetParam().clientPixels);
}

INSTANTIATE_TEST_SUITE_P(Rows, OuterWidth,
                         ::testing::Values(OuterWidthRow{"minimum", 6500.0f, 425},  // 433.3 pixels
                                           OuterWidthRow{"whole_pixels", 6495.0f, 425},
                                           OuterWidthRow{"default", 10000.0f, 659},  // 666.7 pixels
                                           OuterWidthRow{"a_twip_above_the_minimum", 6501.0f, 425},
                                           OuterWidthRow{"half_a_twip", 9345.5f, 615}),  // 623.03 pixels
                         testing_rows::ByName());

TEST(WindowFrame, OuterHeightReadsBackAsSetAndTheSizeFollowsResizing) {
    QWidget window;
    ASSERT_FLOAT_EQ(ui::TwipsPerPixelY(window), 15.0f);
    ASSERT_TRUE(ui::SetOuterHeightTwips(window, 2500.0f));
    // Outer height and width are read back separately; the frame is 27 pixels high against 8 wide.
    EXPECT_EQ(ui::OuterHeightTwips(window), 2500.0f);
    EXPECT_EQ(window.height(), 140);                   // 167 pixels, less the frame's 27
    window.resize(500, 300);                           // moved by anything else: the pixels count
    EXPECT_EQ(ui::OuterWidthTwips(window), 7620.0f);   // 508 pixels with the frame
    EXPECT_EQ(ui::OuterHeightTwips(window), 4905.0f);  // 327 pixels with the frame
}

// A size that both the width and the height setter must refuse.
struct BadSizeRow {
    const char* name;
    float twips;
};

class RefusesSizesTheWindowCannotTake : public ::testing::TestWithParam<BadSizeRow> {};

// Each value is tried on the width and then the height. A refusal must leave the 300 x 200 pixel
// size untouched, so no partial resize happens before the check fails.
TEST_P(RefusesSizesTheWindowCannotTake, AndKeepsItsSize) {
    QWidget window;
    window.resize(300, 200);
    EXPECT_FALSE(ui::SetOuterWidthTwips(window, GetParam().twips));
    EXPECT_FALSE(ui::SetOuterHeightTwips(window, GetParam().twips));
    EXPECT_EQ(window.size(), QSize(300, 200));
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusesSizesTheWindowCannotTake,
                         ::testing::Values(BadSizeRow{"nan", std::numeric_limits<float>::quiet_NaN()},
                                           BadSizeRow{"infinity", std::numeric_limits<float>::infinity()},
                                           BadSizeRow{"negative", -1.0f}, BadSizeRow{"1e30", 1e30f}),
                         testing_rows::ByName());

// An outer width of 0 is accepted even though it is narrower than the 8-pixel frame: the client
// width stops at 0 instead of going negative. Without a frame, nothing is subtracted, so 6975
// twips gives exactly 465 pixels.
TEST(WindowFrame, TakesNoClientAreaAndFramelessWindows) {
    QWidget window;
    window.resize(300, 200);
    EXPECT_TRUE(ui::SetOuterWidthTwips(window, 0.0f));  // no client area at all
    EXPECT_EQ(window.width(), 0);

    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    ASSERT_TRUE(ui::SetOuterWidthTwips(frameless, 6975.0f));
    EXPECT_EQ(frameless.width(), 465);
}

// A window takes a client area of up to twice the desktop's width and height
// (desktop: every screen united), and its own minimum size even beyond that.
// The outer size in twips is that client area and the frame of 8 x 27
// pixels, at 15 twips a pixel.
void ExpectClientBound(QSize largest, float widest, float highest) {
    QWidget window;
    ASSERT_FLOAT_EQ(ui::TwipsPerPixelX(window), 15.0f);
    ASSERT_TRUE(ui::SetOuterWidthTwips(window, widest));
    ASSERT_TRUE(ui::SetOuterHeightTwips(window, highest));
    EXPECT_EQ(window.size(), largest);
    // At 15 twips a pixel, adding 15 asks for a client area one pixel past the bound, which must
    // be refused without changing the size.
    EXPECT_FALSE(ui::SetOuterWidthTwips(window, widest + 15));  // a pixel more
    EXPECT_FALSE(ui::SetOuterHeightTwips(window, highest + 15));
    EXPECT_EQ(window.size(), largest);

    // Raising the minimum width 50 pixels past the bound moves the accepted limit by exactly those
    // 50 pixels (750 twips), and one pixel more is still refused.
    window.setMinimumSize(largest.width() + 50, 1);
    EXPECT_TRUE(ui::SetOuterWidthTwips(window, widest + 50 * 15));
    EXPECT_FALSE(ui::SetOuterWidthTwips(window, widest + 51 * 15));
}

TEST(WindowFrame, RefusesClientAreasBeyondTwiceTheDesktop) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->virtualGeometry().size(), QSize(800, 800)) << "offscreen's screen";
    // On the 800 x 800 offscreen desktop, the client bound is 1600 x 1600. The outer width is
    // (1600 + 8) x 15 = 24120 twips, and the outer height is (1600 + 27) x 15 = 24405 twips.
    ExpectClientBound(QSize(1600, 1600), 24120, 24405);  // 1608 x 1627 pixels with the frame

    // Two screens side by side, in a child process of this test program.
    const uitest::TempFolder folder("two_screens");
    // The screen layout is handed to Qt's offscreen platform through a configuration file. Placed
    // side by side, the two screens span 0 to 1824 across and at most 768 down.
    const auto config = folder.Path() / "screens.json";
    std::ofstream(config) << R"({"screens": [{"name": "a", "x": 0, "y": 0, "width": 800, "height": 600},
                                             {"name": "b", "x": 800, "y": 0, "width": 1024, "height": 768}]})";
    // The child runs this same test program, filtered to the TwoScreensChild tests, with the
    // platform variable pointing the offscreen platform at the configuration file.
    uitest::ChildRun child;
    ASSERT_NO_FATAL_FAILURE(uitest::RunThisTestProgram(
        "TwoScreensChild.*", {{"QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + config.string())}},
        30000, child));
    const std::string& out = child.output;
    EXPECT_EQ(child.exitCode, 0) << out;
    // A skipped test also exits with 0, so finding the OK line is what shows that the child really
    // ran the check on two screens.
    EXPECT_NE(out.find("[       OK ] TwoScreensChild.ClientBound"), std::string::npos) << out;
}

TEST(TwoScreensChild, ClientBound) {
    // In the parent's own one-screen run this test skips; only the child started above, which sees
    // two screens, runs the check.
    if (QGuiApplication::screens().size() != 2) GTEST_SKIP() << "runs only as the child of WindowFrame";
    // A desktop of 1824 x 768: 3656 x 1563 pixels with the frame.
    ExpectClientBound(QSize(3648, 1536), 54840, 23445);
}

// Placement in twips rounds to pixels: 3450 / 15 gives 230, 1450 / 15 = 96.7 gives 97, 3250.5 / 15
// = 216.7 gives 217, and 440 / 15 = 29.3 gives 29. Each edge still reads back as the exact twips
// given. After the control is moved in pixels, its left edge reads 10 x 15 = 150. Refused values
// leave the stored width unchanged.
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
    // area is the room available, wanted the requested client size, frame the margins around the
    // client, minimum the smallest client size allowed, and expected the size FittedClientSize
    // must return.
    const char* name;
    QRect area;
    QSize wanted;
    QMargins frame;
    QSize minimum;
    QSize expected;
};

const QRect Screen(0, 0, 1280, 1024);
// The whole screen less a 30-pixel strip along the top.
const QRect BelowPanel(0, 30, 1280, 994);
// The frame adds 2 pixels across and 25 pixels down to the client size.
const QMargins OpenboxFrame(1, 20, 1, 5);
const QSize WindowMinimum(425, 140);

class FittedClientSize : public ::testing::TestWithParam<Fitting> {};

// Each side is limited on its own. On the 1280 x 1024 screen, the client may be at most 1280 - 2 =
// 1278 wide and 1024 - 25 = 999 high. Below the panel, the height limit is 994 - 25 = 969. In a
// 320 x 120 area, the limits are 318 x 95, unless a minimum of 425 x 140 overrides both sides.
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

// The client area's place such that its frame is centred on the area, the
// odd pixel to the right and below, and its top-left corner on the area.
struct PlacementRow {
    // area is the room to centre in, client the client size, frame the margins around it, and
    // expected the client position CentredClientPosition must return.
    const char* name;
    QRect area;
    QSize client;
    QMargins frame;
    QPoint expected;  // client area's top-left
};

// A screen to the right of the first one, with its top above zero, so negative coordinates are
// exercised.
const QRect SecondScreen(1280, -200, 1024, 768);
const QMargins AssumedFrame(4, 23, 4, 4);

class CentredClientPosition : public ::testing::TestWithParam<PlacementRow> {};

// Beyond the expected point, the test checks the rule itself: the framed rectangle's top-left
// corner lies in the area, and any odd pixel of spare room goes to the right or below.
TEST_P(CentredClientPosition, CentresTheFrameAndKeepsItsTopLeftOnTheArea) {
    const PlacementRow& c = GetParam();
    const QPoint client = ui::CentredClientPosition(c.area, c.client, c.frame);
    EXPECT_EQ(client, c.expected);
    const QRect frame = QRect(client, c.client).marginsAdded(c.frame);
    EXPECT_TRUE(c.area.contains(frame.topLeft()));
    // Centred: the room left and right (above and below) differs by the odd
    // pixel at the most.
    if (frame.width() <= c.area.width()) {
        const int leftRoom = frame.left() - c.area.left();
        const int rightRoom = c.area.right() - frame.right();
        EXPECT_GE(rightRoom - leftRoom, 0);
        EXPECT_LE(rightRoom - leftRoom, 1);
    }
    if (frame.height() <= c.area.height()) {
        const int roomAbove = frame.top() - c.area.top();
        const int roomBelow = c.area.bottom() - frame.bottom();
        EXPECT_GE(roomBelow - roomAbove, 0);
        EXPECT_LE(roomBelow - roomAbove, 1);
    }
}

// As an example, with the 1, 20, 1, 5 frame on the screen, the frame is 661 x 398 pixels. That
// leaves 619 pixels across, split 309 left and 310 right, and 626 pixels down, split 313 and 313.
// The client therefore starts at 309 + 1 = 310 across and 313 + 20 = 333 down. For the row wider
// than the second screen, x is 1280 + 1. The 125-pixel frame height leaves 643 pixels, 321 of them
// above, so y is -200 + 321 + 20 = 141.
INSTANTIATE_TEST_SUITE_P(
    Rows, CentredClientPosition,
    ::testing::Values(
        PlacementRow{"openbox_frame", Screen, {659, 373}, OpenboxFrame, {310, 333}},      // frame 661 x 398 at 309, 313
        PlacementRow{"assumed_frame", Screen, {659, 373}, AssumedFrame, {310, 335}},      // frame 667 x 400 at 306, 312
        PlacementRow{"no_frame", Screen, {659, 373}, {}, {310, 325}},                     // the client itself
        PlacementRow{"below_a_panel", BelowPanel, {659, 373}, OpenboxFrame, {310, 348}},  // on what the panel leaves
        PlacementRow{"second_screen", SecondScreen, {659, 373}, OpenboxFrame, {1462, 5}},  // frame at 1461, -15
        // Larger than the area: the frame starts at the area's top-left corner.
        PlacementRow{"larger_openbox_frame", Screen, {1280, 1005}, OpenboxFrame, {1, 20}},
        PlacementRow{"larger_assumed_frame", Screen, {1280, 1005}, AssumedFrame, {4, 23}},
        PlacementRow{"larger_below_a_panel", BelowPanel, {1280, 1005}, OpenboxFrame, {1, 50}},
        PlacementRow{"wider_than_the_second_screen", SecondScreen, {2000, 100}, OpenboxFrame, {1281, 141}},
        PlacementRow{"largest_widget", Screen, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, OpenboxFrame, {1, 20}}),
    testing_rows::ByName());

// The point is packed as y x 65536 + x. The answer carries the item index in its low 16 bits and
// sets 0x10000 when the point hits no item. Below the last item it names the nearest one; on an
// empty list it gives 0x10000 alone.
TEST(ListItemAt, AnswersLikeTheListBoxQuery) {
    QListWidget list;
    // With uniform item sizes, the height of item 0 holds for every row, so row n starts at n x
    // rowHeight.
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
    // The point is taken in the visible viewport, so after scrolling item 100 to the top, the
    // first pixel row answers 100.
    EXPECT_EQ(at(5, 1), 100);  // as shown, not as unscrolled
    list.clear();
    EXPECT_EQ(at(5, 1), 0x10000);
}

struct TypedKeyRow {
    const char* name;
    // The key, modifiers and text of a synthesized key press; code is the Windows-1251 byte
    // expected from ui::TypedCharCode.
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    int code;  // -1: no character
};

class TypedKey : public ::testing::TestWithParam<TypedKeyRow> {};

// The code comes from the typed text, with Ctrl plus a letter giving that letter's control code
// even when the text is empty: V gives 22 and Z with Shift gives 26. A character outside the code
// page gives '?' rather than no value. Delete, arrows, Home, End, F5 and Shift alone give no
// value; Delete does so despite its text.
TEST_P(TypedKey, GivesItsWindows1251Code) {
    const TypedKeyRow& c = GetParam();
    QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
    const auto code = ui::TypedCharCode(event);
    if (c.code < 0)
        EXPECT_FALSE(code.has_value());
    else
        EXPECT_EQ(code.value_or(0), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TypedKey,
    ::testing::Values(TypedKeyRow{"letter", Qt::Key_A, Qt::NoModifier, "a", 'a'},
                      TypedKeyRow{"digit", Qt::Key_5, Qt::NoModifier, "5", '5'},
                      TypedKeyRow{"comma", Qt::Key_Comma, Qt::NoModifier, ",", ','},
                      TypedKeyRow{"space", Qt::Key_Space, Qt::NoModifier, " ", ' '},
                      TypedKeyRow{"cyrillic_capital_a", 0, Qt::NoModifier, QString::fromUtf16(u"А"), 0xC0},
                      TypedKeyRow{"cyrillic_small_ya", 0, Qt::NoModifier, QString::fromUtf16(u"я"), 0xFF},
                      TypedKeyRow{"cyrillic_small_yo", 0, Qt::NoModifier, QString::fromUtf16(u"ё"), 0xB8},
                      TypedKeyRow{"numero_sign", 0, Qt::NoModifier, QString::fromUtf16(u"№"), 0xB9},
                      TypedKeyRow{"euro_sign", 0, Qt::NoModifier, QString::fromUtf16(u"€"), 0x88},
                      TypedKeyRow{"beyond_the_code_page", 0, Qt::NoModifier, QString::fromUtf16(u"中"), '?'},
                      TypedKeyRow{"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
                      TypedKeyRow{"return", Qt::Key_Return, Qt::NoModifier, "\r", 13},
                      TypedKeyRow{"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
                      TypedKeyRow{"ctrl_c", Qt::Key_C, Qt::ControlModifier, "\x03", 3},
                      TypedKeyRow{"ctrl_v", Qt::Key_V, Qt::ControlModifier, "", 22},
                      TypedKeyRow{"ctrl_x", Qt::Key_X, Qt::ControlModifier, "", 24},
                      TypedKeyRow{"ctrl_shift_z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "", 26},
                      TypedKeyRow{"delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", -1},
                      TypedKeyRow{"left", Qt::Key_Left, Qt::NoModifier, "", -1},
                      TypedKeyRow{"shift_home", Qt::Key_Home, Qt::ShiftModifier, "", -1},
                      TypedKeyRow{"end", Qt::Key_End, Qt::NoModifier, "", -1},
                      TypedKeyRow{"f5", Qt::Key_F5, Qt::NoModifier, "", -1},
                      TypedKeyRow{"shift_alone", Qt::Key_Shift, Qt::ShiftModifier, "", -1},
                      TypedKeyRow{"shift_insert", Qt::Key_Insert, Qt::ShiftModifier, "", -1}),
    testing_rows::ByName());

// Every code but the unassigned 0x98 stands for a character of its own.
TEST(CodePage, EveryAssignedCodeRoundTrips) {
    for (int code = 0; code < 256; ++code) {
        if (code == 0x98) continue;  // unassigned in Windows-1251
        // Each code is decoded to its character and then encoded again, which must give back the
        // same code.
        EXPECT_EQ(ui::CharToCodePage(ui::CharFromCodePage(static_cast<std::uint8_t>(code))), code);
    }
}

// The round trip above holds for any one-to-one table; these pin the table's
// characters at the rows' edges and the one unassigned code.
struct CodePageRow {
    const char* name;
    std::uint8_t code;
    char16_t character;
};

class CodePageCharacter : public ::testing::TestWithParam<CodePageRow> {};

// 0x98 decodes to U+FFFD, the Unicode replacement character, which is how the unassigned code is
// told apart.
TEST_P(CodePageCharacter, IsTheWindows1251One) {
    EXPECT_EQ(ui::CharFromCodePage(GetParam().code), GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CodePageCharacter,
    ::testing::Values(CodePageRow{"x00_null", 0x00, u'\0'}, CodePageRow{"x7F_delete", 0x7F, u'\x7F'},
                      CodePageRow{"x80_dje", 0x80, u'Ђ'}, CodePageRow{"x8F_dzhe", 0x8F, u'Џ'},
                      CodePageRow{"x90_small_dje", 0x90, u'ђ'}, CodePageRow{"x97_em_dash", 0x97, u'\u2014'},
                      CodePageRow{"x98_unassigned", 0x98, u'\uFFFD'}, CodePageRow{"x99_trade_mark", 0x99, u'™'},
                      CodePageRow{"x9F_small_dzhe", 0x9F, u'џ'}, CodePageRow{"xA0_no_break_space", 0xA0, u'\u00A0'},
                      CodePageRow{"xA5_ghe_with_upturn", 0xA5, u'Ґ'}, CodePageRow{"xAD_soft_hyphen", 0xAD, u'\u00AD'},
                      CodePageRow{"xAF_yi", 0xAF, u'Ї'}, CodePageRow{"xB4_small_ghe_with_upturn", 0xB4, u'ґ'},
                      CodePageRow{"xBF_small_yi", 0xBF, u'ї'}, CodePageRow{"xDF_ya", 0xDF, u'Я'},
                      CodePageRow{"xE0_small_a", 0xE0, u'а'}),
    testing_rows::ByName());

// Encoding is partial: the replacement character gets no code, so 0x98 does not round trip. A lone
// surrogate and a Latin letter outside Cyrillic get no code either.
TEST(CodePage, CharactersBeyondItHaveNoCode) {
    EXPECT_EQ(ui::CharToCodePage(u'\uFFFD'), std::nullopt);
    EXPECT_EQ(ui::CharToCodePage(u'\xD800'), std::nullopt);
    EXPECT_EQ(ui::CharToCodePage(u'ä'), std::nullopt);
}

// Open creates a missing file but keeps an existing file's bytes. A read fails if any part of the
// range lies past the end. A write past the end grows the file, and the gap reads back as zeros.
// OpenForReading refuses writes and creates nothing. Open fails on a directory and on a path whose
// folder does not exist.
TEST(ByteFile, CreatesWithoutTruncatingAndAccessesByOffset) {
    const uitest::TempFolder temporary("byte_file");
    const auto& dir = temporary.Path();
    const auto path = dir / "f.bin";
    {
        // Each block ends its ByteFile's life before the next one opens the same path, so every
        // block starts from what the previous block left on disk.
        ui::ByteFile f;
        ASSERT_TRUE(f.Open(path));
        EXPECT_EQ(f.Size(), 0);
        char c;
        EXPECT_FALSE(f.ReadAt(0, &c, 1));
        const char data[3] = {'x', 'y', 'z'};
        // Writing three bytes at offset 5 of an empty file makes it 8 bytes long, leaving five
        // zero bytes in front of them.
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
        // Overwriting inside the file leaves its size unchanged.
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
        // The whole file read back shows the overwrite at 0, the zero-filled gap and the first
        // write at 5.
        EXPECT_EQ(uitest::ReadBytes(path), (std::vector<unsigned char>{'a', 0, 0, 0, 0, 'x', 'y', 'z'}));
        // The same object is reused after Close; a failed open for reading must not create the
        // file.
        EXPECT_FALSE(f.OpenForReading(dir / "missing.bin"));  // creates nothing
        EXPECT_FALSE(std::filesystem::exists(dir / "missing.bin"));
    }
    // A fresh object tries paths that cannot be opened as files at all.
    ui::ByteFile d;
    EXPECT_FALSE(d.Open(dir));                        // a directory
    EXPECT_FALSE(d.Open(dir / "missing" / "f.bin"));  // no such folder
}

}  // namespace
