#pragma once
// A plain-text label drawn over its window's own surface, which paints nothing
// where its text does not reach: a repaint of that surface beside the text (a
// caret in a box that overlaps the label, say) then costs no layout of the
// label's text, and every pixel comes out as before.
//
//   auto* label = new ui::TextLabel(caption, window);
//   label->ClipToText();  // a caption that keeps its text
//
// A label clipped to its text (QWidget::setMask) is not even visited by such a
// repaint. The clip follows the label's size and font; a change of its text,
// alignment or wrapping is met at its next paint, which then paints it again
// whole, so it suits a label whose text stays as it is.
#include <QLabel>

namespace ui {

class TextLabel : public QLabel {
public:
    using QLabel::QLabel;

    void ClipToText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Only the text is drawn: no frame, no background, no picture.
    bool TextOnly() const;
    // Where the text's pixels can lie, for the text, font and size it has.
    QRect InkRect();
    // Sets the clip where the text's pixels can lie now; true if it moved.
    bool UpdateClip();

    QString inkText_;
    QFont inkFont_;
    QRect inkContents_;
    Qt::Alignment inkAlignment_;
    bool inkWordWrap_ = false;
    QRect ink_;
    bool inkKnown_ = false;
    bool clipped_ = false;
    QRect clip_;
};

}  // namespace ui
