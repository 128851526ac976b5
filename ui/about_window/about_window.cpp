#include "ui/about_window/about_window.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTextOption>
#include <QWindow>
#include <algorithm>
#include <limits>

#include "ui/about_window/about_texts.h"
#include "ui/about_window/about_window_widget.h"
#include "ui/about_window/strip_picture.h"
#include "ui/platform/compositor.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/event_hook.h"
#include "ui/platform/mouse_state.h"
#include "ui/platform/palette_colour.h"
#include "ui/platform/taskbar_hint.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/design_colours.h"
#include "ui/widgets/design_font.h"
#include "ui/widgets/exit_image.h"
#include "ui/widgets/image_control.h"
#include "ui/widgets/key_filter.h"
#include "ui/widgets/window_icon_picture.h"

namespace {

using ui::SetColour;

using ui::LightYellow;
using ui::Maroon;

// The window's outer size (it has no frame), twips.
constexpr float WindowWidth = 6975.0f;
constexpr float WindowHeight = 4695.0f;

QLabel* MakeLabel(QWidget* parent, const QString& caption, Qt::Alignment alignment) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMouseTracking(true);  // moves with no button down reach the drag handler too
    return label;
}

QTextEdit* MakeMultiLineBox(QWidget* parent, const QString& text) {
    auto* box = new QTextEdit(parent);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setPlainText(text);
    box->setAttribute(Qt::WA_NoMousePropagation);  // a press on a text box never drags
    return box;
}

// The window's position on the screen in twips; the window has no frame, so
// that is where its client area starts.
float WindowLeft(const QWidget& w) { return ui::PixelsToTwips(w.x(), ui::TwipsPerPixelX(w)); }
float WindowTop(const QWidget& w) { return ui::PixelsToTwips(w.y(), ui::TwipsPerPixelY(w)); }

void SetWindowLeft(QWidget& w, float twips) {
    w.move(static_cast<int>(ui::TwipsToPixels(twips, ui::TwipsPerPixelX(w))), w.y());
}

void SetWindowTop(QWidget& w, float twips) {
    w.move(w.x(), static_cast<int>(ui::TwipsToPixels(twips, ui::TwipsPerPixelY(w))));
}

// 0 normal, 1 minimised, 2 maximised (full screen counts as maximised).
std::int16_t WindowState(const QWidget& w) {
    const Qt::WindowStates state = w.windowState();
    if (state & Qt::WindowMinimized) return 1;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
    return 0;
}

std::int16_t ToDragStart(float twips) {
    const double limited = std::clamp(ui::RoundHalfEven(twips), -32768.0, 32767.0);
    return static_cast<std::int16_t>(limited);
}

}  // namespace

// The one object of the run, empty until the first ShowAboutWindow. It owns
// no Qt object (its window, once opened, belongs to the application), so it
// may outlive the application.
std::unique_ptr<Форма2>& Форма2::Object() {
    static std::unique_ptr<Форма2> object;
    return object;
}

void Форма2::ShowAboutWindow() {
    std::unique_ptr<Форма2>& object = Object();
    if (object == nullptr) object.reset(new Форма2);
    object->Show();
}

Форма2* Форма2::Existing() { return Object().get(); }

void Форма2::Show() {
    if (window_ == nullptr) BuildWindow();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// The window with its eleven controls, as designed.
void Форма2::BuildWindow() {
    ui::AboutWindowWidget& w = *new ui::AboutWindowWidget;
    window_ = &w;
    w.setWindowTitle(QStringLiteral(u"Форма2"));
    w.setFont(ui::DesignFont(8.0, false));  // the default font of the controls that set none
    ui::SetOuterWidthTwips(w, WindowWidth);
    ui::SetOuterHeightTwips(w, WindowHeight);
    w.setFixedSize(w.size());
    // Its caption is never seen: taskbars and pagers do not list the window.
    ui::KeepOffTaskbars(w, QStringLiteral(u"Тарвелина"), QIcon(QPixmap::fromImage(ui::WindowIconPicture())));

    // In the order in which the window holds them: the first one lies on top.
    Текст3 = MakeMultiLineBox(&w, ui::AdvertText());
    Текст3->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    ui::PlaceControl(*Текст3, 240, 2880, 6615, 1335);

    Текст1 = MakeMultiLineBox(&w, ui::LicenceAgreement());
    Текст1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::PlaceControl(*Текст1, 240, 400, 3615, 2055);

    Рамка1 = new QFrame(&w);
    Рамка1->setFrameShape(QFrame::Box);
    Рамка1->setFrameShadow(QFrame::Sunken);
    Рамка1->setAutoFillBackground(true);
    SetColour(*Рамка1, QPalette::Window, LightYellow);
    Рамка1->setMouseTracking(true);
    ui::PlaceControl(*Рамка1, 3960, 1440, 2175, 855);

    Текст2 = new QLineEdit(ui::AuthorEmail(), Рамка1);
    Текст2->setAlignment(Qt::AlignHCenter);
    Текст2->setFocusPolicy(Qt::ClickFocus);                 // skipped by the Tab key
    Текст2->setMaxLength(std::numeric_limits<int>::max());  // text of any length
    Текст2->setAttribute(Qt::WA_NoMousePropagation);
    SetColour(*Текст2, QPalette::Base, LightYellow);
    ui::PlaceControl(*Текст2, 120, 480, 1935, 285);

    Метка3 = MakeLabel(Рамка1, ui::AuthorLine(), Qt::AlignLeft);
    ui::PlaceControl(*Метка3, 240, 240, 2175, 255);

    Метка2 = MakeLabel(&w, ui::AdvertHeading(), Qt::AlignHCenter);
    Метка2->setFont(ui::DesignFont(13.5, true));
    SetColour(*Метка2, QPalette::WindowText, Maroon);
    ui::PlaceControl(*Метка2, 120, 2520, 6735, 375);

    const ui::ExitImagePair doors = ui::MakeExitImage(w, 6360, 1800, [this] { CloseAboutWindow(); });
    Изображение2 = doors.Изображение2;
    Изображение1 = doors.Изображение1;

    Метка5 = MakeLabel(&w, ui::AboutVersionDate(), Qt::AlignHCenter);
    ui::PlaceControl(*Метка5, 3720, 1080, 3015, 255);

    Метка1 = MakeLabel(&w, ui::AboutTitle(), Qt::AlignHCenter);
    Метка1->setFont(ui::DesignFont(18.0, true, true));
    ui::PlaceControl(*Метка1, 3720, 480, 3255, 975);

    Picture1 = new ui::ImageControl(&w, QPixmap::fromImage(ui::AboutStripPicture()));
    Picture1->hide();
    ui::PlaceControl(*Picture1, 0, 0, 210, 4710);

    // The window holds its controls topmost first, and the text boxes and the
    // frame lie above every label and image. So Метка5 lies above Метка1,
    // which reaches all round it, and the spots where Метка1 and Метка5 reach
    // under Текст1, Метка2 under Текст3 and Метка1 under Рамка1 take typing
    // and clicks, not drags; inside the frame Текст2 lies above Метка3.
    for (QWidget* control :
         {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Метка1), static_cast<QWidget*>(Метка5),
          static_cast<QWidget*>(Изображение1), static_cast<QWidget*>(Изображение2), static_cast<QWidget*>(Метка2),
          static_cast<QWidget*>(Рамка1), static_cast<QWidget*>(Текст1), static_cast<QWidget*>(Текст3)}) {
        control->raise();
    }
    Текст2->raise();

    WireEvents(w);

    // Tab moves between Текст1 and Текст3 only; Текст1 has the focus first.
    QWidget::setTabOrder(Текст1, Текст3);
    Текст1->setFocus();
}

void Форма2::WireEvents(ui::AboutWindowWidget& window) {
    ui::WireRefuseTyping(*Текст1);

    // The window's own events: the tiles on every repaint, the drag, closing.
    window.SetPicture1(*Picture1);
    window.SetMouseMoveHandler([this, &window](const QMouseEvent& move) { ForwardMove(window, move); });
    window.SetClosingHandler([this, &window] { Closed(window); });

    // The labels, the frame and Picture1 take their own moves, with the
    // pointer relative to themselves.
    for (QWidget* source :
         {static_cast<QWidget*>(Метка1), static_cast<QWidget*>(Метка2), static_cast<QWidget*>(Метка3),
          static_cast<QWidget*>(Метка5), static_cast<QWidget*>(Рамка1), static_cast<QWidget*>(Picture1)}) {
        new ui::EventHook(*source, [this, &window](QEvent* event) {
            if (event->type() != QEvent::MouseMove) return false;
            ForwardMove(window, *static_cast<QMouseEvent*>(event));
            return true;
        });
    }
}

// A move, with the pointer relative to the control that takes it, goes to the
// drag handler in twips.
void Форма2::ForwardMove(const QWidget& window, const QMouseEvent& move) {
    const QPointF at = move.position();
    DragAboutWindow(ui::ButtonMask(move.buttons()), ui::ShiftMask(move.modifiers()),
                    static_cast<float>(at.x() * ui::TwipsPerPixelX(window)),
                    static_cast<float>(at.y() * ui::TwipsPerPixelY(window)));
}

void Форма2::CloseAboutWindow() {
    if (window_ != nullptr) window_->close();
}

// The window is closing and will delete itself: its controls are gone.
void Форма2::Closed(const QWidget& window) {
    if (window_ != &window) return;
    window_ = nullptr;
    static_cast<Controls&>(*this) = Controls{};
}

void Форма2::DragAboutWindow(std::int16_t button, std::int16_t /*shift*/, float x, float y) { fMove(button, x, y); }

void Форма2::fMove(std::int16_t button, float x, float y) {
    if (window_ == nullptr) return;
    QWidget& w = *window_;
    // A minimised or maximised window is never moved by the program.
    if (WindowState(w) != 0) return;
    if (button == 1) {
        if (drag_.Dragging == 0) {
            drag_.Dragging = -1;
            // The first move after a press can come from far outside the
            // window; keep the start point within what the 16-bit fields hold.
            drag_.DragStartX = ToDragStart(x);
            drag_.DragStartY = ToDragStart(y);
            // A Wayland compositor ignores a window that moves itself: it is
            // asked to move the window with the pointer until the button is
            // released, and the program moves nothing.
            if (ui::CompositorPlacesWindows()) w.windowHandle()->startSystemMove();
        }
        if (ui::CompositorPlacesWindows()) return;
        SetWindowTop(w, static_cast<float>(static_cast<double>(WindowTop(w)) + y - drag_.DragStartY));
        SetWindowLeft(w, static_cast<float>(static_cast<double>(WindowLeft(w)) + x - drag_.DragStartX));
    } else {
        drag_.Dragging = 0;
    }
}
