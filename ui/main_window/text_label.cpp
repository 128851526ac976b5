#include "ui/main_window/text_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <algorithm>

namespace ui {

void TextLabel::ClipToText() {
    clipped_ = true;
    UpdateClip();
}

bool TextLabel::TextOnly() const {
    return frameShape() == QFrame::NoFrame && !autoFillBackground() && textFormat() == Qt::PlainText &&
           pixmap().isNull() && margin() == 0 && indent() <= 0;
}

void TextLabel::paintEvent(QPaintEvent* event) {
    if (clipped_ && UpdateClip()) {
        // The text has changed under the clip: what this paint may not reach
        // is painted in the next.
        update();
    }
    if (TextOnly() && !event->region().intersects(InkRect())) return;
    QLabel::paintEvent(event);
}

void TextLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (clipped_) UpdateClip();
}

void TextLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (clipped_ && (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)) UpdateClip();
}

bool TextLabel::UpdateClip() {
    // A label that draws more than text, or no text, is left whole.
    const QRect clip = TextOnly() && !text().isEmpty() ? InkRect() & rect() : QRect();
    if (clip == clip_) return false;
    clip_ = clip;
    if (clip_.isEmpty())
        clearMask();
    else
        setMask(clip_);
    return true;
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
