// The main window's texts at the default size: lists, boxes and labels use the
// font's own word spacing, every group name shows whole, and Метка2 alone keeps
// the wider blanks that break its caption before "буквы".
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>

#include "main_window_fixture.h"
#include "ui/platform/window_frame.h"

namespace {

using uitest::MainWindowTest;
using TextSpacing = MainWindowTest;

// The lines into which a word-wrapping label breaks its caption.
QStringList WrappedLines(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines << label.text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

}  // namespace

TEST_F(TextSpacing, OnlyМетка2HasWiderBlanks) {
    Форма1& w = Open();
    for (QWidget* control : std::initializer_list<QWidget*>{
             w.controls().Комбо1, w.controls().Список1, w.controls().Текст1, w.controls().Текст3, w.controls().Текст4,
             w.controls().Метка1, w.controls().Метка3, w.controls().Комманда1}) {
        EXPECT_EQ(control->font().wordSpacing(), 0.0) << control->metaObject()->className();
    }
    EXPECT_GT(w.controls().Метка2->font().wordSpacing(), 0.0);

    const QStringList lines = WrappedLines(*w.controls().Метка2);
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf16(u"... введите начальные ")));
    EXPECT_EQ(lines[1], QString::fromUtf16(u"буквы (цифры)  материала"));
}

TEST_F(TextSpacing, EveryGroupNameShowsWholeAtTheDefaultSize) {
    Форма1& w = Open();
    ASSERT_EQ(ui::OuterWidthTwips(w), 10000.0f);
    ASSERT_EQ(ui::OuterHeightTwips(w), 6000.0f);
    QListWidget& list = *w.controls().Комбо1;
    // The item delegate keeps this margin on both sides of an item's text.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const QFontMetrics metrics(list.font());
    for (int i = 0; i < list.count(); ++i) {
        const QString name = list.item(i)->text();
        EXPECT_LE(metrics.horizontalAdvance(name) + 2 * margin, list.viewport()->width()) << name.toStdString();
    }
}
