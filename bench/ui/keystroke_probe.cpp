#include "keystroke_probe.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QSocketNotifier>
#include <QTimer>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>
#include <xcb/xtest.h>

#include "catalogue/search.h"
#include "ui/platform/event_hook.h"
#include "ui/platform/utf16_text.h"
#include "ui/platform/x11_connection.h"

namespace {

constexpr int Unmeasured = 5;       // keystrokes first, to warm the caches
constexpr int SettleMs = 40;        // before each keystroke
constexpr int QuietMs = 40;         // no event for this long: the loop has gone idle
constexpr int KeyTimeoutMs = 3000;  // no key by then: the window has no focus
constexpr xcb_keysym_t EndKeysym = 0xff57;

// The keycode that types `keysym` on the display, or 0.
xcb_keycode_t KeycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr);
    if (mapping == nullptr) return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKeycode = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int i = 0; i < count * perKeycode && found == 0; ++i)
        if (keysyms[i] == keysym) found = static_cast<xcb_keycode_t>(setup->min_keycode + i / perKeycode);
    std::free(mapping);
    return found;
}

// One keystroke at a time: prepare, send the key, watch until idle, record.
class Probe : public QObject {
public:
    Probe(QLineEdit& box, QListWidget& list, ProbeOptions options)
        : QObject(qApp), box_(box), list_(list), options_(std::move(options)) {
        quiet_.setSingleShot(true);
        quiet_.setInterval(QuietMs);
        connect(&quiet_, &QTimer::timeout, this, [this] { Record(); });
        keyTimeout_.setSingleShot(true);
        keyTimeout_.setInterval(KeyTimeoutMs);
        connect(&keyTimeout_, &QTimer::timeout, this, [] {
            std::fputs("no key or no repaint: is there a window manager, and has the window the focus?\n", stderr);
            QCoreApplication::exit(2);
        });
        // The end of each pass of the event loop: the last one before a
        // quiet spell is when the loop went idle.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { lastPassEnd_ = clock_.nsecsElapsed(); });
        qApp->installEventFilter(this);
        new ui::EventHook(*list_.viewport(), [this](QEvent* e) {
            if (e->type() == QEvent::Paint && phase_ == Phase::Released) {
                keyTimeout_.stop();
                phase_ = Phase::Painted;
                quiet_.start();
            }
            return false;
        });
        clock_.start();
        if (options_.paced) {
            // A line on standard input starts each keystroke; its end, the run.
            auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
            connect(input, &QSocketNotifier::activated, this, [this, input] {
                char buffer[64];
                const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
                if (got <= 0) {
                    input->setEnabled(false);
                    QCoreApplication::exit(got == 0 ? 0 : 2);
                    return;
                }
                for (ssize_t i = 0; i < got; ++i)
                    if (buffer[i] == '\n') Next();
            });
        }
    }

    // The first keystroke: at once, or on the first line of input.
    void Start() {
        if (!options_.paced) Next();
    }

    void Next() {
        phase_ = Phase::Preparing;
        box_.setText(options_.text);
        box_.end(false);
        PutListAt(list_, options_.state);
        QTimer::singleShot(SettleMs, this, [this] {
            phase_ = Phase::WaitingForKey;
            keyTimeout_.start();
            SendEndKey();
        });
    }

private:
    enum class Phase { Waiting, Preparing, WaitingForKey, Timing, Released, Painted };

    // Every event of the program passes here first.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &quiet_ || watched == &keyTimeout_) return false;
        if (phase_ == Phase::Painted) {
            quiet_.start();  // not idle yet
        } else if (e->type() == QEvent::KeyPress && e->spontaneous() && phase_ == Phase::WaitingForKey) {
            start_ = clock_.nsecsElapsed();
            phase_ = Phase::Timing;
        } else if (e->type() == QEvent::KeyRelease && e->spontaneous() && phase_ == Phase::Timing) {
            phase_ = Phase::Released;  // the search runs as this is handled
        }
        return false;
    }

    // Types End through the X server's XTest extension, as xdotool does:
    // the press and the release go out together, so that the time measured
    // is the program's and not that of a process that sends them one by one.
    void SendEndKey() {
        xcb_connection_t* connection = ui::X11Connection();
        if (end_ == 0 && connection != nullptr) end_ = KeycodeOf(connection, EndKeysym);
        if (end_ == 0) {
            std::fputs("no End key to type: the probe needs an X display\n", stderr);
            QCoreApplication::exit(2);
            return;
        }
        xcb_test_fake_input(connection, XCB_KEY_PRESS, end_, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, end_, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection);
    }

    void Record() {
        phase_ = Phase::Waiting;
        const double micros = static_cast<double>(lastPassEnd_ - start_) / 1000.0;
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, micros, std::chars_format::fixed, 1).ptr;
        std::printf("%s%.*s\n", ++done_ > Unmeasured ? "" : "# warm-up ", static_cast<int>(end - text), text);
        if (done_ >= Unmeasured + options_.keystrokes) {
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        if (options_.paced)
            std::fflush(stdout);  // for the runner, which waits for this line
        else
            Next();
    }

    QLineEdit& box_;
    QListWidget& list_;
    const ProbeOptions options_;
    QElapsedTimer clock_;
    QTimer quiet_;
    QTimer keyTimeout_;
    Phase phase_ = Phase::Waiting;
    qint64 start_ = 0;
    qint64 lastPassEnd_ = 0;
    int done_ = 0;
    xcb_keycode_t end_ = 0;  // End's keycode, once looked up
};

}  // namespace

void PutListAt(QListWidget& list, ListState state) {
    if (state == ListState::End)
        list.scrollToBottom();
    else
        list.scrollToTop();
}

ProbeOptions ParseProbeOptions(const QStringList& arguments) {
    ProbeOptions options;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--state=end")) options.state = ListState::End;
        if (argument.startsWith(QLatin1String("--text="))) options.text = argument.mid(7);
        if (argument.startsWith(QLatin1String("--keystrokes="))) options.keystrokes = argument.mid(13).toInt();
        if (argument == QLatin1String("--paced")) options.paced = true;
    }
    return options;
}

QStringList NamesFoundFor(const QString& text) {
    catalogue::NameList found;
    catalogue::ListMaterialsByPrefix(ui::ToView(text), found);
    QStringList names;
    for (std::u16string_view name : found) names.append(ui::ToStaticQString(name));
    return names;
}

void StartKeystrokeProbe(QLineEdit& box, QListWidget& list, const ProbeOptions& options) {
    QApplication::setCursorFlashTime(0);  // no blinking caret in the measurements
    auto* probe = new Probe(box, list, options);
    // Once the window manager has mapped and focused the window: the
    // geometry first, so that a baseline can be given the same.
    QTimer::singleShot(1000, probe, [probe, &box, &list] {
        auto rect = [](const QRect& r) {
            return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        const QSize window = list.window()->size();
        const QString line = QStringLiteral("# --window=%1,%2 --list=%3 --box=%4 --font=%5 --items=%6")
                                 .arg(window.width())
                                 .arg(window.height())
                                 .arg(rect(list.geometry()), rect(box.geometry()), list.font().toString())
                                 .arg(list.count());
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
        probe->Start();
    });
}
