// The widgets that both windows use: key filter, exit door pictures, window
// icon, tiled background, exit picture-button.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "test_helpers.h"
#include "tests/row_name.h"
#include "ui/widgets/background_tile.h"
#include "ui/widgets/exit_door_pictures.h"
#include "ui/widgets/exit_image.h"
#include "ui/widgets/image_control.h"
#include "ui/widgets/key_filter.h"
#include "ui/widgets/window_icon_picture.h"

namespace {

// Only nonzero returns enter the maps, so comparing whole maps catches a code wrongly let through
// as well as one wrongly refused.
TEST(KeyFilter, GivesTheCodeOfAnAllowedCharacterOrBackspace) {
    // Every code of 0 to 255 that comes back, with what it comes back as;
    // every other code gives 0.
    std::map<int, int> digitsAllowed, nothingAllowed;
    for (int code = 0; code < 256; ++code) {
        const auto k = static_cast<std::uint16_t>(code);
        // An allowed code comes back as itself, '5' (53) giving 53; backspace, 8, also comes back
        // though the allowed text lists only digits.
        if (const int back = ui::KeyFilter(k, u"0123456789")) digitsAllowed[code] = back;
        if (const int back = ui::RefuseTyping(k)) nothingAllowed[code] = back;
    }
    const std::map<int, int> backspaceAndDigits{{8, 8},     {'0', '0'}, {'1', '1'}, {'2', '2'}, {'3', '3'}, {'4', '4'},
                                                {'5', '5'}, {'6', '6'}, {'7', '7'}, {'8', '8'}, {'9', '9'}};
    EXPECT_EQ(digitsAllowed, backspaceAndDigits);
    // With nothing allowed, backspace is still the one code that comes back.
    EXPECT_EQ(nothingAllowed, (std::map<int, int>{{8, 8}}));
    EXPECT_EQ(ui::KeyFilter(0xC0, u"А"), 0xC0);  // Cyrillic А through the code page
    EXPECT_EQ(ui::KeyFilter(0xE0, u"А"), 0);     // а: letter case counts
    EXPECT_EQ(ui::KeyFilter('A', u"А"), 0);      // Latin A is not Cyrillic А
    // Code 0 gives 0 even though letters are allowed.
    EXPECT_EQ(ui::KeyFilter(0, u"abc"), 0);
}

// The if constexpr keeps the branch a box type lacks from being compiled: a QLineEdit reads
// text(), the other boxes toPlainText().
template <typename Box>
QString TextOf(Box& box) {
    if constexpr (std::is_same_v<Box, QLineEdit>)
        return box.text();
    else
        return box.toPlainText();
}

// Starting from "7,85" with the caret at the end, digits, letters, punctuation, Return and a
// Cyrillic character must all leave the text as it was, while Backspace and Delete still edit it.
template <typename Box>
void ExpectRefusesTyping() {
    Box box;
    box.setPlainText(QStringLiteral("7,85"));
    ui::WireRefuseTyping(box);
    box.show();
    box.setFocus();
    // Backspace needs the caret at the end, so that it takes the final "5" and leaves "7,8".
    box.moveCursor(QTextCursor::End);
    for (const auto& [key, text] : std::vector<std::pair<int, QString>>{{Qt::Key_1, "1"},
                                                                        {Qt::Key_A, "a"},
                                                                        {Qt::Key_Comma, ","},
                                                                        {Qt::Key_Space, " "},
                                                                        {Qt::Key_Return, "\r"},
                                                                        {0, QString::fromUtf16(u"ж")}})
        uitest::Key(box, key, Qt::NoModifier, text);
    EXPECT_EQ(TextOf(box), "7,85");
    uitest::Key(box, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(TextOf(box), "7,8");
    // Home puts the caret before "7", which Delete then removes, leaving ",8".
    uitest::Key(box, Qt::Key_Home, Qt::NoModifier, "");
    uitest::Key(box, Qt::Key_Delete, Qt::NoModifier, "\x7f");
    EXPECT_EQ(TextOf(box), ",8");
}

TEST(RefuseTyping, WorksOnEveryKindOfTextBox) {
    ExpectRefusesTyping<QTextEdit>();
    ExpectRefusesTyping<QPlainTextEdit>();
}

TEST(ExitDoorPictures, HaveTheirDesignedSizesAndColours) {
    const QImage door = ui::ExitDoorPicture();
    const QImage pressed = ui::PressedExitDoorPicture();
    ASSERT_EQ(door.size(), QSize(32, 32));
    ASSERT_EQ(pressed.size(), QSize(32, 32));
    // Returns the bounding box of the pure red pixels as first column, last column, top row and
    // bottom row; with no red at all it stays 99, -1, 99, -1.
    auto arrowColumns = [](const QImage& image) {
        int first = 99, last = -1, top = 99, bottom = -1;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (image.pixelColor(x, y) == QColor(255, 0, 0)) {
                    first = std::min(first, x), last = std::max(last, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        return std::array<int, 4>{first, last, top, bottom};
    };
    EXPECT_EQ(arrowColumns(door), (std::array<int, 4>{19, 29, 6, 18}));
    // The pressed arrow sits five columns to the left (19 to 14, 29 to 24) on the same rows.
    EXPECT_EQ(arrowColumns(pressed), (std::array<int, 4>{14, 24, 6, 18}));
    // The raised door's top edge is grey and its bottom black, and the pressed door has a black
    // top and a grey right edge.
    EXPECT_EQ(door.pixelColor(5, 0), QColor(192, 192, 192));
    EXPECT_EQ(door.pixelColor(5, 31), QColor(0, 0, 0));
    EXPECT_EQ(pressed.pixelColor(5, 0), QColor(0, 0, 0));
    EXPECT_EQ(pressed.pixelColor(31, 5), QColor(192, 192, 192));
    EXPECT_EQ(door.pixelColor(27, 27), QColor(205, 237, 219));
}

TEST(WindowIconPicture, Is32PixelsWithATransparentGround) {
    const QImage icon = ui::WindowIconPicture();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_TRUE(icon.hasAlphaChannel());
    // The ground: four columns at each side, the top row and the row between
    // the sheet and the weight, fully transparent.
    std::string notTransparent;
    // Each offending coordinate is appended to one string, so a failure lists every pixel at once
    // rather than stopping at the first.
    auto ground = [&](int x, int y) {
        if (icon.pixelColor(x, y).alpha() != 0) notTransparent += " " + std::to_string(x) + "," + std::to_string(y);
    };
    // With i over 0 to 31, this walks the full height of the eight side columns and the full width
    // of rows 0 and 17.
    for (int i = 0; i < 32; ++i) {
        for (int x : {0, 1, 2, 3, 28, 29, 30, 31}) ground(x, i);
        for (int y : {0, 17}) ground(i, y);
    }
    EXPECT_EQ(notTransparent, "");
    // The sheet, a text line, the weight and its foot, fully opaque.
    EXPECT_EQ(icon.pixelColor(20, 8), QColor(255, 255, 255, 255));
    EXPECT_EQ(icon.pixelColor(9, 4), QColor(0, 0, 255, 255));
    EXPECT_EQ(icon.pixelColor(16, 24), QColor(255, 0, 0, 255));
    EXPECT_EQ(icon.pixelColor(15, 30), QColor(128, 128, 128, 255));
}

TEST(TiledBackground, CoversTheOuterSizeFromTheTopLeft) {
    std::vector<std::pair<float, float>> tiles;
    ui::PaintTiledBackground(
        1410.0f, 1410.0f, [] { return 6500.0f; }, [] { return 2500.0f; },
        [&](float x, float y, float w, float h) {
            EXPECT_EQ(w, 1410.0f);
            EXPECT_EQ(h, 1410.0f);
            tiles.emplace_back(x, y);
        });
    // 6500 / 1410 is about 4.6, so five columns at 0 to 5640; 2500 / 1410 is about 1.8, so two
    // rows. Tiles go left to right, a row at a time.
    const std::vector<std::pair<float, float>> expected{{0, 0},       {1410, 0},   {2820, 0},    {4230, 0},
                                                        {5640, 0},    {0, 1410},   {1410, 1410}, {2820, 1410},
                                                        {4230, 1410}, {5640, 1410}};
    EXPECT_EQ(tiles, expected);

    int count = 0;
    float lastX = 0;
    ui::PaintTiledBackground(
        210.0f, 4710.0f, [] { return 6975.0f; }, [] { return 4695.0f; },
        [&](float x, float y, float, float) {
            ++count;
            lastX = x;
            EXPECT_EQ(y, 0.0f);
        });
    // 6975 / 210 is about 33.2, so 34 tiles, the last at 33 × 210 = 6930; one 4710-high tile
    // already covers 4695, so every tile is at y 0.
    EXPECT_EQ(count, 34);
    EXPECT_EQ(lastX, 6930.0f);
}

struct ButtonRow {
    const char* name;
    Qt::MouseButton button;
};

class ExitImageButton : public ::testing::TestWithParam<ButtonRow> {};

TEST_P(ExitImageButton, SwapsThePicturesAndItsReleaseCloses) {
    const Qt::MouseButton button = GetParam().button;
    QWidget window;
    int closed = 0;
    // At 15 twips a pixel, 150 twips puts both doors at 10, 10, and 480 twips makes each 32 pixels
    // square.
    const ui::ExitImagePair doors = ui::MakeExitImage(window, 150, 150, [&] { ++closed; });
    ui::ImageControl* image2 = doors.Изображение2;
    ui::ImageControl* image1 = doors.Изображение1;
    window.show();
    // Both doors at one spot, 480 twips square; the pressed one hidden.
    EXPECT_EQ(image2->geometry(), QRect(10, 10, 32, 32));
    EXPECT_EQ(image1->geometry(), image2->geometry());
    EXPECT_TRUE(image1->isHidden());
    // The press alone swaps the pictures; closing waits for the release.
    QTest::mousePress(image2, button, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(image2->isHidden());
    EXPECT_FALSE(image1->isHidden());
    EXPECT_EQ(closed, 0);
    // The release goes to the pressed image, wherever the pointer is.
    QTest::mouseRelease(image2, button, Qt::NoModifier, QPoint(200, 90));
    EXPECT_EQ(closed, 1);
    // Image1 has no handler of its own.
    QTest::mousePress(image1, button, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(image1, button, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(closed, 1);
}

// The same test runs once for each of the left, right and middle buttons, so any of them presses
// the door and closes.
INSTANTIATE_TEST_SUITE_P(Rows, ExitImageButton,
                         ::testing::Values(ButtonRow{"left", Qt::LeftButton}, ButtonRow{"right", Qt::RightButton},
                                           ButtonRow{"middle", Qt::MiddleButton}),
                         testing_rows::ByName());

}  // namespace
