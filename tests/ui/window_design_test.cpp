// The main window's design as the window shows it: where every control stands
// and the colour it takes, written out here, never read from the table the
// window is built from, so that a wrong value there fails. The values of that
// table which start-up and the layout replace before the window first shows
// (the client size it is built at, the edges that the layout sets) show
// nowhere: changing them changes no pixel.
#include <QPushButton>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/image_control.h"

namespace {

using namespace uitest;
using E = ui::Edge;

// Left, top, width and height in twips, 15 a pixel.
struct Place {
    float left, top, width, height;
};

// One control: its place once the window has started at the default size
// (10000 x 6000 twips outer, as in docs/main_window.png) and once a window
// manager has resized the client to 760 x 470 pixels (11520 x 7455 twips
// outer), and the palette colour its text or face takes (QPalette::NoRole:
// a picture, which has none of its own).
struct DesignRow {
    const char* name;
    const QWidget* control;
    Place atStartUp;
    Place resized;
    QPalette::ColorRole role;
    const char* colour;
};

std::vector<DesignRow> Design(const Форма1::Controls& c) {
    constexpr QPalette::ColorRole Text = QPalette::Text, Caption = QPalette::WindowText, Face = QPalette::Button;
    constexpr QPalette::ColorRole None = QPalette::NoRole;
    constexpr const char* Black = "#000000";
    constexpr const char* Red = "#ff0000";
    constexpr const char* Maroon = "#800000";
    constexpr const char* Navy = "#000080";
    constexpr const char* LightYellow = "#ffffc0";
    // clang-format off
    return {
        // name          control          at start-up               resized                   colour
        {"Комбо1",       c.Комбо1,        {120, 360, 5000, 4515},   {120, 360, 5760, 5880},   Text, Black},
        {"Комманда1",    c.Комманда1,     {8200, 480, 375, 255},    {8960, 480, 375, 255},    Face, LightYellow},
        {"Текст5",       c.Текст5,        {6360, 4440, 375, 285},   {6360, 4440, 375, 285},   Text, Black},
        {"Текст3",       c.Текст3,        {3720, 4940, 2055, 435},  {3720, 6305, 2055, 435},  Text, Red},
        {"Текст2",       c.Текст2,        {6840, 4440, 375, 285},   {6840, 4440, 375, 285},   Text, Black},
        {"Список1",      c.Список1,       {5200, 960, 4580, 3930},  {5960, 960, 5340, 5295},  Text, Black},
        {"Текст1",       c.Текст1,        {7700, 120, 855, 285},    {8460, 120, 855, 285},    Text, Maroon},
        {"Изображение3", c.Изображение3,  {1800, 5000, 1905, 330},  {1800, 6365, 1905, 330},  None, ""},
        {"Изображение1", c.Изображение1,  {9300, 4940, 480, 480},   {10820, 6305, 480, 480},  None, ""},
        {"Изображение2", c.Изображение2,  {9300, 4940, 480, 480},   {10820, 6305, 480, 480},  None, ""},
        {"Picture1",     c.Picture1,      {2880, 5040, 1410, 1410}, {2880, 5040, 1410, 1410}, None, ""},
        {"Текст4",       c.Текст4,        {5200, 520, 3255, 495},   {5960, 520, 3255, 495},   Caption, Black},
        {"Метка3",       c.Метка3,        {120, 120, 4335, 255},    {120, 120, 4335, 255},    Caption, Navy},
        {"Метка2",       c.Метка2,        {5200, 120, 2775, 495},   {5960, 120, 2775, 495},   Caption, Maroon},
        {"Метка1",       c.Метка1,        {120, 4940, 2055, 375},   {120, 6305, 2055, 375},   Caption, Red},
    };
    // clang-format on
}

void ExpectPlace(const QWidget& control, const Place& place) {
    EXPECT_EQ(ui::ControlTwips(control, E::Left), place.left);
    EXPECT_EQ(ui::ControlTwips(control, E::Top), place.top);
    EXPECT_EQ(ui::ControlTwips(control, E::Width), place.width);
    EXPECT_EQ(ui::ControlTwips(control, E::Height), place.height);
}

using WindowDesign = MainWindowTest;

TEST_F(WindowDesign, EveryControlStandsAndIsColouredAsDesigned) {
    Форма1& w = Open();
    QApplication::processEvents();
    const std::vector<DesignRow> rows = Design(w.controls());
    ASSERT_EQ(ui::OuterWidthTwips(w), 10000.0f);
    ASSERT_EQ(ui::OuterHeightTwips(w), 6000.0f);
    // The window's own ground, light grey, beneath the tiles.
    EXPECT_EQ(w.palette().color(QPalette::Window).name().toStdString(), "#e0e0e0");
    for (const DesignRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectPlace(*row.control, row.atStartUp);
        if (row.role != QPalette::NoRole) {
            EXPECT_EQ(row.control->palette().color(row.role).name().toStdString(), row.colour);
        }
    }

    w.resize(760, 470);
    QApplication::processEvents();
    ASSERT_EQ(ui::OuterWidthTwips(w), 11520.0f);
    ASSERT_EQ(ui::OuterHeightTwips(w), 7455.0f);
    for (const DesignRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ", resized");
        ExpectPlace(*row.control, row.resized);
    }
}

}  // namespace
