// The main window's own pictures: the unit caption and the background tile.
#include <QImage>
#include <QSize>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "ui/main_window/main_window_pictures.h"

TEST(MainWindowPictures, HaveTheirDesignedSizesAndColours) {
    EXPECT_EQ(ui::UnitCaptionPicture().size(), QSize(127, 22));
    EXPECT_EQ(ui::WaterDropTile().size(), QSize(94, 94));

    // The tile's opposite edges meet without a seam. The tile is drawn the
    // same on every run: a ground of waves whose period is the tile, which
    // steps by at most 3 (summed over red, green and blue) between
    // neighbouring pixels, and a fixed scatter of drops, each drawn again one
    // tile away so that a drop cut by an edge goes on at the opposite one.
    // Across the wrap, then, only the one drop that the left and right edges
    // cut, at rows 66 to 69, steps more than the ground; and the steps add up
    // to what a pair of neighbouring columns or rows inside the tile gives.
    // A ground of another period, or a cut drop not carried on, raises the
    // sums by a fifth or more.
    const QImage tile = ui::WaterDropTile();
    auto step = [&](int x0, int y0, int x1, int y1) {
        const QColor a = tile.pixelColor(x0, y0), b = tile.pixelColor(x1, y1);
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int acrossColumns = 0, acrossRows = 0, insideColumns = 0, insideRows = 0;
    std::vector<int> roughAcrossColumns, roughAcrossRows;
    for (int i = 0; i < 94; ++i) {
        acrossColumns += step(93, i, 0, i);
        acrossRows += step(i, 93, i, 0);
        insideColumns += step(46, i, 47, i);
        insideRows += step(i, 46, i, 47);
        if (step(93, i, 0, i) > 3) roughAcrossColumns.push_back(i);
        if (step(i, 93, i, 0) > 3) roughAcrossRows.push_back(i);
    }
    EXPECT_EQ(roughAcrossColumns, (std::vector<int>{66, 67, 68, 69}));
    EXPECT_EQ(roughAcrossRows, std::vector<int>{});
    EXPECT_EQ(acrossColumns, 141);
    EXPECT_EQ(acrossRows, 11);
    // The middle of the tile, for comparison: a drop crosses it as well.
    EXPECT_EQ(insideColumns, 137);
    EXPECT_EQ(insideRows, 50);
}
