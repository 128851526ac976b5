// The handlers that connect the main window's controls with the catalogue:
// ChooseGroup, ShowChosenMaterial, RunSearch.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <optional>
#include <string_view>

#include "catalogue/groups.h"
#include "catalogue/listing.h"
#include "catalogue/lookup.h"
#include "catalogue/search.h"
#include "ui/main_window/box_text.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/utf16_text.h"

namespace {

using ui::ToQString;
using ui::ToView;
using ui::WriteWithNoHistory;

// What the group caption puts before a group's name.
constexpr std::u16string_view CaptionPrefix = u"Группа: ";

// The text of the list's selected item, or nothing.
std::optional<QString> SelectedText(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return selected.front()->text();
}

// Appends the names that a listing operation gave, in their order, at the end
// of the list (added in one go, which draws the list once), through `items`,
// which then holds just those names. The names are the catalogue's static
// texts, so the items show them where they stand instead of copies; an entry
// that already stands over the same text is kept, as after a key that leaves
// the search text as it was (an arrow, Home, End).
void AppendNames(QListWidget& list, const catalogue::NameList& names, QStringList& items) {
    items.resize(static_cast<qsizetype>(names.size()));
    QString* item = items.data();
    for (std::u16string_view name : names) {
        if (item->constData() != reinterpret_cast<const QChar*>(name.data()) ||
            static_cast<std::size_t>(item->size()) != name.size())
            *item = ui::ToStaticQString(name);
        ++item;
    }
    list.addItems(items);
}

// Empties a label. One that is empty already is left alone: a label repaints
// the window's tiled background beneath it on every write, even of the text
// it has.
void Empty(QLabel& label) {
    if (!label.text().isEmpty()) label.clear();
}

}  // namespace

void Форма1::ChooseGroup() {
    // The chosen group's number into Текст5.
    if (const std::optional<QString> group = SelectedText(*Комбо1)) {
        if (const auto number = catalogue::Группа1(ToView(*group))) WriteWithNoHistory(*Текст5, ToQString(*number));
    }
    // The list refilled with every material of that group, or of all groups
    // for group 0.
    Список1->clear();
    const QString filter = Текст5->text();
    foundNames_.clear();
    catalogue::ListMaterialsOfGroup(ToView(filter), foundNames_);
    AppendNames(*Список1, foundNames_, listedNames_);
    // No search text, no density, and the caption names the chosen group.
    WriteWithNoHistory(*Текст1, QString());
    WriteWithNoHistory(*Текст3, QString());
    Текст4->setText(ToQString(CaptionPrefix) + SelectedText(*Комбо1).value_or(QString()));
}

void Форма1::ShowChosenMaterial() {
    // The chosen material's group number into Текст2, its density into Текст3.
    const QString material = SelectedText(*Список1).value_or(QString());
    if (const auto number = catalogue::FindMaterialGroup(ToView(material)))
        WriteWithNoHistory(*Текст2, ToQString(*number));
    if (const auto density = catalogue::FindMaterialDensity(ToView(material)))
        WriteWithNoHistory(*Текст3, ToQString(*density));
    // The caption names the group of that number, after "Группа: ".
    const QString number = Текст2->text();
    if (const auto name = catalogue::Группа(ToView(number))) Текст4->setText(ToQString(*name));
    Текст4->setText(ToQString(CaptionPrefix) + Текст4->text());
}

void Форма1::RunSearch() {
    // The list refilled with every material whose name begins with the text.
    Список1->clear();
    const QString text = Текст1->text();
    foundNames_.clear();
    catalogue::ListMaterialsByPrefix(ToView(text), foundNames_);
    AppendNames(*Список1, foundNames_, listedNames_);
    // No density, no caption, and the group filter back to all groups.
    WriteWithNoHistory(*Текст3, QString());
    Empty(*Текст4);
    WriteWithNoHistory(*Текст5, QStringLiteral("0"));
}
