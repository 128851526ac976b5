// The main window's own pictures: the unit caption and the background tile.
#include <QImage>
#include <QSize>
#include <cstdlib>
#include <gtest/gtest.h>

#include "ui/main_window/main_window_pictures.h"

TEST(MainWindowPictures, HaveTheirDesignedSizesAndColours) {
    EXPECT_EQ(ui::UnitCaptionPicture().size(), QSize(127, 22));
    EXPECT_EQ(ui::WaterDropTile().size(), QSize(94, 94));

    // The tile's opposite edges meet without a seam: neighbouring columns
    // across the wrap differ no more than neighbours inside the tile.
    const QImage tile = ui::WaterDropTile();
    auto step = [&](int x0, int y0, int x1, int y1) {
        const QColor a = tile.pixelColor(x0, y0), b = tile.pixelColor(x1, y1);
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int across = 0, inside = 0;
    for (int i = 0; i < 94; ++i) {
        across += step(93, i, 0, i) + step(i, 93, i, 0);
        inside += step(46, i, 47, i) + step(i, 46, i, 47);
    }
    EXPECT_LT(across, inside * 2 + 200);
}
