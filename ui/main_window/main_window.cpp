#include "ui/main_window/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "catalogue/groups.h"
#include "ui/widgets/background_tile.h"
#include "ui/widgets/event_hook.h"
#include "ui/widgets/exit_image.h"
#include "ui/widgets/image_control.h"
#include "ui/widgets/key_filter.h"
#include "ui/main_window/layout_main_window.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/pictures.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/list_rows.h"
#include "ui/platform/twips.h"
#include "ui/widgets/palette_colour.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_placement.h"
#include "ui/widgets/utf16_text.h"

namespace {

using ui::SetColour;

// MS Sans Serif is not on Linux; Liberation Sans has Cyrillic letters and
// close enough widths for the captions to fit their designed sizes.
QFont DesignFont(double points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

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

QLabel* Label(QWidget* parent, const char16_t* caption) {
    auto* label = new QLabel(QString::fromUtf16(caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(false);  // the tiles show through
    return label;
}

// The layout's view of the window: twips as the controls report them.
class WindowSurface : public ui::LayoutSurface {
public:
    explicit WindowSurface(Форма1& w) : w_(w) {}

    // A minimised window reports no size and takes none (setting it is
    // refused), so the layout ends at its first step and moves nothing.
    float WindowWidth() const override { return w_.isMinimized() ? 0.0f : ui::OuterWidthTwips(w_); }
    float WindowHeight() const override { return w_.isMinimized() ? 0.0f : ui::OuterHeightTwips(w_); }
    bool SetWindowWidth(float twips) override { return ui::SetOuterWidthTwips(w_, twips); }
    bool SetWindowHeight(float twips) override { return ui::SetOuterHeightTwips(w_, twips); }
    float Get(ui::LayoutControl c, ui::Edge e) const override { return ui::ControlTwips(Control(c), e); }
    bool Set(ui::LayoutControl c, ui::Edge e, float twips) override {
        if (e == ui::Edge::Height && (c == ui::LayoutControl::Комбо1 || c == ui::LayoutControl::Список1))
            return ui::SetListHeightTwips(static_cast<QListWidget&>(Control(c)), twips);
        return ui::SetControlTwips(Control(c), e, twips);
    }

private:
    QWidget& Control(ui::LayoutControl c) const {
        using C = ui::LayoutControl;
        switch (c) {
            case C::Комбо1: return *w_.Комбо1;
            case C::Список1: return *w_.Список1;
            case C::Текст1: return *w_.Текст1;
            case C::Текст3: return *w_.Текст3;
            case C::Текст4: return *w_.Текст4;
            case C::Метка1: return *w_.Метка1;
            case C::Метка2: return *w_.Метка2;
            case C::Изображение1: return *w_.Изображение1;
            case C::Изображение2: return *w_.Изображение2;
            case C::Изображение3: return *w_.Изображение3;
            case C::Комманда1: return *w_.Комманда1;
        }
        return *w_.Список1;
    }

    Форма1& w_;
};

}  // namespace

Форма1::Форма1(std::filesystem::path formDatPath, QWidget* parent)
    : QWidget(parent), formDatPath_(std::move(formDatPath)) {
    exitAction = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    CreateControls();
    WireEvents();
    LoadMainWindow();
}

void Форма1::CreateControls() {
    setWindowTitle(QString::fromUtf16(u"Тарвелина"));
    setWindowIcon(QIcon(QPixmap::fromImage(WindowIconPicture())));
    SetColour(*this, QPalette::Window, QColor(224, 224, 224));
    setFont(DesignFont(8.25));
    // Client area as designed; start-up sets the outer size from Form.dat.
    resize(static_cast<int>(ui::TwipsToPixels(9345, ui::TwipsPerPixelX(*this))),
           static_cast<int>(ui::TwipsToPixels(5115, ui::TwipsPerPixelY(*this))));
    // The window system keeps the window at the layout's minimum as well.
    ui::SetMinimumOuterTwips(*this, ui::MinWindowWidth, ui::MinWindowHeight);

    Комбо1 = ListBox(this);
    for (catalogue::GroupNumber n : catalogue::GroupListOrder) {
        Комбо1->addItem(ui::ToQString(catalogue::GroupTable[static_cast<std::size_t>(n)].name));
    }
    const int rowHeight = Комбо1->sizeHintForRow(0);
    ui::SetListRowHeight(*Комбо1, rowHeight);
    ui::PlaceControl(*Комбо1, 120, 360, 4935, 3960);
    ui::SetListHeightTwips(*Комбо1, 3960);

    Комманда1 = new QPushButton(QStringLiteral("?"), this);
    ui::PlaceControl(*Комманда1, 7920, 480, 375, 255);
    Комманда1->setToolTip(QString::fromUtf16(u"О программе"));
    SetColour(*Комманда1, QPalette::Button, QColor(255, 255, 192));

    Текст5 = TextBox(this, u"Текст5");
    ui::PlaceControl(*Текст5, 6360, 4440, 375, 285);
    Текст5->hide();

    Текст3 = TextBox(this, u"Текст3");
    ui::PlaceControl(*Текст3, 3720, 4440, 2055, 435);
    SetColour(*Текст3, QPalette::Text, QColor(255, 0, 0));
    Текст3->setFont(DesignFont(13.5));

    Текст2 = TextBox(this, u"Текст2");
    ui::PlaceControl(*Текст2, 6840, 4440, 375, 285);
    Текст2->hide();

    Список1 = ListBox(this);
    ui::SetListRowHeight(*Список1, rowHeight);  // the same font: the same rows
    ui::PlaceControl(*Список1, 5280, 960, 735, 3180);
    ui::SetListHeightTwips(*Список1, 3180);

    Текст1 = TextBox(this, u"Текст1");
    ui::PlaceControl(*Текст1, 8040, 120, 855, 285);
    SetColour(*Текст1, QPalette::Text, QColor(128, 0, 0));

    Изображение3 = new ImageControl(this, QPixmap::fromImage(UnitCaptionPicture()));
    ui::PlaceControl(*Изображение3, 1800, 4440, 1905, 330);

    Изображение1 = new ImageControl(this, QPixmap::fromImage(PressedExitDoorPicture()));
    ui::PlaceControl(*Изображение1, 9240, 4440, 480, 480);
    Изображение1->hide();

    Изображение2 = new ImageControl(this, QPixmap::fromImage(ExitDoorPicture()));
    ui::PlaceControl(*Изображение2, 9240, 4440, 480, 480);

    Picture1 = new ImageControl(this, QPixmap::fromImage(WaterDropTile()));
    ui::PlaceControl(*Picture1, 2880, 5040, 1410, 1410);

    Текст4 = Label(this, u"Текст4");
    ui::PlaceControl(*Текст4, 5280, 480, 3255, 495);

    Метка3 = Label(this, u"Выберите группу или ...");
    ui::PlaceControl(*Метка3, 120, 120, 4335, 255);
    SetColour(*Метка3, QPalette::WindowText, QColor(0, 0, 128));

    Метка2 = Label(this, u"... введите начальные        буквы (цифры)  материала");
    ui::PlaceControl(*Метка2, 5280, 120, 2775, 495);
    SetColour(*Метка2, QPalette::WindowText, QColor(128, 0, 0));
    Метка2->setFont(WideBlankFont(font()));

    Метка1 = Label(this, u"Тарвелина");
    ui::PlaceControl(*Метка1, 120, 4440, 2055, 375);
    SetColour(*Метка1, QPalette::WindowText, QColor(255, 0, 0));
    Метка1->setFont(DesignFont(13.5));

    // Labels and images are drawn on the window's own surface, beneath the
    // boxes, lists and the button; Picture1 lies beneath everything.
    for (QWidget* windowed : std::initializer_list<QWidget*>{Комбо1, Комманда1, Текст5, Текст3, Текст2, Список1, Текст1})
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
    new EventHook(*Текст1, [this](QEvent* e) {
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) RunSearch();
        return false;
    });

    ui::WireRefuseTyping(*Текст3);

    WireListTooltip(*Комбо1);
    WireListTooltip(*Список1);

    new ExitImage(*Изображение2, *Изображение1, [this] { ExitProgram(); }, this);

    connect(Комманда1, &QPushButton::clicked, this, [this] {
        if (ShowAboutWindow) ShowAboutWindow();
    });
}

void Форма1::LayoutMainWindow() {
    WindowSurface surface(*this);
    ui::LayoutMainWindow(surface);
}

void Форма1::SaveWindowSize() {
    ui::WriteWindowSize(formDatPath_, ui::OuterWidthTwips(*this), ui::OuterHeightTwips(*this));
}

void Форма1::ExitProgram() {
    if (exitAction) exitAction();
}

void Форма1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTiledBackground(painter, *this, *Picture1);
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

void Форма1::closeEvent(QCloseEvent* event) {
    SaveWindowSize();
    event->accept();
}

void Форма1::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        ui::CentreOnScreen(*this);
    }
    QWidget::showEvent(event);
}
