// The about window as the main window's "?" button opens it: one shared
// window, and a program that keeps running while the about window is open
// after the main window was closed through its frame.
//
// Runs the application's event loop, so it has a program of its own: no
// window of another test may keep that loop alive.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <gtest/gtest.h>

#include "test_helpers.h"
#include "ui/about_window/about_window.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/image_control.h"

namespace {

// The about windows shown: the top-level windows with the about window's
// caption.
int OpenAboutWindows() {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QStringLiteral(u"Форма2") && w->isVisible()) ++open;
    return open;
}

// The exit picture of the open about window, pressed and released with
// `button`.
void ClickExitPicture(Форма2& about, Qt::MouseButton button) {
    const QPoint at = about.controls().Изображение2->geometry().center();
    QTest::mousePress(about.Window()->windowHandle(), button, {}, at);
    QTest::mouseRelease(about.Window()->windowHandle(), button, {}, at);
}

// Each test's Form.dat lies in a fresh folder. The shared about window, where
// one is open, is closed when the test goes: also when an assertion ends it
// early, so that the next test starts with none.
class AboutWindowFromMainWindow : public ::testing::Test {
protected:
    ~AboutWindowFromMainWindow() override {
        if (Форма2* about = Форма2::Existing(); about != nullptr && about->Window() != nullptr)
            about->CloseAboutWindow();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const uitest::TempFolder folder{"about_with_main"};
    const std::filesystem::path formDat = folder.Path() / "Form.dat";
};

TEST_F(AboutWindowFromMainWindow, TwoClicksOnQuestionMarkGiveOneWindow) {
    {
        Форма1 main(formDat);
        main.SetShowAboutWindow(&Форма2::ShowAboutWindow);  // as the program wires it
        main.SetExitAction([] {});
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

        QTest::mouseClick(main.controls().Комманда1, Qt::LeftButton);
        ASSERT_NE(Форма2::Existing(), nullptr);
        QWidget* first = Форма2::Existing()->Window();
        ASSERT_NE(first, nullptr);
        // The second click, with the main window active, asks for the open
        // about window to come to the front and take the focus.
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        QTest::mouseClick(main.controls().Комманда1, Qt::LeftButton);
        EXPECT_EQ(Форма2::Existing()->Window(), first);
        EXPECT_EQ(OpenAboutWindows(), 1);
        EXPECT_TRUE(QTest::qWaitForWindowActive(first));
        // Modeless and with no owner: the main window stays usable beside it.
        EXPECT_EQ(first->parentWidget(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(main.isEnabled());

        ClickExitPicture(*Форма2::Existing(), Qt::LeftButton);
        EXPECT_EQ(Форма2::Existing()->Window(), nullptr);
        EXPECT_EQ(OpenAboutWindows(), 0);
        QTest::mouseClick(main.controls().Комманда1, Qt::LeftButton);
        EXPECT_EQ(OpenAboutWindows(), 1);
        Форма2::Existing()->CloseAboutWindow();
        main.hide();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closing the main window through its frame leaves the program running with
// the about window alone; closing the about window then ends it.
TEST_F(AboutWindowFromMainWindow, ProgramRunsUntilTheAboutWindowCloses) {
    Форма1 main(formDat);
    main.SetShowAboutWindow(&Форма2::ShowAboutWindow);
    int exits = 0;
    main.SetExitAction([&exits] { ++exits; });
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QTest::mouseClick(main.controls().Комманда1, Qt::LeftButton);
    ASSERT_EQ(OpenAboutWindows(), 1);

    bool mainClosed = false;
    bool runningWithAboutAlone = false;
    bool aboutClosedByPicture = false;
    bool timedOut = false;
    // The about window is closed once the loop has dealt with the main
    // window's close and all it queued, a quit included, and has gone on to a
    // pass of its own: a call queued behind the close queues the last step,
    // which a quit keeps from running, since the loop ends before its next
    // pass. Steps left over when the loop ends early go with `steps`.
    QObject steps;
    const auto closeAboutWindow = [&] {
        runningWithAboutAlone = !main.isVisible() && OpenAboutWindows() == 1;
        if (Форма2::Existing()->Window() != nullptr) {
            ClickExitPicture(*Форма2::Existing(), Qt::RightButton);
            aboutClosedByPicture = true;
        }
    };
    QTimer::singleShot(0, &steps, [&] {
        mainClosed = main.close();  // as the frame's close button does
        QMetaObject::invokeMethod(
            &steps, [&] { QMetaObject::invokeMethod(&steps, closeAboutWindow, Qt::QueuedConnection); },
            Qt::QueuedConnection);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    watchdog.start(5000);

    const int rc = QApplication::exec();  // ends when the last window closes
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(mainClosed);
    EXPECT_TRUE(runningWithAboutAlone);
    EXPECT_TRUE(aboutClosedByPicture);
    EXPECT_EQ(OpenAboutWindows(), 0);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(std::filesystem::exists(formDat));  // the frame's close ran the unload handler
}

}  // namespace
