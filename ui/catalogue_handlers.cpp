// The handlers that connect the main window's controls with the catalogue:
// LoadMainWindow, ChooseGroup, ShowChosenMaterial, RunSearch.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <optional>

#include "catalogue/groups.h"
#include "catalogue/listing.h"
#include "catalogue/lookup.h"
#include "catalogue/search.h"
#include "ui/main_window.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/window_frame.h"
#include "ui/utf16_text.h"

namespace {

using ui::ToQString;
using ui::ToView;

const QString CaptionPrefix = QString::fromUtf16(u"Группа: ");

// The text of the list's selected item, or nothing.
std::optional<QString> SelectedText(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return selected.front()->text();
}

// Appends the names that a listing operation gave, in their order, at the end
// of the list (added in one go, which draws the list once). The names are the
// catalogue's static texts, so the items show them where they stand instead
// of copies.
void AppendNames(QListWidget& list, const catalogue::NameList& names) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(names.size()));
    for (std::u16string_view name : names) items.append(ui::ToStaticQString(name));
    list.addItems(items);
}

}  // namespace

void Форма1::LoadMainWindow() {
    // 1. The window size from Form.dat, or 10000 x 6000 twips.
    const std::optional<ui::StoredWindowSize> stored = ui::ReadWindowSize(FormDatPath());
    if (!stored || !ui::SetOuterWidthTwips(*this, stored->width) ||
        !ui::SetOuterHeightTwips(*this, stored->height)) {
        ui::SetOuterWidthTwips(*this, ui::DefaultWindowWidth);
        ui::SetOuterHeightTwips(*this, ui::DefaultWindowHeight);
    }
    Текст1->clear();  // 2
    Текст3->clear();  // 3
    Текст4->clear();  // 4
    // 5. Selecting "Все группы" runs ChooseGroup before this returns.
    const QList<QListWidgetItem*> all =
        Комбо1->findItems(ToQString(catalogue::GroupTable[catalogue::AllGroups].name), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!all.isEmpty()) Комбо1->setCurrentItem(all.front());
    ui::SetControlTwips(*Текст4, ui::Edge::Top, 520);  // 6
}

void Форма1::ChooseGroup() {
    // 1
    if (const std::optional<QString> group = SelectedText(*Комбо1)) {
        if (const auto number = catalogue::Группа1(ToView(*group))) Текст5->setText(ToQString(*number));
    }
    Список1->clear();  // 2
    // 3
    const QString filter = Текст5->text();
    catalogue::NameList names;
    catalogue::ListMaterialsOfGroup(ToView(filter), names);
    AppendNames(*Список1, names);
    Текст1->clear();  // 4
    Текст3->clear();  // 5
    Текст4->setText(CaptionPrefix + SelectedText(*Комбо1).value_or(QString()));  // 6
}

void Форма1::ShowChosenMaterial() {
    const QString material = SelectedText(*Список1).value_or(QString());
    if (const auto number = catalogue::FindMaterialGroup(ToView(material))) Текст2->setText(ToQString(*number));  // 1
    if (const auto density = catalogue::FindMaterialDensity(ToView(material))) Текст3->setText(ToQString(*density));  // 2
    const QString number = Текст2->text();
    if (const auto name = catalogue::Группа(ToView(number))) Текст4->setText(ToQString(*name));  // 3
    Текст4->setText(CaptionPrefix + Текст4->text());  // 4
}

void Форма1::RunSearch() {
    Список1->clear();  // 1
    // 2
    const QString text = Текст1->text();
    catalogue::NameList names;
    catalogue::ListMaterialsByPrefix(ToView(text), names);
    AppendNames(*Список1, names);
    Текст3->clear();                       // 3
    Текст4->clear();                       // 4
    Текст5->setText(QStringLiteral("0"));  // 5
}
