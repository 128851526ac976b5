#include "ui/main_window/text_label.h"

#include <QPaintEvent>
#include <algorithm>

namespace ui {

void TextLabel::paintEvent(QPaintEvent* event) {
    // Only the text is drawn: no frame, no background, no picture.
    const bool textOnly = frameShape() == QFrame::NoFrame && !autoFillBackground() && textFormat() == Qt::PlainText &&
                          pixmap().isNull() && margin() == 0 && indent() <= 0;
    if (textOnly && !event->region().intersects(InkRect())) return;
    QLabel::paintEvent(event);
}

QRect TextLabel::InkRect() {
    if (inkKnown_ && inkText_ == text() && inkFont_ == font() && inkContents_ == contentsRect() &&
        inkAlignment_ == alignment() && inkWordWrap_ == wordWrap())
        return ink_;
    inkText_ = text();
    inkFont_ = font();
    inkContents_ = contentsRect();
    inkAlignment_ = alignment();
    inkWordWrap_ = wordWrap();
    const QFontMetrics metrics(inkFont_);
    const int flags = static_cast<int>(inkAlignment_) | (inkWordWrap_ ? Qt::TextWordWrap : 0);
    // The glyphs' overhangs (their most negative bearings) and antialiased
    // edges may reach a little beyond the advances that the bounding
    // rectangle adds up; accents may rise above the line.
    const int across = std::max({0, -metrics.minLeftBearing(), -metrics.minRightBearing()}) + 2;
    const int up = metrics.height() / 2;
    ink_ = metrics.boundingRect(inkContents_, flags, inkText_).adjusted(-across, -up, across, up);
    inkKnown_ = true;
    return ink_;
}

}  // namespace ui
