// The main window's start-up and shutdown: LoadMainWindow reads the window
// size from Form.dat and fills the controls, SaveWindowSize writes the size
// back when the window is closed through its frame, and ExitProgram ends the
// program without writing it.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "catalogue/groups.h"
#include "ui/main_window/box_text.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_design.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/utf16_text.h"
#include "ui/platform/window_frame.h"

void Форма1::LoadMainWindow() {
    // The window size from Form.dat, or 10000 x 6000 twips when the file
    // gives none that the window takes.
    const std::optional<ui::StoredWindowSize> stored = ui::CreateOrReadWindowSize(formDatPath_);
    if (!stored || !ui::SetOuterWidthTwips(*this, stored->width) || !ui::SetOuterHeightTwips(*this, stored->height)) {
        ui::SetOuterWidthTwips(*this, ui::DefaultWindowWidth);
        ui::SetOuterHeightTwips(*this, ui::DefaultWindowHeight);
    }
    // The search box, the density field and the group caption start empty.
    ui::WriteWithNoHistory(*Текст1, QString());
    ui::WriteWithNoHistory(*Текст3, QString());
    Текст4->clear();
    // Selecting "Все группы" runs ChooseGroup before this returns, which
    // lists the whole catalogue and sets the group caption.
    const QList<QListWidgetItem*> all = Комбо1->findItems(
        ui::ToQString(catalogue::GroupTable[catalogue::AllGroups].name), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!all.isEmpty()) Комбо1->setCurrentItem(all.front());
    // The group caption stands lower from now on.
    ui::SetControlTwips(*Текст4, ui::Edge::Top, ui::main_window_design::Текст4TopOnceLoaded);
}

void Форма1::SaveWindowSize() {
    // A size that cannot be stored (a locked file, a folder that may not be
    // written, a full disk) is not reported: the window closes as usual and
    // the next start takes the size stored before, or the default one.
    static_cast<void>(ui::WriteWindowSize(formDatPath_, ui::OuterWidthTwips(*this), ui::OuterHeightTwips(*this)));
}

void Форма1::ExitProgram() {
    if (exitAction_) exitAction_();
}

// Ends the program at once, about window included: no unload handler runs and
// Form.dat is not written.
void Форма1::EndProgramAtOnce() {
    std::fflush(nullptr);
    std::_Exit(0);
}
