#pragma once
// A plain-text label drawn over its window's own surface, which paints nothing
// where its text does not reach: a repaint of that surface beside the text (a
// caret in a box that overlaps the label, say) then costs no layout of the
// label's text, and every pixel comes out as before.
//
//   auto* label = new ui::TextLabel(caption, window);
#include <QLabel>

namespace ui {

class TextLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text's pixels can lie, for the text, font and size it has.
    QRect InkRect();

    QString inkText_;
    QFont inkFont_;
    QRect inkContents_;
    Qt::Alignment inkAlignment_;
    bool inkWordWrap_ = false;
    QRect ink_;
    bool inkKnown_ = false;
};

}  // namespace ui
