/*
 * Keeps a control's geometry in twips although the widget holds whole pixels. Setting converts
 * twips to pixels with the control's per-axis factor, records the exact twips through Remember,
 * then applies the geometry; reading returns the recorded value only while it still converts to
 * the pixel value the control has, and otherwise converts the pixels.
 */
#include "ui/platform/control_twips.h"

#include <QWidget>
#include <cmath>

#include "ui/platform/remembered_twips.h"
#include "ui/platform/twips.h"

namespace ui {
namespace {

// A template, so one switch serves the const record that Recall gives and the writable one that
// Remember gives.
template <typename Record>
auto& Remembered(Record& record, Edge edge) {
    switch (edge) {
        case Edge::Left:
            return record.left;
        case Edge::Top:
            return record.top;
        case Edge::Width:
            return record.width;
        case Edge::Height:
            return record.height;
    }
    // Reached only for a value outside the four enumerators.
    return record.left;
}

bool Horizontal(Edge edge) { return edge == Edge::Left || edge == Edge::Width; }

int PixelsOf(const QWidget& c, Edge edge) {
    switch (edge) {
        case Edge::Left:
            return c.x();
        case Edge::Top:
            return c.y();
        case Edge::Width:
            return c.width();
        case Edge::Height:
            return c.height();
    }
    return 0;
}

float Factor(const QWidget& c, Edge edge) { return Horizontal(edge) ? TwipsPerPixelX(c) : TwipsPerPixelY(c); }

}  // namespace

float ControlTwips(const QWidget& control, Edge edge) { return ControlTwips(control, edge, Factor(control, edge)); }

float ControlTwips(const QWidget& control, Edge edge, float tpp) {
    const int px = PixelsOf(control, edge);
    // A value remembered for this edge is given back only if it still lands on the control's
    // present pixel; once anything has moved the control, the pixels are converted instead.
    if (const RememberedTwips* record = Recall(control)) {
        if (const std::optional<float> twips = Remembered(*record, edge); twips && TwipsToPixels(*twips, tpp) == px)
            return *twips;
    }
    return PixelsToTwips(px, tpp);
}

bool SetControlTwips(QWidget& control, Edge edge, float twips) {
    // NaN and infinities are refused before any conversion.
    if (!std::isfinite(twips)) return false;
    const bool size = edge == Edge::Width || edge == Edge::Height;
    if (size && twips < 0.0f) return false;
    // Converted to 64 bits, so a huge value is compared with the widget limit instead of
    // overflowing an int.
    const std::int64_t px = TwipsToPixels(twips, Factor(control, edge));
    if (px > QWIDGETSIZE_MAX || px < -QWIDGETSIZE_MAX) return false;
    const int p = static_cast<int>(px);
    QRect g = control.geometry();
    switch (edge) {
        case Edge::Left:
            g.moveLeft(p);
            break;
        case Edge::Top:
            g.moveTop(p);
            break;
        case Edge::Width:
            g.setWidth(p);
            break;
        case Edge::Height:
            g.setHeight(p);
            break;
    }
    // Recorded before setGeometry, so anything that reads ControlTwips during the move or resize
    // events setGeometry may send sees the new value.
    Remembered(Remember(control), edge) = twips;
    control.setGeometry(g);
    return true;
}

// Each edge is set on its own and the results are not checked: a refused value leaves that edge as
// it was while the others still apply.
void PlaceControl(QWidget& control, float left, float top, float width, float height) {
    SetControlTwips(control, Edge::Left, left);
    SetControlTwips(control, Edge::Top, top);
    SetControlTwips(control, Edge::Width, width);
    SetControlTwips(control, Edge::Height, height);
}

}  // namespace ui
