// The text box that paints what shows through its frame itself, and the
// pixels of a picture that let what lies beneath show through.
#include <QPaintEvent>
#include <QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <vector>

#include "ui/main_window/text_box.h"
#include "ui/platform/event_hook.h"

namespace {

struct SeeThroughCase {
    const char* name;
    qreal ratio;
    QSize devicePixels;
    std::vector<std::pair<QPoint, int>> notOpaque;  // device pixel, alpha
    QRegion expected;                               // device-independent pixels
};

TEST(NotOpaquePixels, MarksEveryPixelThatAPixelNotWhollyOpaqueTouches) {
    const std::vector<SeeThroughCase> cases = {
        {"opaque", 1.0, {4, 3}, {}, QRegion()},
        {"corners", 1.0, {4, 3}, {{{0, 0}, 0}, {{3, 2}, 128}}, QRegion(0, 0, 1, 1) + QRegion(3, 2, 1, 1)},
        {"nearly opaque", 1.0, {4, 3}, {{{2, 1}, 254}}, QRegion(2, 1, 1, 1)},
        {"double", 2.0, {4, 4}, {{{3, 3}, 0}}, QRegion(1, 1, 1, 1)},
        // At 1.5 a device pixel can straddle two: both count.
        {"within one", 1.5, {3, 3}, {{{0, 0}, 0}}, QRegion(0, 0, 1, 1)},
        {"straddling", 1.5, {3, 3}, {{{1, 1}, 0}}, QRegion(0, 0, 2, 2)},
        {"straddling a row", 1.5, {3, 3}, {{{2, 1}, 0}}, QRegion(1, 0, 1, 2)},
    };
    for (const SeeThroughCase& c : cases) {
        QImage picture(c.devicePixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        for (const auto& [pixel, alpha] : c.notOpaque) picture.setPixelColor(pixel, QColor(0, 0, 0, alpha));
        picture.setDevicePixelRatio(c.ratio);
        EXPECT_EQ(ui::NotOpaquePixels(picture), c.expected) << c.name;
    }
}

// A box on a parent that fills itself with one colour; the box paints that
// colour beneath its frame itself and counts each time it does.
class TextBoxOnAParent : public ::testing::Test {
protected:
    void SetUp() override {
        parent.resize(200, 100);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Ground);
        parent.setPalette(palette);
        box = new ui::TextBox("abc", &parent, [this](const QWidget&, QPainter& painter, const QRect& part) {
            parts.push_back(part);
            painter.fillRect(part, Ground);
        });
        box->setGeometry(40, 30, 80, 22);
        new ui::EventHook(parent, [this](QEvent* e) {
            parentPaints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        });
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        parts.clear();
        parentPaints = 0;
    }

    static constexpr QColor Ground{0, 128, 255};
    QWidget parent;
    ui::TextBox* box = nullptr;
    std::vector<QRect> parts;
    int parentPaints = 0;
};

TEST_F(TextBoxOnAParent, RepaintsAloneAndPaintsBeneathOnlyWhereItsFrameShowsThrough) {
    const QRegion seeThrough = box->SeeThrough();
    ASSERT_FALSE(seeThrough.isEmpty());  // the style's rounded corners
    const QRect inside = box->rect().adjusted(4, 4, -4, -4);
    EXPECT_FALSE(seeThrough.intersects(inside));

    box->repaint(inside);  // as a caret's repaint
    EXPECT_EQ(parentPaints, 0);
    EXPECT_TRUE(parts.empty());

    box->repaint();
    EXPECT_EQ(parentPaints, 0);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], seeThrough.boundingRect().translated(box->pos()));

    // Drawn on nothing (magenta), the parent with its box looks as a plain box
    // over what the parent paints beneath it.
    QImage own(parent.size(), QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::magenta);
    parent.render(&own);
    box->SetPaintBeneath({});
    box->setAttribute(Qt::WA_OpaquePaintEvent, false);
    QImage plain(parent.size(), QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::magenta);
    parent.render(&plain);
    EXPECT_EQ(own, plain);
}

TEST_F(TextBoxOnAParent, SeeThroughFollowsTheBoxSize) {
    const QRegion before = box->SeeThrough();
    box->resize(120, 40);
    const QRegion after = box->SeeThrough();
    EXPECT_EQ(after.boundingRect(), box->rect());
    EXPECT_NE(after, before);
    EXPECT_EQ(before.boundingRect(), QRect(0, 0, 80, 22));
}

}  // namespace
