#pragma once
// The font that stands in for the design's MS Sans Serif in both windows and
// in the pictures drawn with text: Liberation Sans, which has Cyrillic letters
// and widths close enough for the captions to fit their designed sizes.
//
//   label->setFont(ui::DesignFont(13.5, true));          // 13.5 pt bold
//   title->setFont(ui::DesignFont(18.0, true, true));    // 18 pt bold underlined
#include <QFont>

namespace ui {

QFont DesignFont(qreal points, bool bold, bool underline = false);

}  // namespace ui
