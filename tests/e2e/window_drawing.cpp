// The main window on a real X server, step by step as a user works in it:
// after each step, what the server holds of the client area is what a whole
// repaint of the window (QWidget::grab) draws, pixel for pixel. The steps
// repaint parts of the window alone (the caret, the list's refill, the
// density field and the group caption), so a part repainted otherwise than a
// whole repaint draws it stays on the server and shows.
//
//   QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.25 window_drawing OUT_FOLDER
//
// Run by drawing_test.py under a window manager at each scale and style.
// Prints a line per step; exits 1 if any step differs, after writing the
// server's picture and the repaint's into OUT_FOLDER.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "active_main_window.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/event_hook.h"

namespace {

struct Difference {
    QSize server;
    QSize repaint;
    int pixels = 0;
    QRect where;  // device pixels
};

Difference Compare(const QImage& server, const QImage& repaint) {
    Difference d{server.size(), repaint.size(), 0, {}};
    const int width = std::min(server.width(), repaint.width());
    const int height = std::min(server.height(), repaint.height());
    for (int y = 0; y < height; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(server.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(repaint.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((s[x] & 0xffffff) == (r[x] & 0xffffff)) continue;
            ++d.pixels;
            d.where |= QRect(x, y, 1, 1);
        }
    }
    return d;
}

// The server's window and the repaint may differ by a device pixel in width
// and height: grab() rounds the window's size times its pixel ratio, the
// server's window is the size that Qt asked for. Anything more means that the
// server has not taken the window's new size yet.
bool Consistent(const Difference& d) {
    return std::abs(d.server.width() - d.repaint.width()) <= 1 && std::abs(d.server.height() - d.repaint.height()) <= 1;
}

QImage Rgb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

// The comparison once the server holds what a whole repaint draws, or, where
// it never comes to that, as it stands after 5 s. The program's flushes reach
// the server before grabWindow's request on the same connection, but Qt's own
// delayed work (a scroll bar has been seen to heal 39 ms after the program had
// handled every event before a round trip through the server) repaints later
// than any such marker shows: a difference stands only once the pictures have
// not come together by then.
Difference Settled(QWidget& window, QImage& server, QImage& repaint) {
    Difference d;  // the last comparison tells whether they came together
    static_cast<void>(QTest::qWaitFor(
        [&] {
            server = Rgb(window.screen()->grabWindow(window.winId()));
            repaint = Rgb(window.grab());
            d = Compare(server, repaint);
            return d.pixels == 0 && Consistent(d);
        },
        5000));
    return d;
}

void Key(QWidget& widget, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

void ClickItem(QListWidget& list, int row) {
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(row)).center());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fputs("usage: window_drawing OUT_FOLDER\n", stderr);
        return 2;
    }
    const QDir out(app.arguments()[1]);
    QApplication::setCursorFlashTime(0);  // a caret that stays drawn, so both pictures hold it
    ActiveMainWindow shown;
    if (!shown.Show()) return 2;
    Форма1& window = shown.window;
    QLineEdit& search = *window.controls().Текст1;
    QListWidget& list = *window.controls().Список1;
    // A new size, within the screen's free area with the frame around it (the
    // server holds nothing of what lies beyond the screen).
    const auto resize = [&window](QSize by) {
        const QSize frame = window.frameGeometry().size() - window.size();
        const QSize size = (window.size() + by).boundedTo(window.screen()->availableGeometry().size() - frame);
        window.resize(size);
        if (!QTest::qWaitFor([&] { return window.size() == size; }))
            std::printf("the window stayed %dx%d, not %dx%d\n", window.width(), window.height(), size.width(),
                        size.height());
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"shown", [] {}},
        {"typed 1", [&] { Key(search, Qt::Key_1, QStringLiteral("1")); }},
        {"typed 2, then Backspace",
         [&] {
             Key(search, Qt::Key_2, QStringLiteral("2"));
             Key(search, Qt::Key_Backspace);
         }},
        {"caret moved left and back",
         [&] {
             Key(search, Qt::Key_Left);
             Key(search, Qt::Key_End);
         }},
        {"chose the third material", [&] { ClickItem(list, 2); }},
        {"chose the last material", [&] { ClickItem(list, list.count() - 1); }},
        {"clicked into the search box and typed 0",
         [&] {
             QTest::mouseClick(&search, Qt::LeftButton, Qt::NoModifier, search.rect().center());
             Key(search, Qt::Key_End);
             Key(search, Qt::Key_0, QStringLiteral("0"));
         }},
        {"emptied the search box",
         [&] {
             Key(search, Qt::Key_Backspace);
             Key(search, Qt::Key_Backspace);
         }},
        {"typed 1 again and chose the first material",
         [&] {
             Key(search, Qt::Key_1, QStringLiteral("1"));
             ClickItem(list, 0);
         }},
        {"made larger",
         [&] {
             resize({61, 47});
         }},
        {"chose the second material", [&] { ClickItem(list, 1); }},
        {"made smaller",
         [&] {
             resize({-151, -80});
         }},
        {"chose the last material again", [&] { ClickItem(list, list.count() - 1); }},
        {"made larger again",
         [&] {
             resize({60, 50});
         }},
        {"typed 2 into the search box",
         [&] {
             search.setFocus();
             Key(search, Qt::Key_2, QStringLiteral("2"));
         }},
        {"caret blinked, then stayed",
         [&] {
             // The caret's own repaints: four of them, then drawn for good.
             int paints = 0;
             const ui::EventHook hook(search, [&paints](QEvent* e) {
                 paints += e->type() == QEvent::Paint ? 1 : 0;
                 return false;
             });
             QApplication::setCursorFlashTime(100);
             if (!QTest::qWaitFor([&paints] { return paints >= 4; })) std::printf("the caret did not blink\n");
             QApplication::setCursorFlashTime(0);
         }},
    };
    // One line a step: "name: N", the differing pixels, then where they lie.
    bool allSame = true;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].second();
        QImage server, repaint;
        const Difference d = Settled(window, server, repaint);
        std::printf("%s: %d", steps[i].first, d.pixels);
        if (d.pixels > 0) {
            const QRect r = d.where;
            const qreal ratio = window.devicePixelRatioF();
            std::printf(" in device pixels x %d..%d, y %d..%d (window x %.1f..%.1f, y %.1f..%.1f)", r.left(), r.right(),
                        r.top(), r.bottom(), r.left() / ratio, (r.right() + 1) / ratio, r.top() / ratio,
                        (r.bottom() + 1) / ratio);
            // The control that holds the middle of the differing pixels.
            const QWidget* control = window.childAt((QRectF(r).center() / ratio).toPoint());
            if (control == nullptr) control = &window;
            std::printf(" in %s %s", control->metaObject()->className(), qPrintable(control->objectName()));
            const QString name = QStringLiteral("step%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            server.save(out.filePath(name + QStringLiteral("-server.png")));
            repaint.save(out.filePath(name + QStringLiteral("-repaint.png")));
        }
        if (!Consistent(d)) std::printf("; the server's window has not taken the window's size");
        if (d.server != d.repaint)
            std::printf("; server %dx%d, repaint %dx%d of a window of %dx%d at %g", d.server.width(), d.server.height(),
                        d.repaint.width(), d.repaint.height(), window.width(), window.height(),
                        window.devicePixelRatioF());
        std::printf("\n");
        std::fflush(stdout);
        allSame = allSame && d.pixels == 0 && Consistent(d);
    }
    return allSame ? 0 : 1;
}
