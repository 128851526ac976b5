/*
 * The SansSerif hint lets Qt fall back to another sans-serif face where Liberation Sans is
 * missing.
 */
#include "ui/widgets/design_font.h"

namespace ui {

QFont DesignFont(qreal points, bool bold, bool underline) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace ui
