// The about window on real widgets: its design, the one shared instance that
// is built afresh on each opening, the licence box that refuses typing, the
// exit picture, the strip background and dragging by the mouse.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

#include "test_helpers.h"
#include "tests/row_name.h"
#include "ui/about_window/about_texts.h"
#include "ui/about_window/about_window.h"
#include "ui/about_window/strip_picture.h"
#include "ui/widgets/image_control.h"

namespace {

using uitest::CommitFromInputMethod;
using uitest::Key;
using uitest::Type;

QString PlainText(const QTextEdit* box) { return box->toPlainText(); }

// The about windows shown: the top-level windows with the about window's
// caption.
std::vector<QWidget*> OpenAboutWindows() {
    std::vector<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QStringLiteral(u"Форма2") && w->isVisible()) open.push_back(w);
    return open;
}

// Each test starts with the about window open and shown, freshly built, and
// with no drag under way; the one object of the run stays across tests.
class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Форма2* about = Форма2::Existing(); about != nullptr && about->Window() != nullptr)
            about->CloseAboutWindow();
        QApplication::processEvents();
        Форма2::ShowAboutWindow();
        object = Форма2::Existing();
        ASSERT_NE(object, nullptr);
        window = object->Window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        object->DragAboutWindow(0, 0, 0.0f, 0.0f);  // a move with no button ends any drag
        pointer = window->pos() + QPoint(5, 100);   // over the pink background
    }

    void TearDown() override {
        // Let go of any button the test left down, on the window that is open
        // now (the one the test started with may be gone).
        window = object != nullptr ? object->Window() : nullptr;
        if (window != nullptr) {
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                if (held & b) QTest::mouseRelease(window->windowHandle(), b, {}, Local());
        }
        held = {};
    }

    QPoint Local() const { return pointer - window->pos(); }

    // The pointer moves to a global position; the event goes to the window,
    // which hands it to the element under the pointer (or holding the press).
    void MoveTo(QPoint global) {
        pointer = global;
        QTest::mouseMove(window->windowHandle(), Local());
    }

    void Press(Qt::MouseButton b) {
        held |= b;
        QTest::mousePress(window->windowHandle(), b, {}, Local());
    }

    void Release(Qt::MouseButton b) {
        held &= ~Qt::MouseButtons(b);
        QTest::mouseRelease(window->windowHandle(), b, {}, Local());
    }

    // The pointer to the middle of a control of the window.
    void PointAt(QWidget& control) {
        pointer = window->pos() + control.mapTo(window, QPoint(control.width() / 2, control.height() / 2));
        QTest::mouseMove(window->windowHandle(), Local());
    }

    const Форма2::Controls& controls() const { return object->controls(); }

    Форма2* object = nullptr;
    QWidget* window = nullptr;
    QPoint pointer;
    Qt::MouseButtons held;
};

TEST_F(AboutWindowTest, IsBuiltAsDesigned) {
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->size(), QSize(465, 313));  // 6975 x 4695 twips at 15 twips per pixel
    EXPECT_EQ(controls().Метка1->text(), QStringLiteral(u"Тарвелина v.1.1"));
    EXPECT_EQ(controls().Метка5->text(), QStringLiteral(u"от 27.02.2006 г."));
    // The licence's lines end in CR LF; the box shows each as one line break.
    const QString licence = ui::LicenceAgreement();
    EXPECT_EQ(licence.count(QStringLiteral("\r\n")), licence.count(QLatin1Char('\n')));
    EXPECT_EQ(licence.count(QStringLiteral("\r\n")), licence.count(QLatin1Char('\r')));
    EXPECT_EQ(PlainText(controls().Текст1), QString(licence).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(PlainText(controls().Текст3), ui::AdvertText());
    EXPECT_EQ(controls().Текст2->text(), ui::AuthorEmail());
    EXPECT_EQ(controls().Метка3->text(), ui::AuthorLine());
    EXPECT_EQ(controls().Метка2->text(), ui::AdvertHeading());
    EXPECT_EQ(controls().Текст2->parentWidget(), controls().Рамка1);
    EXPECT_EQ(controls().Метка3->parentWidget(), controls().Рамка1);
    EXPECT_EQ(controls().Рамка1->geometry(), QRect(264, 96, 145, 57));
    EXPECT_EQ(controls().Изображение2->geometry(), QRect(424, 120, 32, 32));
    EXPECT_FALSE(controls().Picture1->isVisible());
    EXPECT_FALSE(controls().Изображение1->isVisible());
    EXPECT_TRUE(controls().Изображение2->isVisible());
    // The licence is longer than its box.
    EXPECT_GT(controls().Текст1->verticalScrollBar()->maximum(), 0);
    // The e-mail box takes text of any length.
    const QString longText(40000, QChar(u'ж'));
    controls().Текст2->setText(longText);
    EXPECT_EQ(controls().Текст2->text(), longText);
}

TEST_F(AboutWindowTest, TabMovesBetweenLicenceAndAdvertisementOnly) {
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), controls().Текст1);
    Key(*controls().Текст1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), controls().Текст3);
    Key(*controls().Текст3, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), controls().Текст1);
    // Текст2 takes the focus by a click only.
    QTest::mouseClick(controls().Текст2, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), controls().Текст2);
}

TEST_F(AboutWindowTest, ShowingAgainKeepsOneWindow) {
    Форма2::ShowAboutWindow();
    Форма2::ShowAboutWindow();
    EXPECT_EQ(object->Window(), window);
    EXPECT_EQ(OpenAboutWindows(), std::vector<QWidget*>{window});
}

TEST_F(AboutWindowTest, ReopeningBuildsItAfresh) {
    const QPoint defaultPlace = window->pos();
    Type(*controls().Текст3, QStringLiteral(u"ещё строка"));
    controls().Текст2->setFocus();
    Type(*controls().Текст2, QStringLiteral(u"ж"));
    ASSERT_NE(PlainText(controls().Текст3), ui::AdvertText());
    ASSERT_NE(controls().Текст2->text(), ui::AuthorEmail());
    PointAt(*controls().Метка1);  // moves the window off its default place
    Press(Qt::LeftButton);
    MoveTo(pointer + QPoint(1, 1));
    MoveTo(pointer + QPoint(30, 20));
    Release(Qt::LeftButton);
    ASSERT_NE(window->pos(), defaultPlace);
    const auto dragging = object->dragState().Dragging;
    const auto startX = object->dragState().DragStartX;

    PointAt(*controls().Изображение2);
    Press(Qt::LeftButton);
    ASSERT_TRUE(controls().Изображение1->isVisible());  // the pressed door
    QPointer<QWidget> old = window;
    Release(Qt::LeftButton);
    EXPECT_EQ(object->Window(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());

    Форма2::ShowAboutWindow();
    window = object->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PlainText(controls().Текст3), ui::AdvertText());
    EXPECT_EQ(controls().Текст2->text(), ui::AuthorEmail());
    EXPECT_TRUE(controls().Изображение2->isVisible());
    EXPECT_FALSE(controls().Изображение1->isVisible());
    EXPECT_EQ(window->pos(), defaultPlace);
    // The drag state belongs to the object and outlives the window.
    EXPECT_EQ(object->dragState().Dragging, dragging);
    EXPECT_EQ(object->dragState().DragStartX, startX);
}

TEST_F(AboutWindowTest, LicenceBoxRefusesTypingButBackspace) {
    QTextEdit& box = *controls().Текст1;
    box.setFocus();
    box.moveCursor(QTextCursor::End);
    const QString before = PlainText(&box);
    Type(box, QStringLiteral(u"жW1, "));
    Key(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Key(box, Qt::Key_V, Qt::ControlModifier);  // paste is refused too
    // Ctrl+Backspace types code 127, refused: no word before the caret goes.
    Key(box, Qt::Key_Backspace, Qt::ControlModifier, QStringLiteral("\x7f"));
    CommitFromInputMethod(box, QStringLiteral(u"ж"));
    EXPECT_EQ(PlainText(&box), before);
    Key(box, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(PlainText(&box), before.chopped(1));
    // The other boxes take typing like any box, from an input method too.
    controls().Текст3->moveCursor(QTextCursor::End);
    Type(*controls().Текст3, QStringLiteral(u"ж"));
    CommitFromInputMethod(*controls().Текст3, QStringLiteral(u"ю"));
    EXPECT_EQ(PlainText(controls().Текст3), ui::AdvertText() + QStringLiteral(u"жю"));
    const QString advert = PlainText(controls().Текст3);
    Key(*controls().Текст3, Qt::Key_Backspace, Qt::ControlModifier, QStringLiteral("\x7f"));
    // A whole word went: the one typed onto, back to the slash before it.
    ASSERT_TRUE(ui::AdvertText().endsWith(QStringLiteral("/massa")));
    EXPECT_EQ(PlainText(controls().Текст3), ui::AdvertText().chopped(5));
}

struct ButtonRow {
    const char* name;
    Qt::MouseButton button;
};

class AnyButtonOnTheExitPicture : public AboutWindowTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(AnyButtonOnTheExitPicture, Closes) {
    const Qt::MouseButton b = GetParam().button;
    PointAt(*controls().Изображение2);
    Press(b);
    EXPECT_TRUE(controls().Изображение1->isVisible());
    EXPECT_FALSE(controls().Изображение2->isVisible());
    EXPECT_EQ(object->Window(), window);  // the press alone does not close
    // The closed window deletes itself: held by a guard that knows when.
    const QPointer<QWidget> closed = window;
    Release(b);
    window = nullptr;
    EXPECT_EQ(object->Window(), nullptr);
    EXPECT_TRUE(closed.isNull() || !closed->isVisible());
    EXPECT_TRUE(OpenAboutWindows().empty());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

INSTANTIATE_TEST_SUITE_P(Rows, AnyButtonOnTheExitPicture,
                         ::testing::Values(ButtonRow{"left", Qt::LeftButton}, ButtonRow{"right", Qt::RightButton},
                                           ButtonRow{"middle", Qt::MiddleButton}),
                         testing_rows::ByName());

// The strip: a red-and-white rail at the top, pale pink, the rail mirrored.
TEST(AboutStripPicture, IsTheDescribedStrip) {
    const QImage strip = ui::AboutStripPicture();
    ASSERT_EQ(strip.size(), QSize(14, 314));
    EXPECT_EQ(strip.depth(), 24);
    // Pale pink, 255, 223, 223, its green and blue dithered alike by -1 to +2.
    auto palePink = [](QColor c) {
        return c.red() == 255 && c.green() == c.blue() && c.green() >= 222 && c.green() <= 225;
    };
    for (int x = 0; x < 14; ++x) {
        EXPECT_EQ(strip.pixelColor(x, 0), QColor(255, 87, 80));
        EXPECT_EQ(strip.pixelColor(x, 21), QColor(255, 0, 0));
        EXPECT_EQ(strip.pixelColor(x, 291), QColor(255, 0, 0));
        EXPECT_EQ(strip.pixelColor(x, 313), QColor(255, 87, 80));
        for (int y : {22, 150, 290}) EXPECT_TRUE(palePink(strip.pixelColor(x, y))) << x << "," << y;
    }
    // Each rail passes through white, less at most the dither's one level down.
    auto whitest = [&](int from, int to) {
        int best = 0;
        for (int y = from; y < to; ++y) best = std::max(best, strip.pixelColor(7, y).blue());
        return best;
    };
    EXPECT_GE(whitest(0, 22), 254);
    EXPECT_GE(whitest(291, 314), 254);
}

// 34 strips side by side in one row, the last one cut at the right edge, all
// of them cut at the bottom: the window's background is the strip repeated
// every 14 pixels wherever no control covers it. Each row: a line of pixels
// that no control covers, across the whole window.
struct LineRow {
    const char* name;
    int y;
};

class AboutBackgroundLine : public AboutWindowTest, public ::testing::WithParamInterface<LineRow> {};

TEST_P(AboutBackgroundLine, IsTheStripRepeated) {
    const int y = GetParam().y;
    const QImage shown = window->grab().toImage();
    const QImage strip = ui::AboutStripPicture();
    ASSERT_EQ(shown.size(), QSize(465, 313));
    // Every pixel is compared; the first that differs is shown, and the count
    // says how many are the strip's.
    int matching = 0;
    for (int x = 0; x < shown.width(); ++x) {
        const QColor want = strip.pixelColor(x % 14, y);
        if (shown.pixelColor(x, y) == want) {
            ++matching;
        } else if (matching == x) {
            EXPECT_EQ(shown.pixelColor(x, y), want) << x << "," << y;
        }
    }
    EXPECT_EQ(matching, 465);
}

INSTANTIATE_TEST_SUITE_P(Rows, AboutBackgroundLine,
                         ::testing::Values(LineRow{"y0", 0}, LineRow{"y5", 5}, LineRow{"y11", 11}, LineRow{"y21", 21},
                                           LineRow{"y22", 22}, LineRow{"y25", 25}, LineRow{"y283", 283},
                                           LineRow{"y290", 290}, LineRow{"y291", 291}, LineRow{"y300", 300},
                                           LineRow{"y312", 312}),
                         testing_rows::ByName());

// Pink shows between the controls, below the labels.
TEST_F(AboutWindowTest, BackgroundShowsBetweenTheControls) {
    const QImage shown = window->grab().toImage();
    const QImage strip = ui::AboutStripPicture();
    EXPECT_EQ(shown.pixelColor(5, 100), strip.pixelColor(5, 100));
    EXPECT_EQ(shown.pixelColor(460, 200), strip.pixelColor(460 % 14, 200));
}

// A table row names a control by its member, since each row's window is
// built afresh.
using C = Форма2::Controls;
template <auto Member>
QWidget* Pick(const C& c) {
    return c.*Member;
}

struct ControlRow {
    const char* name;
    QWidget* (*control)(const C&);  // none: the background
};

// Dragging with the left button by the background or by a label or the frame
// moves the window by the pointer's movement, step by step.
class LeftButtonDrag : public AboutWindowTest, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(LeftButtonDrag, MovesTheWindowStepByStep) {
    const char* name = GetParam().name;
    QWidget* control = GetParam().control != nullptr ? GetParam().control(controls()) : nullptr;
    if (control != nullptr) {
        PointAt(*control);
        // On the frame, a spot beside its text box and label.
        if (control == controls().Рамка1) MoveTo(window->pos() + QPoint(268, 144));
    } else {
        MoveTo(window->pos() + QPoint(5, 100));
    }
    QWidget* under = window->childAt(Local());
    ASSERT_EQ(under, control) << "the pointer is not on " << name;
    Press(Qt::LeftButton);
    const QPoint start = window->pos();
    // The first move with the button down starts the drag where the
    // pointer is then, moving nothing.
    MoveTo(pointer + QPoint(1, 1));
    EXPECT_EQ(object->dragState().Dragging, -1);
    EXPECT_EQ(window->pos(), start);
    // 300 twips to the right and 150 down, in five steps.
    for (int step = 1; step <= 5; ++step) {
        MoveTo(pointer + QPoint(4, 2));
        EXPECT_EQ(window->pos(), start + QPoint(4, 2) * step) << "step " << step;
    }
    Release(Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + QPoint(20, 10));
    // The release alone does not end the drag; a move with no button does.
    EXPECT_EQ(object->dragState().Dragging, -1);
    MoveTo(pointer + QPoint(3, 3));
    EXPECT_EQ(object->dragState().Dragging, 0);
    EXPECT_EQ(window->pos(), start + QPoint(20, 10));
}

// Метка5 lies within Метка1 and above it.
INSTANTIATE_TEST_SUITE_P(Rows, LeftButtonDrag,
                         ::testing::Values(ControlRow{"background", nullptr}, ControlRow{"Metka1", &Pick<&C::Метка1>},
                                           ControlRow{"Metka2", &Pick<&C::Метка2>},
                                           ControlRow{"Metka3", &Pick<&C::Метка3>},
                                           ControlRow{"Metka5", &Pick<&C::Метка5>},
                                           ControlRow{"Ramka1", &Pick<&C::Рамка1>}),
                         testing_rows::ByName());

TEST_F(AboutWindowTest, RightOrBothButtonsEndADragAndMoveNothing) {
    // The right button alone.
    Press(Qt::RightButton);
    const QPoint start = window->pos();
    MoveTo(pointer + QPoint(0, 10));
    MoveTo(pointer + QPoint(0, 10));
    EXPECT_EQ(window->pos(), start);
    EXPECT_EQ(object->dragState().Dragging, 0);
    Release(Qt::RightButton);

    // The right button joins a left-button drag under way.
    Press(Qt::LeftButton);
    MoveTo(pointer + QPoint(1, 0));
    MoveTo(pointer + QPoint(6, 0));
    const QPoint dragged = window->pos();
    ASSERT_EQ(dragged, start + QPoint(6, 0));
    Press(Qt::RightButton);
    MoveTo(pointer + QPoint(10, 10));
    EXPECT_EQ(object->dragState().Dragging, 0);
    EXPECT_EQ(window->pos(), dragged);
    Release(Qt::RightButton);
    // Left alone again: a new drag starts at the pointer's new place.
    MoveTo(pointer + QPoint(5, 5));
    EXPECT_EQ(object->dragState().Dragging, -1);
    EXPECT_EQ(window->pos(), dragged);
    MoveTo(pointer + QPoint(5, 5));
    EXPECT_EQ(window->pos(), dragged + QPoint(5, 5));
    Release(Qt::LeftButton);
}

class PressOnATextBox : public AboutWindowTest, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(PressOnATextBox, NeverDrags) {
    QWidget* box = GetParam().control(controls());
    PointAt(*box);
    const QPoint start = window->pos();
    Press(Qt::LeftButton);
    for (int step = 0; step < 4; ++step) MoveTo(pointer + QPoint(7, 3));
    // Off the box as well: the box holds the press.
    MoveTo(window->pos() + QPoint(5, 100));
    MoveTo(pointer + QPoint(7, 3));
    EXPECT_EQ(window->pos(), start);
    EXPECT_EQ(object->dragState().Dragging, 0);
    Release(Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(Rows, PressOnATextBox,
                         ::testing::Values(ControlRow{"Tekst1", &Pick<&C::Текст1>},
                                           ControlRow{"Tekst3", &Pick<&C::Текст3>},
                                           ControlRow{"Tekst2", &Pick<&C::Текст2>}),
                         testing_rows::ByName());

TEST_F(AboutWindowTest, PressOnTheExitPictureNeverDrags) {
    PointAt(*controls().Изображение2);
    const QPoint start = window->pos();
    Press(Qt::LeftButton);
    for (int step = 0; step < 4; ++step) MoveTo(pointer + QPoint(-7, 3));
    EXPECT_EQ(window->pos(), start);
    EXPECT_EQ(object->dragState().Dragging, 0);
    Release(Qt::LeftButton);
    EXPECT_EQ(object->Window(), nullptr);  // the release still closes
    Форма2::ShowAboutWindow();
    window = object->Window();
}

// A minimised or maximised window is never moved by the program, and the drag
// state is left as it was; back in the normal state, the drag goes on.
struct StateRow {
    const char* name;
    Qt::WindowState state;
};

class AboutWindowInState : public AboutWindowTest, public ::testing::WithParamInterface<StateRow> {};

TEST_P(AboutWindowInState, IsNotDragged) {
    // A drag under way from 75, 1500 twips, begun in the normal state where
    // the pointer is, so that it moves nothing yet.
    object->DragAboutWindow(1, 0, 75.0f, 1500.0f);
    window->setWindowState(GetParam().state);
    const QPoint start = window->pos();
    object->DragAboutWindow(1, 0, 375.0f, 1800.0f);
    object->DragAboutWindow(0, 0, 375.0f, 1800.0f);
    EXPECT_EQ(window->pos(), start);
    EXPECT_EQ(object->dragState().Dragging, -1);
    EXPECT_EQ(object->dragState().DragStartX, 75);
    EXPECT_EQ(object->dragState().DragStartY, 1500);
    window->setWindowState(Qt::WindowNoState);
    // In the normal state the same step moves it by 300 x 300 twips.
    const QPoint normal = window->pos();
    object->DragAboutWindow(1, 0, 375.0f, 1800.0f);
    EXPECT_EQ(window->pos(), normal + QPoint(20, 20));
}

INSTANTIATE_TEST_SUITE_P(Rows, AboutWindowInState,
                         ::testing::Values(StateRow{"minimised", Qt::WindowMinimized},
                                           StateRow{"maximised", Qt::WindowMaximized}),
                         testing_rows::ByName());

// The start point is rounded to whole twips, a half to the even neighbour,
// so the step that begins a drag moves by less than half a twip.
TEST_F(AboutWindowTest, DragStartRoundsHalfToEven) {
    object->DragAboutWindow(1, 0, 22.5f, 37.5f);
    EXPECT_EQ(object->dragState().DragStartX, 22);
    EXPECT_EQ(object->dragState().DragStartY, 38);
    object->DragAboutWindow(0, 0, 0.0f, 0.0f);
    object->DragAboutWindow(1, 0, 7.5f, 8.5f);
    EXPECT_EQ(object->dragState().DragStartX, 8);
    EXPECT_EQ(object->dragState().DragStartY, 8);
    // A first move far outside the window keeps the start within 16 bits.
    object->DragAboutWindow(0, 0, 0.0f, 0.0f);
    object->DragAboutWindow(1, 0, 1.0e6f, -1.0e6f);
    EXPECT_EQ(object->dragState().DragStartX, 32767);
    EXPECT_EQ(object->dragState().DragStartY, -32768);
}

}  // namespace
