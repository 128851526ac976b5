/*
 * Draws two pictures in code. One is a 94-pixel square tile of faint cloudy ground with scattered
 * drops, which repeats without seams. The other is the unit caption, drawn over that tile. Scatter
 * gives the same sequence on every run, so each call draws the same drops. UnitCaptionPicture
 * draws its own copy of the tile as its ground.
 */
#include "ui/main_window/main_window_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

#include "ui/widgets/design_colours.h"
#include "ui/widgets/design_font.h"

namespace ui {
namespace {

constexpr int TileSize = 94;

// A fixed sequence of pseudo-random numbers, so that every run draws the same.
class Scatter {
public:
    int Next(int range) {
        // Each call advances the state and returns the bits above the low 16, reduced modulo
        // range, which must be positive.
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<unsigned>(range));
    }

private:
    unsigned state_ = 20060227u;
};

// The rim sits 0.6 px down and right beneath the body, and a white highlight sits up and to the
// left. Each ellipse is 10% taller than it is wide.
void DrawDrop(QPainter& p, double cx, double cy, double r, bool white) {
    const QColor rim = white ? QColor(198, 210, 246) : QColor(168, 186, 238);
    const QColor body = white ? QColor(250, 252, 255) : QColor(204, 216, 250);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(QPointF(cx + 0.6, cy + 0.6), r, r * 1.1);
    p.setBrush(body);
    p.drawEllipse(QPointF(cx, cy), r, r * 1.1);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(cx - r * 0.35, cy - r * 0.4), r * 0.3, r * 0.3);
}

}  // namespace

QImage WaterDropTile() {
    QImage image(TileSize, TileSize, QImage::Format_RGB32);
    // A faint cloudy ground whose waves repeat every 94 pixels both ways.
    const double k = 2.0 * std::numbers::pi / TileSize;
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            // Every frequency is a whole multiple of k, so each term repeats over 94 px. For
            // example, the first term's argument grows by 4π from x to x+94.
            const double v = 2.2 * std::sin(k * x * 2 + 0.7) * std::cos(k * y * 3) +
                             1.6 * std::sin(k * (x + y) * 1 + 1.3) + 1.1 * std::cos(k * (x - 2 * y));
            const int d = static_cast<int>(std::lround(v));
            // The absolute value of v is at most 4.9, so d lies between -5 and 5. Blue is capped
            // at 255: when d is 5, 253+2 gives 255.
            image.setPixelColor(x, y, QColor(224 + d, 232 + d, std::min(255, 253 + d / 2)));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    Scatter scatter;
    for (int i = 0; i < 16; ++i) {
        const double cx = scatter.Next(TileSize);
        const double cy = scatter.Next(TileSize);
        // The radius runs from 1.5 to 3.5 in steps of 0.5. Two draws in three come out white.
        const double r = 1.5 + scatter.Next(5) * 0.5;
        const bool white = scatter.Next(3) != 0;
        // Drawn again one tile away on every side, so a drop cut by an edge
        // goes on at the opposite edge.
        for (int dx = -TileSize; dx <= TileSize; dx += TileSize)
            for (int dy = -TileSize; dy <= TileSize; dy += TileSize) DrawDrop(p, cx + dx, cy + dy, r, white);
    }
    return image;
}

QImage UnitCaptionPicture() {
    QImage image(127, 22, QImage::Format_RGB32);
    const QImage tile = WaterDropTile();
    QPainter p(&image);
    p.drawTiledPixmap(image.rect(), QPixmap::fromImage(tile));

    struct Piece {
        const char16_t* text;
        bool raised;
    };
    const std::array<Piece, 5> pieces{
        {{u"(г/см", false}, {u"3", true}, {u" или кг/дм", false}, {u"3", true}, {u")", false}}};
    QFont normal = DesignFont(9.75, true);  // sized in pixels below, from 13 px down
    QFont small = normal;
    int size = 13;
    int width = 0;
    // The pixel size steps down from 13 until the pieces' total width fits in 123 px. If nothing
    // fits, the fonts and the width stay at size 9.
    for (; size > 8; --size) {
        normal.setPixelSize(size);
        // Integer two thirds: 13 px gives 8 px, and 9 px gives 6 px.
        small.setPixelSize(size * 2 / 3);
        width = 0;
        for (const Piece& piece : pieces)
            width += QFontMetrics(piece.raised ? small : normal).horizontalAdvance(QString::fromUtf16(piece.text));
        if (width <= image.width() - 4) break;
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Maroon);
    const QFontMetrics nm(normal);
    // This centres the normal font's ascent-to-descent box vertically.
    const int baseline = (image.height() + nm.ascent() - nm.descent()) / 2;
    int x = (image.width() - width) / 2;
    for (const Piece& piece : pieces) {
        const QString text = QString::fromUtf16(piece.text);
        p.setFont(piece.raised ? small : normal);
        // Raised pieces stand half the normal ascent above the baseline.
        p.drawText(x, piece.raised ? baseline - nm.ascent() / 2 : baseline, text);
        x += QFontMetrics(p.font()).horizontalAdvance(text);
    }
    return image;
}

}  // namespace ui
