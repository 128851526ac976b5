#include "ui/main_window/main_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QWindowStateChangeEvent>
#include <limits>

#include "catalogue/groups.h"
#include "ui/main_window/layout_main_window.h"
#include "ui/main_window/list_box.h"
#include "ui/main_window/list_tooltip.h"
#include "ui/main_window/main_window_design.h"
#include "ui/main_window/main_window_pictures.h"
#include "ui/main_window/text_label.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/event_hook.h"
#include "ui/platform/list_rows.h"
#include "ui/platform/palette_colour.h"
#include "ui/platform/twips.h"
#include "ui/platform/utf16_text.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_placement.h"
#include "ui/widgets/background_tile.h"
#include "ui/widgets/design_font.h"
#include "ui/widgets/exit_image.h"
#include "ui/widgets/image_control.h"
#include "ui/widgets/key_filter.h"
#include "ui/widgets/window_icon_picture.h"

namespace {

using ui::DesignFont;
using ui::SetColour;

namespace design = ui::main_window_design;

// Liberation Sans' bold blank is two pixels narrower than the designed one (3
// against 5). Метка2's caption relies on its eight blanks to break the line
// before "буквы", so that label alone gets the two pixels back.
QFont WideBlankFont(const QFont& font) {
    QFont wide = font;
    wide.setWordSpacing(2.0);
    return wide;
}

QLineEdit* TextBox(QWidget* parent, const char16_t* text) {
    auto* box = new QLineEdit(QString::fromUtf16(text), parent);
    box->setMaxLength(std::numeric_limits<int>::max());  // any length
    return box;
}

// Whether a label keeps the caption it is made with.
enum class Caption { Changes, Kept };

QLabel* Label(QWidget* parent, const char16_t* caption, Caption kind = Caption::Changes) {
    auto* label = new ui::TextLabel(QString::fromUtf16(caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(false);  // the tiles show through
    // A kept caption is clipped to its text: the search box's caret, which
    // every key press redraws, lies over Метка2 beside its text.
    if (kind == Caption::Kept) label->ClipToText();
    return label;
}

}  // namespace

Форма1::Форма1(std::filesystem::path formDatPath, QWidget* parent)
    : QWidget(parent), formDatPath_(std::move(formDatPath)) {
    CreateControls();
    WireEvents();
    LoadMainWindow();
}

void Форма1::CreateControls() {
    setWindowTitle(QString::fromUtf16(u"Тарвелина"));
    setWindowIcon(QIcon(QPixmap::fromImage(ui::WindowIconPicture())));
    SetColour(*this, QPalette::Window, design::Ground);
    setFont(DesignFont(8.25, true));
    resize(static_cast<int>(ui::TwipsToPixels(design::ClientWidth, ui::TwipsPerPixelX(*this))),
           static_cast<int>(ui::TwipsToPixels(design::ClientHeight, ui::TwipsPerPixelY(*this))));
    // The window system keeps the window at the layout's minimum as well.
    ui::SetMinimumOuterTwips(*this, ui::MinWindowWidth, ui::MinWindowHeight);

    Комбо1 = ui::MakeListBox(this);
    for (catalogue::GroupNumber n : catalogue::GroupListOrder) {
        Комбо1->addItem(ui::ToQString(catalogue::GroupTable[static_cast<std::size_t>(n)].name));
    }
    const int rowHeight = Комбо1->sizeHintForRow(0);
    ui::SetListRowHeight(*Комбо1, rowHeight);
    ui::PlaceControl(*Комбо1, design::Комбо1);
    ui::SetListHeightTwips(*Комбо1, design::Комбо1.height);

    Комманда1 = new QPushButton(QStringLiteral("?"), this);
    ui::PlaceControl(*Комманда1, design::Комманда1);
    Комманда1->setToolTip(QString::fromUtf16(u"О программе"));
    SetColour(*Комманда1, QPalette::Button, design::QuestionButton);

    Текст5 = TextBox(this, u"Текст5");
    ui::PlaceControl(*Текст5, design::Текст5);
    Текст5->hide();

    Текст3 = TextBox(this, u"Текст3");
    ui::PlaceControl(*Текст3, design::Текст3);
    SetColour(*Текст3, QPalette::Text, design::DensityText);
    Текст3->setFont(DesignFont(13.5, true));

    Текст2 = TextBox(this, u"Текст2");
    ui::PlaceControl(*Текст2, design::Текст2);
    Текст2->hide();

    Список1 = ui::MakeListBox(this);
    ui::SetListRowHeight(*Список1, rowHeight);  // the same font: the same rows
    ui::PlaceControl(*Список1, design::Список1);
    ui::SetListHeightTwips(*Список1, design::Список1.height);

    Текст1 = TextBox(this, u"Текст1");
    ui::PlaceControl(*Текст1, design::Текст1);
    SetColour(*Текст1, QPalette::Text, design::SearchText);

    Изображение3 = new ui::ImageControl(this, QPixmap::fromImage(ui::UnitCaptionPicture()));
    ui::PlaceControl(*Изображение3, design::Изображение3);

    const ui::ExitImagePair doors =
        ui::MakeExitImage(*this, design::ExitImage.left, design::ExitImage.top, [this] { ExitProgram(); });
    Изображение1 = doors.Изображение1;
    Изображение2 = doors.Изображение2;

    Picture1 = new ui::ImageControl(this, QPixmap::fromImage(ui::WaterDropTile()));
    ui::PlaceControl(*Picture1, design::Picture1);

    Текст4 = Label(this, u"Текст4");
    ui::PlaceControl(*Текст4, design::Текст4);

    Метка3 = Label(this, u"Выберите группу или ...", Caption::Kept);
    ui::PlaceControl(*Метка3, design::Метка3);
    SetColour(*Метка3, QPalette::WindowText, design::GroupInstruction);

    Метка2 = Label(this, u"... введите начальные        буквы (цифры)  материала", Caption::Kept);
    ui::PlaceControl(*Метка2, design::Метка2);
    SetColour(*Метка2, QPalette::WindowText, design::SearchText);
    Метка2->setFont(WideBlankFont(font()));

    Метка1 = Label(this, u"Тарвелина", Caption::Kept);
    ui::PlaceControl(*Метка1, design::Метка1);
    SetColour(*Метка1, QPalette::WindowText, design::DensityText);
    Метка1->setFont(DesignFont(13.5, true));

    // Labels and images are drawn on the window's own surface, beneath the
    // boxes, lists and the button; Picture1 lies beneath everything.
    for (QWidget* windowed :
         std::initializer_list<QWidget*>{Комбо1, Комманда1, Текст5, Текст3, Текст2, Список1, Текст1})
        windowed->raise();
    Picture1->lower();

    // Tab order; the hidden boxes are skipped, labels and images take no focus.
    setTabOrder(Текст1, Комбо1);
    setTabOrder(Комбо1, Список1);
    setTabOrder(Список1, Текст2);
    setTabOrder(Текст2, Текст3);
    setTabOrder(Текст3, Текст5);
    setTabOrder(Текст5, Комманда1);
    Текст1->setFocus();
}

void Форма1::WireEvents() {
    // A list's click: its selected item has changed, by the user or by the
    // program. Emptying a list leaves no selected item and runs nothing.
    connect(Комбо1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!Комбо1->selectedItems().isEmpty()) ChooseGroup();
    });
    connect(Список1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!Список1->selectedItems().isEmpty()) ShowChosenMaterial();
    });

    // Every key release in the search box (auto-repeat sends no release on
    // the platform the program was designed for).
    new ui::EventHook(*Текст1, [this](QEvent* e) {
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) RunSearch();
        return false;
    });

    ui::WireRefuseTyping(*Текст3);

    for (QListWidget* box : {Комбо1, Список1}) {
        ui::AttachListTooltip(*box, [this](QListWidget& list, int button, int shift, float x, float y) {
            ShowItemTooltip(list, button, shift, x, y);
        });
    }

    connect(Комманда1, &QPushButton::clicked, this, [this] {
        if (showAboutWindow_) showAboutWindow_();
    });
}

void Форма1::SetShowAboutWindow(std::function<void()> show) { showAboutWindow_ = std::move(show); }

void Форма1::SetExitAction(std::function<void()> exit) { exitAction_ = std::move(exit); }

// A list's tooltip names the item under the pointer.
void Форма1::ShowItemTooltip(QListWidget& list, int button, int /*shift*/, float x, float y) {
    ui::NameItemUnderPointer(list, button, x, y);
}

// Qt's events that the window takes, each handed to its handler.

void Форма1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    ui::PaintTiledBackground(painter, *this, *Picture1, event->rect());
}

void Форма1::resizeEvent(QResizeEvent*) { LayoutMainWindow(); }

// Restoring a minimised window lays it out for the size it has then, as a
// resize does: whatever resized it while it was minimised moved nothing.
void Форма1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && !isMinimized() &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
        LayoutMainWindow();
    QWidget::changeEvent(event);
}

// The first show fits the window to the screen and centres it.
void Форма1::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        ui::CentreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

// Closing through the frame (close button, system menu, Alt+F4).
void Форма1::closeEvent(QCloseEvent* event) {
    SaveWindowSize();
    event->accept();
}
