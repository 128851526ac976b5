#pragma once
// A text box that paints what lies beneath it itself, and only where its frame
// lets it show through (the frame's rounded corners, as the style draws
// them); the rest of its surface it claims as its own
// (Qt::WA_OpaquePaintEvent). A repaint within the box, such as its caret's on
// every key press, then costs the box's own paint alone, not the window's
// background beneath it as well.
//
//   auto* box = new ui::TextBox(text, window, [window](const QWidget& box, QPainter& painter, const QRect& part) {
//       window->PaintBeneath(box, painter, part);  // in the window's coordinates, clipped
//   });
#include <QImage>
#include <QLineEdit>
#include <QRegion>
#include <QStyle>
#include <functional>

namespace ui {

class TextBox : public QLineEdit {
public:
    // Paints what lies beneath `box` within `part`, a rectangle in the
    // parent's coordinates, as the parent would paint it there; the painter
    // works in the parent's coordinates and is clipped to what shows through.
    using PaintBeneath = std::function<void(const QWidget& box, QPainter& painter, const QRect& part)>;

    TextBox(const QString& text, QWidget* parent, PaintBeneath paintBeneath);

    // Another function for what lies beneath. With none, and with
    // Qt::WA_OpaquePaintEvent cleared, the box paints as a plain QLineEdit
    // over what its parent paints beneath it.
    void SetPaintBeneath(PaintBeneath paintBeneath);

    // Where what lies beneath shows through the box: the pixels that its
    // frame, as the style paints it now, does not cover wholly.
    QRegion SeeThrough() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintBeneath paintBeneath_;
    // SeeThrough() for the frame as it was last drawn; the style, size, state
    // and palette that it was worked out for.
    struct FrameKey {
        const QStyle* style = nullptr;
        QRect rect;
        qreal pixelRatio = 0.0;
        QStyle::State state;
        qint64 palette = 0;
        int lineWidth = 0;
        bool operator==(const FrameKey&) const = default;
    };
    mutable FrameKey seeThroughKey_;
    mutable QRegion seeThrough_;
};

// The pixels, in device-independent pixels, that a pixel of `picture` which is
// not wholly opaque touches; `picture` holds device pixels at its device
// pixel ratio.
QRegion NotOpaquePixels(const QImage& picture);

}  // namespace ui
