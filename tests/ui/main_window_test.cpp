// The main window as the user meets it: start-up, choosing a group, typing a
// search, choosing a material, the density field's key filter, the tooltips.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>

#include "main_window_fixture.h"
#include "tests/row_name.h"
#include "ui/platform/control_twips.h"
#include "ui/platform/event_hook.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/image_control.h"

namespace {

using namespace uitest;

QStringList Listing() {
    QStringList out;
    for (const auto& m : catalogue::MaterialCatalogue) out << Q(m.name);
    return out;
}

QStringList Texts(std::initializer_list<const char16_t*> texts) {
    QStringList out;
    for (const char16_t* text : texts) out << QString::fromUtf16(text);
    return out;
}

// The 29 names made of digits alone, by their value: the search visits them
// first, and every other name after them in the order of the listing.
const QStringList DigitNamesByValue{"3",    "08",   "10",   "15",   "20",   "25",   "30",   "35",   "40",   "45",
                                    "50",   "55",   "60",   "65",   "70",   "1105", "1161", "1163", "1201", "1205",
                                    "1901", "1903", "1911", "1915", "1925", "1933", "1935", "1955", "1973"};

QStringList EverythingInSearchOrder() {
    QStringList out = DigitNamesByValue;
    for (const QString& name : Listing())
        if (!DigitNamesByValue.contains(name)) out << name;
    return out;
}

// The clipboard's text as it was, back when this goes: also when an assertion
// ends the test early.
class KeptClipboard {
public:
    KeptClipboard() : earlier_(QGuiApplication::clipboard()->text()) {}
    KeptClipboard(const KeptClipboard&) = delete;
    KeptClipboard& operator=(const KeptClipboard&) = delete;
    ~KeptClipboard() {
        if (earlier_.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(earlier_);
    }

private:
    QString earlier_;
};

// The double-click interval set to `ms` for as long as this lives, and the
// one before back when it goes: also when an assertion ends the test early.
class DoubleClickInterval {
public:
    explicit DoubleClickInterval(int ms) : earlier_(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms);
    }
    DoubleClickInterval(const DoubleClickInterval&) = delete;
    DoubleClickInterval& operator=(const DoubleClickInterval&) = delete;
    ~DoubleClickInterval() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(earlier_); }

private:
    int earlier_;
};

int Row(const QListWidget& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() == text) return i;
    return -1;
}

// A click on an item, as the user makes it.
void ClickItem(QListWidget& list, int row) {
    list.scrollToItem(list.item(row));
    const QRect rect = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

void MoveOver(QListWidget& list, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
}

// How many of `parts`, each repainted alone over a magenta ground, differ
// from the same pixels of `whole`, a whole repaint of the window.
int PartsRepaintedDifferently(QWidget& window, const QImage& whole, const std::vector<QRect>& parts) {
    int differing = 0;
    for (const QRect& part : parts) {
        QImage painted = whole.copy();
        painted.fill(Qt::magenta);
        window.render(&painted, part.topLeft(), QRegion(part));
        if (painted.copy(part) != whole.copy(part)) ++differing;
    }
    return differing;
}

using MainWindow = MainWindowTest;

TEST_F(MainWindow, StartsWithTheWholeCatalogueListed) {
    Форма1& w = Open();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf16(u"Тарвелина"));
    EXPECT_EQ(Items(*w.controls().Список1), Listing());
    EXPECT_EQ(w.controls().Список1->count(), 1251);
    EXPECT_EQ(w.controls().Список1->item(0)->text(), "018-010-13");
    EXPECT_EQ(w.controls().Список1->item(1250)->text(), QString::fromUtf16(u"Ясень "));
    EXPECT_TRUE(w.controls().Список1->selectedItems().isEmpty());

    ASSERT_EQ(w.controls().Комбо1->count(), 44);
    EXPECT_EQ(Items(*w.controls().Комбо1), Texts({
                                               u"Все группы",
                                               u"Алюминиевые сплавы",
                                               u"Аминопласты",
                                               u"Баббиты оловянные и свинцовые",
                                               u"Боропластики, углепластики ",
                                               u"Бронзы",
                                               u"Бронзы безоловянные, литейные",
                                               u"Бронзы безоловянные, обрабатываемые давлением",
                                               u"Бронзы оловянные деформируемые",
                                               u"Бронзы оловянные литейные",
                                               u"Газы при атмосферном давлении ",
                                               u"Герметизирующие материалы ",
                                               u"Дерево (15% влажности) ",
                                               u"Жидкости при 20° С",
                                               u"Иридиевые сплавы",
                                               u"Латуни",
                                               u"Латуни литейные",
                                               u"Латуни, обрабатываемые давлением",
                                               u"Латунные прутки прессованные и тянутые",
                                               u"Магнивые сплавы деформируемые",
                                               u"Магнивые сплавы литейные",
                                               u"Магниевые сплавы ",
                                               u"Медно-никелевые сплавы, обрабатываемые давлением",
                                               u"Медь и сплавы ",
                                               u"Никелевые сплавы",
                                               u"Пластики слоистые",
                                               u"Пластмассы ",
                                               u"Пластмассы конструкционные",
                                               u"Прессматериалы ",
                                               u"Припои ",
                                               u"Разное ",
                                               u"Резины ",
                                               u"Стали",
                                               u"Стекловолокниты",
                                               u"Твердый сплав",
                                               u"Теплоизолирующие и прокладочные материалы",
                                               u"Термопласты литьевые",
                                               u"Термореактивные массы",
                                               u"Титановые сплавы ",
                                               u"Фенольные массы",
                                               u"Фенопласты литьевые",
                                               u"Химические элементы",
                                               u"Цинковые сплавы антифрикционные",
                                               u"Чугуны",
                                           }));
    ASSERT_EQ(w.controls().Комбо1->selectedItems().size(), 1);
    EXPECT_EQ(w.controls().Комбо1->selectedItems().front()->text(), QString::fromUtf16(u"Все группы"));

    EXPECT_EQ(w.controls().Текст1->text(), "");
    EXPECT_EQ(w.controls().Текст3->text(), "");
    EXPECT_EQ(w.controls().Текст4->text(), QString::fromUtf16(u"Группа: Все группы"));
    EXPECT_EQ(w.controls().Текст5->text(), "0");
    EXPECT_EQ(ui::ControlTwips(*w.controls().Текст4, ui::Edge::Top), 520.0f);
    EXPECT_TRUE(w.controls().Текст5->isHidden());
    EXPECT_TRUE(w.controls().Текст2->isHidden());
    EXPECT_TRUE(w.controls().Изображение1->isHidden());
    EXPECT_FALSE(w.controls().Изображение2->isHidden());

    // No Form.dat yet: 10000 x 6000 twips, and an empty file now exists.
    EXPECT_EQ(ui::OuterWidthTwips(w), 10000.0f);
    EXPECT_EQ(ui::OuterHeightTwips(w), 6000.0f);
    EXPECT_TRUE(std::filesystem::exists(formDat));

    // Centred on the screen with the frame that the platform draws (offscreen:
    // 2 px all round, unlike the nominal frame of the outer size): the room
    // left and right (above and below) differs by the odd pixel at the most,
    // which goes to the right (below).
    const QRect screen = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    EXPECT_NE(frame, w.geometry());
    const int leftRoom = frame.left() - screen.left();
    const int rightRoom = screen.right() - frame.right();
    const int roomAbove = frame.top() - screen.top();
    const int roomBelow = screen.bottom() - frame.bottom();
    EXPECT_GE(rightRoom - leftRoom, 0);
    EXPECT_LE(rightRoom - leftRoom, 1);
    EXPECT_GE(roomBelow - roomAbove, 0);
    EXPECT_LE(roomBelow - roomAbove, 1);

    // Fixed design.
    EXPECT_EQ(ui::ControlTwips(*w.controls().Метка3, ui::Edge::Left), 120.0f);
    EXPECT_EQ(ui::ControlTwips(*w.controls().Метка3, ui::Edge::Top), 120.0f);
    EXPECT_EQ(ui::ControlTwips(*w.controls().Picture1, ui::Edge::Left), 2880.0f);
    EXPECT_EQ(ui::ControlTwips(*w.controls().Picture1, ui::Edge::Top), 5040.0f);
    EXPECT_EQ(w.controls().Метка2->text(),
              QString::fromUtf16(u"... введите начальные        буквы (цифры)  материала"));
    EXPECT_EQ(w.controls().Комманда1->toolTip(), QString::fromUtf16(u"О программе"));
}

TEST_F(MainWindow, SearchBoxHasTheFocusAndTabCyclesThroughTheFiveControls) {
    Форма1& w = Open();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.controls().Текст1);
    const std::vector<QWidget*> cycle{w.controls().Комбо1, w.controls().Список1, w.controls().Текст3,
                                      w.controls().Комманда1, w.controls().Текст1};
    for (QWidget* next : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(MainWindow, ChoosingAGroupListsItsMaterials) {
    Форма1& w = Open();
    Type(*w.controls().Текст1, "12");
    ClickItem(*w.controls().Список1, 0);
    ASSERT_FALSE(w.controls().Текст3->text().isEmpty());

    const QString copper = QString::fromUtf16(u"Медь и сплавы ");
    ClickItem(*w.controls().Комбо1, Row(*w.controls().Комбо1, copper));
    EXPECT_EQ(w.controls().Текст5->text(), "24");
    EXPECT_EQ(w.controls().Текст4->text(), QString::fromUtf16(u"Группа: ") + copper);
    EXPECT_EQ(w.controls().Текст1->text(), "");
    EXPECT_EQ(w.controls().Текст3->text(), "");
    EXPECT_EQ(Items(*w.controls().Список1),
              Texts({u"М0, М1, М2, М3 ", u"Нейзильбер (МНЦ 15-20) ", u"Нейзильбер МНЦ15-20"}));
    EXPECT_TRUE(w.controls().Список1->selectedItems().isEmpty());

    // Back to all groups by the keyboard.
    w.controls().Комбо1->setFocus();
    QTest::keyClick(w.controls().Комбо1, Qt::Key_Home);
    EXPECT_EQ(w.controls().Текст5->text(), "0");
    EXPECT_EQ(Items(*w.controls().Список1), Listing());
}

TEST_F(MainWindow, TypingCyrillicListsTheMatchesInSearchOrder) {
    Форма1& w = Open();
    ClickItem(*w.controls().Комбо1, Row(*w.controls().Комбо1, QString::fromUtf16(u"Медь и сплавы ")));
    ClickItem(*w.controls().Список1, 3);
    w.controls().Текст1->setFocus();
    Type(*w.controls().Текст1, QString::fromUtf16(u"кф-1"));
    EXPECT_EQ(w.controls().Текст1->text(), QString::fromUtf16(u"кф-1"));
    EXPECT_EQ(Items(*w.controls().Список1), Texts({u"КФ-10", u"КФ-10 "}));
    EXPECT_EQ(w.controls().Список1->count(), 2);
    EXPECT_EQ(w.controls().Текст3->text(), "");
    EXPECT_EQ(w.controls().Текст4->text(), "");
    EXPECT_EQ(w.controls().Текст5->text(), "0");
    // The group chosen before stays selected.
    EXPECT_EQ(w.controls().Комбо1->selectedItems().front()->text(), QString::fromUtf16(u"Медь и сплавы "));

    // No match: an empty list, and its tooltip is empty wherever the pointer is.
    Type(*w.controls().Текст1, QString::fromUtf16(u"жжж"));
    EXPECT_EQ(w.controls().Список1->count(), 0);
    MoveOver(*w.controls().Список1, QPoint(5, 5));
    EXPECT_EQ(w.controls().Список1->toolTip(), "");

    // Deleting it all with Backspace lists everything in search order.
    for (int i = 0; i < 7; ++i) Key(*w.controls().Текст1, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(w.controls().Текст1->text(), "");
    EXPECT_EQ(Items(*w.controls().Список1), EverythingInSearchOrder());
    EXPECT_EQ(w.controls().Список1->item(0)->text(), "3");
}

// Latin letters typed in lower case match the catalogue's capitals up to the
// end of the alphabet: the one name with a Latin "Z" begins with Cyrillic "М"
// and Latin "g".
TEST_F(MainWindow, TypingLatinInLowerCaseListsTheNameWithItsCapitals) {
    Форма1& w = Open();
    w.controls().Текст1->setFocus();
    Type(*w.controls().Текст1, QString::fromUtf16(u"мg-zn-ce-z"));
    EXPECT_EQ(w.controls().Текст1->text(), QString::fromUtf16(u"мg-zn-ce-z"));
    EXPECT_EQ(Items(*w.controls().Список1), QStringList{QString::fromUtf16(u"Мg-Zn-Ce-Zr ")});
}

// The lists show the catalogue's own texts, not copies; whatever changes a
// shown text changes a copy of its own, never the catalogue.
TEST_F(MainWindow, ListedNamesAreTheCataloguesOwnTextsAndChangesGoToCopies) {
    Форма1& w = Open();
    Type(*w.controls().Текст1, QString::fromUtf16(u"ясень"));
    ASSERT_EQ(w.controls().Список1->count(), 1);
    const std::u16string_view ash = catalogue::MaterialCatalogue[1250].name;
    QString shown = w.controls().Список1->item(0)->text();
    EXPECT_EQ(reinterpret_cast<const char16_t*>(shown.constData()), ash.data());

    shown[0] = u'Z';
    w.controls().Список1->item(0)->setText(shown);
    EXPECT_EQ(ash, u"Ясень ");
    for (int i = 0; i < 5; ++i) Key(*w.controls().Текст1, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(Items(*w.controls().Список1), EverythingInSearchOrder());
}

struct MaterialRow {
    const char* name;
    const char16_t* material;
    const char* density;
    const char* group;
    const char16_t* groupName;
};

class ChoosingAMaterial : public MainWindowTest, public ::testing::WithParamInterface<MaterialRow> {};

TEST_P(ChoosingAMaterial, ShowsItsDensityAndGroupTwinsIncluded) {
    Форма1& w = Open();
    const char16_t* name = GetParam().material;
    const int row = Row(*w.controls().Список1, QString::fromUtf16(name));
    ASSERT_GE(row, 0);
    ClickItem(*w.controls().Список1, row);
    EXPECT_EQ(w.controls().Текст3->text(), GetParam().density);
    EXPECT_EQ(w.controls().Текст2->text(), GetParam().group);
    EXPECT_EQ(w.controls().Текст4->text(), QString::fromUtf16(u"Группа: ") + QString::fromUtf16(GetParam().groupName));
    EXPECT_EQ(w.controls().Комбо1->selectedItems().front()->text(), QString::fromUtf16(u"Все группы"));
    EXPECT_EQ(w.controls().Список1->count(), 1251);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChoosingAMaterial,
    ::testing::Values(MaterialRow{"KF10", u"КФ-10", "1,8 - 2", "28", u"Прессматериалы "},
                      MaterialRow{"KF10_space_twin", u"КФ-10 ", "1,9", "3", u"Боропластики, углепластики "},
                      MaterialRow{"Yasen_space_last", u"Ясень ", "0,75", "11", u"Дерево (15% влажности) "},
                      MaterialRow{"digits_first", u"018-010-13", "1,3 - 1,4", "40", u"Фенопласты литьевые"}),
    testing_rows::ByName());

// Twins stand next to each other in the list; a click on the one with the
// blank after a click on the other shows its own group and density in place
// of the other's.
TEST_F(MainWindow, MaterialTwinsBelongToDifferentGroups) {
    Форма1& w = Open();
    const int plain = Row(*w.controls().Список1, QString::fromUtf16(u"АГ-4ЛС"));
    ASSERT_GE(plain, 0);
    ASSERT_EQ(w.controls().Список1->item(plain + 1)->text(), QString::fromUtf16(u"АГ-4ЛС "));
    ClickItem(*w.controls().Список1, plain);
    const QString groupPlain = w.controls().Текст4->text();
    EXPECT_EQ(groupPlain, QString::fromUtf16(u"Группа: Стекловолокниты"));
    EXPECT_EQ(w.controls().Текст3->text(), "1,4 - 1,6");
    EXPECT_EQ(w.controls().Текст2->text(), "43");
    ClickItem(*w.controls().Список1, plain + 1);
    EXPECT_NE(w.controls().Текст4->text(), groupPlain);
    EXPECT_EQ(w.controls().Текст4->text(), QString::fromUtf16(u"Группа: Термореактивные массы"));
    EXPECT_EQ(w.controls().Текст3->text(), "1,5");
    EXPECT_EQ(w.controls().Текст2->text(), "21");
}

// A control of the window, as a table row names it.
template <typename Control>
struct ControlRow {
    const char* name;
    Control* Форма1::Controls::*control;
};
using ListRow = ControlRow<QListWidget>;

// Neither list loses its selection to Ctrl, whether clicked or with Space.
class ListKeepsItsSelection : public MainWindowTest, public ::testing::WithParamInterface<ListRow> {};

TEST_P(ListKeepsItsSelection, AgainstCtrl) {
    Форма1& w = Open();
    const QString copper = QString::fromUtf16(u"Медь и сплавы ");
    ClickItem(*w.controls().Комбо1, Row(*w.controls().Комбо1, copper));
    ClickItem(*w.controls().Список1, 2);
    const QStringList listed = Items(*w.controls().Список1);
    const QString density = w.controls().Текст3->text();
    QListWidget* list = w.controls().*GetParam().control;
    const QListWidgetItem* chosen = list->currentItem();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(chosen).center());
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->currentItem()});
    EXPECT_EQ(list->currentItem(), chosen);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front(), chosen);
    EXPECT_EQ(Items(*w.controls().Список1), listed);
    EXPECT_EQ(w.controls().Текст3->text(), density);
}

INSTANTIATE_TEST_SUITE_P(Rows, ListKeepsItsSelection,
                         ::testing::Values(ListRow{"group_list", &Форма1::Controls::Комбо1},
                                           ListRow{"material_list", &Форма1::Controls::Список1}),
                         testing_rows::ByName());

TEST_F(MainWindow, AReleasedShiftRunsTheSearchAgain) {
    Форма1& w = Open();
    Type(*w.controls().Текст1, QString::fromUtf16(u"Д16"));
    const QStringList found = Items(*w.controls().Список1);
    ASSERT_FALSE(found.isEmpty());
    ClickItem(*w.controls().Список1, 0);
    ASSERT_FALSE(w.controls().Текст3->text().isEmpty());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(w.controls().Текст1, &release);
    EXPECT_EQ(Items(*w.controls().Список1), found);
    EXPECT_TRUE(w.controls().Список1->selectedItems().isEmpty());
    EXPECT_EQ(w.controls().Текст3->text(), "");
    EXPECT_EQ(w.controls().Текст4->text(), "");

    // A pasted text runs no search until the next key release.
    w.controls().Текст1->setText(QStringLiteral("08"));
    EXPECT_EQ(Items(*w.controls().Список1), found);
    Key(*w.controls().Текст1, Qt::Key_Right, Qt::NoModifier, "");
    EXPECT_EQ(Items(*w.controls().Список1),
              Texts({u"08", u"08ГДНФЛ", u"08кп", u"08пс", u"08Х13", u"08Х17Н5М3 (Х17Н5М3,СН-3, ЭИ925) ", u"08Х17Т",
                     u"08Х18Г8Н2Т", u"08Х18Н10", u"08Х18Н10Т", u"08Х22Н6Т"}));
}

const QString LongestName = QString::fromUtf16(u"Сополимер формальдегида СТД-11-5, СТД-11-6 (стеклонаполненные)");

// A whole name typed, however long, lists it (in any case).
TEST_F(MainWindow, TheLongestNameTypedListsIt) {
    Форма1& w = Open();
    ASSERT_EQ(LongestName.size(), 62);
    w.controls().Текст1->setText(LongestName.toLower());
    Key(*w.controls().Текст1, Qt::Key_End, Qt::NoModifier, "");
    EXPECT_EQ(Items(*w.controls().Список1), QStringList{LongestName});
}

// No name is longer than 62 units, and a name shorter than the search text
// never matches, so no text longer than that can list a name: not one of 255
// units, the longest that the search takes, even where it begins with a whole
// name, nor one of 256 units or more, which the search does not take at all.
// The two sides of that limit look alike in the window: the box keeps the
// whole text, and the search still empties the list, the density and the
// caption and writes "0" into Текст5.
struct LongTextRow {
    const char* name;
    QString text;
};

QString Padded(QString text, int units) { return text + QString(units - text.size(), QChar(u' ')); }

std::vector<LongTextRow> LongTextRows() {
    return {
        {"longest_name_len63", Padded(LongestName.toLower(), 63)},
        {"longest_name_len255", Padded(LongestName.toLower(), 255)},
        {"longest_name_len256", Padded(LongestName.toLower(), 256)},
        {"digit3_len255", Padded("3", 255)},
        {"digit3_len256", Padded("3", 256)},
        {"digit3_len257", Padded("3", 257)},
        {"digits08_len300", Padded("08", 300)},
        {"latinA_len255", QString(255, QChar(u'A'))},
        {"x_len40000", QString(40000, QChar(u'x'))},  // beyond QLineEdit's usual 32767
    };
}

class SearchTextLongerThanAnyName : public MainWindowTest, public ::testing::WithParamInterface<LongTextRow> {};

TEST_P(SearchTextLongerThanAnyName, ListsNothing) {
    Форма1& w = Open();
    const QString& text = GetParam().text;
    // A group chosen and a material of it shown.
    ClickItem(*w.controls().Комбо1, Row(*w.controls().Комбо1, QString::fromUtf16(u"Медь и сплавы ")));
    ClickItem(*w.controls().Список1, 0);
    ASSERT_EQ(w.controls().Текст5->text(), "24");
    ASSERT_FALSE(w.controls().Текст3->text().isEmpty());

    w.controls().Текст1->setText(text);
    Key(*w.controls().Текст1, Qt::Key_End, Qt::NoModifier, "");
    EXPECT_EQ(w.controls().Текст1->text(), text);
    EXPECT_EQ(w.controls().Список1->count(), 0);
    EXPECT_EQ(w.controls().Текст3->text(), "");
    EXPECT_EQ(w.controls().Текст4->text(), "");
    EXPECT_EQ(w.controls().Текст5->text(), "0");
}

INSTANTIATE_TEST_SUITE_P(Rows, SearchTextLongerThanAnyName, ::testing::ValuesIn(LongTextRows()),
                         testing_rows::ByName());

// The density field showing the density of "КФ-10", and with the focus.
void FocusTheDensityOfKF10(Форма1& w) {
    ClickItem(*w.controls().Список1, Row(*w.controls().Список1, QString::fromUtf16(u"КФ-10")));
    ASSERT_EQ(w.controls().Текст3->text(), "1,8 - 2");
    w.controls().Текст3->setFocus();
}

// A key that types a character, as a table row names it.
struct TypedKeyRow {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    const char16_t* text;
};

// The density field refuses every typed character, its whole text selected.
class DensityFieldRefuses : public MainWindowTest, public ::testing::WithParamInterface<TypedKeyRow> {};

TEST_P(DensityFieldRefuses, TheTypedCharacter) {
    Форма1& w = Open();
    const KeptClipboard keptClipboard;
    ASSERT_NO_FATAL_FAILURE(FocusTheDensityOfKF10(w));
    QGuiApplication::clipboard()->setText(QStringLiteral("PASTE"));
    w.controls().Текст3->selectAll();
    Key(*w.controls().Текст3, GetParam().key, GetParam().mods, QString::fromUtf16(GetParam().text));
    EXPECT_EQ(w.controls().Текст3->text(), "1,8 - 2");
}

INSTANTIATE_TEST_SUITE_P(Rows, DensityFieldRefuses,
                         ::testing::Values(TypedKeyRow{"digit", Qt::Key_5, Qt::NoModifier, u"5"},
                                           TypedKeyRow{"latin_letter", Qt::Key_A, Qt::NoModifier, u"a"},
                                           TypedKeyRow{"comma", Qt::Key_Comma, Qt::NoModifier, u","},
                                           TypedKeyRow{"blank", Qt::Key_Space, Qt::NoModifier, u" "},
                                           TypedKeyRow{"return", Qt::Key_Return, Qt::NoModifier, u"\r"},
                                           TypedKeyRow{"cyrillic_letter_without_key", 0, Qt::NoModifier, u"Ж"},
                                           TypedKeyRow{"ctrl_v_paste", Qt::Key_V, Qt::ControlModifier, u"\x16"},
                                           TypedKeyRow{"ctrl_z_undo", Qt::Key_Z, Qt::ControlModifier, u"\x1a"},
                                           TypedKeyRow{"ctrl_x_cut", Qt::Key_X, Qt::ControlModifier, u"\x18"}),
                         testing_rows::ByName());

// Text from an input method and the control keys are refused as well, while
// the keys that type nothing still move, select and delete.
TEST_F(MainWindow, DensityFieldRefusesTextButMovesSelectsAndDeletes) {
    Форма1& w = Open();
    const KeptClipboard keptClipboard;
    ASSERT_NO_FATAL_FAILURE(FocusTheDensityOfKF10(w));
    // Text from an input method is typed text too; the search box takes it.
    CommitFromInputMethod(*w.controls().Текст3, QString::fromUtf16(u"ж"));
    EXPECT_EQ(w.controls().Текст3->text(), "1,8 - 2");
    CommitFromInputMethod(*w.controls().Текст1, QString::fromUtf16(u"ж"));
    EXPECT_EQ(w.controls().Текст1->text(), QString::fromUtf16(u"ж"));
    // Ctrl+Backspace types code 127, refused: the word before the caret stays.
    w.controls().Текст3->end(false);
    Key(*w.controls().Текст3, Qt::Key_Backspace, Qt::ControlModifier, "\x7f");
    EXPECT_EQ(w.controls().Текст3->text(), "1,8 - 2");
    w.controls().Текст3->selectAll();
    // Ctrl+C copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Key(*w.controls().Текст3, Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

    // Keys that type nothing still work: they move, select and delete.
    w.controls().Текст3->end(false);
    Key(*w.controls().Текст3, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(w.controls().Текст3->text(), "1,8 - ");
    Key(*w.controls().Текст3, Qt::Key_Home, Qt::NoModifier, "");
    Key(*w.controls().Текст3, Qt::Key_Delete, Qt::NoModifier, "\x7f");
    EXPECT_EQ(w.controls().Текст3->text(), ",8 - ");
    Key(*w.controls().Текст3, Qt::Key_Right, Qt::ShiftModifier, "");
    EXPECT_EQ(w.controls().Текст3->selectedText(), ",");
    // Shift+Insert pastes: it types no character.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    Key(*w.controls().Текст3, Qt::Key_Insert, Qt::ShiftModifier, "");
    EXPECT_EQ(w.controls().Текст3->text(), "98 - ");
}

// Whether the box's context menu (the one a right click shows) offers Undo,
// found by its shortcut, whatever the menu's language.
bool ContextMenuOffersUndo(QLineEdit& box) {
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    const QString undoKeys = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    for (const QAction* action : menu->actions())
        if (action->text().section(u'\t', 1) == undoKeys) return action->isEnabled();
    ADD_FAILURE() << "the context menu offers no Undo";
    return false;
}

void CtrlZ(QLineEdit& box) { Key(box, Qt::Key_Z, Qt::ControlModifier, "\x1a"); }

const QString Copper = QString::fromUtf16(u"Медь и сплавы ");

// A box after the program has written into it last, following the steps of a
// user, and the text it then holds.
struct WrittenBoxRow {
    const char* name;
    void (*steps)(Форма1&);
    QLineEdit* Форма1::Controls::*box;
    const char16_t* text;
};

// What the program writes into a box leaves nothing to undo or redo, as on
// the platform the program was designed for: neither Ctrl+Z nor the context
// menu brings back a control's own name ("Текст1", ...), a search text that
// a group's choice emptied, or a density.
class BoxWrittenByTheProgram : public MainWindowTest, public ::testing::WithParamInterface<WrittenBoxRow> {};

TEST_P(BoxWrittenByTheProgram, HasNothingToUndo) {
    Форма1& w = Open();
    GetParam().steps(w);
    QLineEdit& box = *(w.controls().*GetParam().box);
    const QString text = QString::fromUtf16(GetParam().text);
    ASSERT_EQ(box.text(), text);
    EXPECT_FALSE(box.isUndoAvailable());
    EXPECT_FALSE(box.isRedoAvailable());
    EXPECT_FALSE(ContextMenuOffersUndo(box));
    CtrlZ(box);
    EXPECT_EQ(box.text(), text);
    // In the search box the release runs the search: the empty text lists
    // every name.
    if (&box == w.controls().Текст1) {
        EXPECT_EQ(Items(*w.controls().Список1), EverythingInSearchOrder());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BoxWrittenByTheProgram,
    ::testing::Values(
        WrittenBoxRow{"search_box_after_start_up", [](Форма1&) {}, &Форма1::Controls::Текст1, u""},
        WrittenBoxRow{"search_box_typed_then_a_group",
                      [](Форма1& w) {
                          Type(*w.controls().Текст1, "12");
                          ClickItem(*w.controls().Комбо1, Row(*w.controls().Комбо1, Copper));
                      },
                      &Форма1::Controls::Текст1, u""},
        // Empty already when the group is chosen, with the typing to undo.
        WrittenBoxRow{"search_box_emptied_by_hand_then_a_group",
                      [](Форма1& w) {
                          Type(*w.controls().Текст1, "1");
                          Key(*w.controls().Текст1, Qt::Key_Backspace, Qt::NoModifier, "\b");
                          ClickItem(*w.controls().Комбо1, Row(*w.controls().Комбо1, Copper));
                      },
                      &Форма1::Controls::Текст1, u""},
        WrittenBoxRow{"density_field_after_start_up", [](Форма1&) {}, &Форма1::Controls::Текст3, u""},
        WrittenBoxRow{"density_field_emptied_by_a_group",
                      [](Форма1& w) {
                          ClickItem(*w.controls().Список1, Row(*w.controls().Список1, QString::fromUtf16(u"КФ-10")));
                          ClickItem(*w.controls().Комбо1, Row(*w.controls().Комбо1, Copper));
                      },
                      &Форма1::Controls::Текст3, u""},
        WrittenBoxRow{"density_field_emptied_by_the_search",
                      [](Форма1& w) {
                          ClickItem(*w.controls().Список1, Row(*w.controls().Список1, QString::fromUtf16(u"КФ-10")));
                          Type(*w.controls().Текст1, "1");
                      },
                      &Форма1::Controls::Текст3, u""},
        // Edited by hand (Backspace is taken), then another material chosen.
        WrittenBoxRow{"density_field_edited_then_a_material",
                      [](Форма1& w) {
                          FocusTheDensityOfKF10(w);
                          w.controls().Текст3->end(false);
                          Key(*w.controls().Текст3, Qt::Key_Backspace, Qt::NoModifier, "\b");
                          ClickItem(*w.controls().Список1, Row(*w.controls().Список1, QString::fromUtf16(u"КФ-10 ")));
                      },
                      &Форма1::Controls::Текст3, u"1,9"},
        // Edited by hand and the edit undone, then a material of the same
        // density chosen: its density is the text the box holds already,
        // with the edit to redo. (The list never lets go of its selection,
        // so the same material cannot be chosen again.)
        WrittenBoxRow{"density_field_edit_undone_then_the_same_density",
                      [](Форма1& w) {
                          QLineEdit& density = *w.controls().Текст3;
                          FocusTheDensityOfKF10(w);
                          density.end(false);
                          Key(density, Qt::Key_Backspace, Qt::NoModifier, "\b");
                          density.undo();
                          ASSERT_EQ(density.text(), "1,8 - 2");
                          ASSERT_TRUE(density.isRedoAvailable());
                          ClickItem(*w.controls().Список1, Row(*w.controls().Список1, QString::fromUtf16(u"ВЭП-1")));
                      },
                      &Форма1::Controls::Текст3, u"1,8 - 2"},
        // Empty already when the search runs, with a paste to redo.
        WrittenBoxRow{"density_field_paste_undone_then_the_search",
                      [](Форма1& w) {
                          const KeptClipboard keptClipboard;
                          QGuiApplication::clipboard()->setText(QStringLiteral("9"));
                          Key(*w.controls().Текст3, Qt::Key_Insert, Qt::ShiftModifier, "");
                          w.controls().Текст3->undo();
                          Type(*w.controls().Текст1, "1");
                      },
                      &Форма1::Controls::Текст3, u""},
        WrittenBoxRow{"hidden_group_number_after_the_search",
                      [](Форма1& w) {
                          ClickItem(*w.controls().Комбо1, Row(*w.controls().Комбо1, Copper));
                          Type(*w.controls().Текст1, "1");
                      },
                      &Форма1::Controls::Текст5, u"0"},
        WrittenBoxRow{"hidden_material_group_after_a_material",
                      [](Форма1& w) {
                          ClickItem(*w.controls().Список1, Row(*w.controls().Список1, QString::fromUtf16(u"КФ-10")));
                      },
                      &Форма1::Controls::Текст2, u"28"}),
    testing_rows::ByName());

// A density written again, as a material of the same density is chosen, puts
// the caret after it, wherever the user had left it.
TEST_F(MainWindow, TheSameDensityWrittenAgainPutsTheCaretAfterIt) {
    Форма1& w = Open();
    QLineEdit& density = *w.controls().Текст3;
    ASSERT_NO_FATAL_FAILURE(FocusTheDensityOfKF10(w));
    Key(density, Qt::Key_Home);
    Key(density, Qt::Key_Right);
    Key(density, Qt::Key_Right);
    ASSERT_EQ(density.cursorPosition(), 2);
    ClickItem(*w.controls().Список1, Row(*w.controls().Список1, QString::fromUtf16(u"ВЭП-1")));
    EXPECT_EQ(density.text(), "1,8 - 2");
    EXPECT_EQ(density.cursorPosition(), 7);
}

// What the user types stays undoable: each Ctrl+Z takes back one run of
// typing or of deleting, and its release lists what the text then lists.
TEST_F(MainWindow, CtrlZTakesTheTypingBackAndTheListFollows) {
    Форма1& w = Open();
    QLineEdit& box = *w.controls().Текст1;
    QListWidget& list = *w.controls().Список1;
    Type(box, QString::fromUtf16(u"кф-1"));
    Key(box, Qt::Key_Backspace, Qt::NoModifier, "\b");
    Key(box, Qt::Key_Backspace, Qt::NoModifier, "\b");
    ASSERT_EQ(box.text(), QString::fromUtf16(u"кф"));
    EXPECT_TRUE(box.isUndoAvailable());
    EXPECT_TRUE(ContextMenuOffersUndo(box));

    CtrlZ(box);
    EXPECT_EQ(box.text(), QString::fromUtf16(u"кф-1"));
    EXPECT_EQ(Items(list), Texts({u"КФ-10", u"КФ-10 "}));
    CtrlZ(box);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(Items(list), EverythingInSearchOrder());
    EXPECT_FALSE(box.isUndoAvailable());
    EXPECT_FALSE(ContextMenuOffersUndo(box));
}

TEST_F(MainWindow, ListTooltipsNameTheItemUnderThePointer) {
    Форма1& w = Open();
    // Over "Все группы" in the group list.
    MoveOver(*w.controls().Комбо1, w.controls().Комбо1->visualItemRect(w.controls().Комбо1->item(0)).center());
    EXPECT_EQ(w.controls().Комбо1->toolTip(), QString::fromUtf16(u"Все группы"));

    // Over a name with a trailing blank, after scrolling to the end.
    QListWidget& list = *w.controls().Список1;
    list.scrollToBottom();
    const QRect last = list.visualItemRect(list.item(1250));
    MoveOver(list, last.center());
    EXPECT_EQ(list.toolTip(), QString::fromUtf16(u"Ясень "));

    // Scrolled: the item shown, not the one at that place of the unscrolled list.
    list.scrollToItem(list.item(600), QAbstractItemView::PositionAtTop);
    MoveOver(list, QPoint(5, list.visualItemRect(list.item(600)).center().y()));
    EXPECT_EQ(list.toolTip(), list.item(600)->text());

    // With a button held the tooltip stays as it was.
    MoveOver(list, QPoint(5, list.visualItemRect(list.item(602)).center().y()), Qt::LeftButton);
    EXPECT_EQ(list.toolTip(), list.item(600)->text());
    MoveOver(list, QPoint(5, list.visualItemRect(list.item(602)).center().y()), Qt::RightButton);
    EXPECT_EQ(list.toolTip(), list.item(600)->text());

    // Below the last item of a short list.
    Type(*w.controls().Текст1, QString::fromUtf16(u"КФ-10"));
    ASSERT_EQ(list.count(), 2);
    MoveOver(list, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(list.toolTip(), QString::fromUtf16(u"КФ-10 "));
    MoveOver(list, QPoint(5, list.visualItemRect(list.item(1)).bottom() + 6));
    EXPECT_EQ(list.toolTip(), "");
}

TEST_F(MainWindow, TooltipPixelsAreRoundedHalfToEven) {
    Форма1& w = Open();
    QListWidget& list = *w.controls().Комбо1;
    const int h = list.visualItemRect(list.item(0)).height();
    // Row boundary between item 0 and item 1 at pixel h: 15 * (h - 0.5) twips
    // rounds to h - 1 or h, whichever is even.
    const float y = 15.0f * (static_cast<float>(h) - 0.5f);
    w.ShowItemTooltip(list, 0, 0, 22.5f, y);
    const int expectedRow = (h % 2 == 0) ? 1 : 0;
    EXPECT_EQ(list.toolTip(), list.item(expectedRow)->text());
    w.ShowItemTooltip(list, 4, 0, 22.5f, 15.0f * static_cast<float>(h * 3));
    EXPECT_EQ(list.toolTip(), list.item(expectedRow)->text());  // middle button held

    // The x pixel too: over the first row, -0.5 pixels rounds to 0, on the
    // item (rounding down or away from zero gives -1, off the list);
    // -1.5 pixels rounds to -2, off the list.
    const float firstRow = 15.0f * static_cast<float>(list.visualItemRect(list.item(0)).center().y());
    w.ShowItemTooltip(list, 0, 0, -7.5f, firstRow);
    EXPECT_EQ(list.toolTip(), QString::fromUtf16(u"Все группы"));
    w.ShowItemTooltip(list, 0, 0, -22.5f, firstRow);
    EXPECT_EQ(list.toolTip(), "");
    // At the right edge, width - 0.5 pixels rounds to width - 1 (on the item)
    // or to width (off the list), whichever is even.
    const int width = list.viewport()->width();
    w.ShowItemTooltip(list, 0, 0, 15.0f * (static_cast<float>(width) - 0.5f), firstRow);
    EXPECT_EQ(list.toolTip(), width % 2 == 0 ? QString() : QString::fromUtf16(u"Все группы"));
}

TEST_F(MainWindow, ExitPictureSwapsOnPressAndEndsOnRelease) {
    Форма1& w = Open();
    QTest::mousePress(w.controls().Изображение2, Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(w.controls().Изображение2->isHidden());
    EXPECT_FALSE(w.controls().Изображение1->isHidden());
    EXPECT_EQ(exits, 0);
    QTest::mouseRelease(w.controls().Изображение2, Qt::RightButton, Qt::NoModifier, QPoint(300, 4));
    EXPECT_EQ(exits, 1);
}

// A click just beside the exit picture and at once a press on it: Qt hands
// the door the second press as a double-click. It still shows the pressed
// door, and its release ends the program.
TEST_F(MainWindow, ExitPicturePressedAsADoubleClickEndsOnRelease) {
    Форма1& w = Open();
    QWindow& handle = *w.windowHandle();
    const QRect door = w.controls().Изображение2->geometry();
    const QPoint on = door.topLeft() + QPoint(1, door.height() / 2);
    const QPoint beside = on - QPoint(3, 0);
    ASSERT_EQ(w.childAt(beside), nullptr);  // the window's own surface
    int doubleClicks = 0;
    for (QWidget* picture :
         {static_cast<QWidget*>(w.controls().Изображение2), static_cast<QWidget*>(w.controls().Изображение1)}) {
        new ui::EventHook(*picture, [&doubleClicks](QEvent* e) {
            if (e->type() == QEvent::MouseButtonDblClick) ++doubleClicks;
            return false;
        });
    }
    // Through the window, as the pointer's events come. QTest lets half a
    // second pass after every release, so that its clicks never pair up; a
    // longer interval pairs the press with the click before it, as the usual
    // one pairs a press that follows a click within a few milliseconds.
    const DoubleClickInterval interval(10 * QTest::mouseDoubleClickInterval);
    QTest::mousePress(&handle, Qt::LeftButton, Qt::NoModifier, beside);
    QTest::mouseRelease(&handle, Qt::LeftButton, Qt::NoModifier, beside);
    QTest::mousePress(&handle, Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_TRUE(w.controls().Изображение2->isHidden());
    EXPECT_FALSE(w.controls().Изображение1->isHidden());
    EXPECT_EQ(exits, 0);
    QTest::mouseRelease(&handle, Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(exits, 1);
}

using LabelRow = ControlRow<QLabel>;

// The labels skip painting where their text does not reach: a repaint of any
// narrow strip across or beside them gives the pixels of a whole repaint.
class LabelRepaintedInStrips : public MainWindowTest, public ::testing::WithParamInterface<LabelRow> {};

TEST_P(LabelRepaintedInStrips, GivesTheWholePicture) {
    Форма1& w = Open();
    ClickItem(*w.controls().Список1, 3);  // a density and a group caption to show
    const QSize size = w.size();
    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    w.render(&whole);
    const QLabel* label = w.controls().*GetParam().control;
    ASSERT_FALSE(label->text().isEmpty());
    const QRect around = label->geometry().adjusted(-20, -20, 20, 20) & w.rect();
    std::vector<QRect> strips;
    for (int x = around.left(); x <= around.right(); x += 2) strips.emplace_back(x, around.top(), 2, around.height());
    for (int y = around.top(); y <= around.bottom(); y += 2) strips.emplace_back(around.left(), y, around.width(), 2);
    EXPECT_EQ(PartsRepaintedDifferently(w, whole, strips), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, LabelRepaintedInStrips,
                         ::testing::Values(LabelRow{"density_title", &Форма1::Controls::Метка1},
                                           LabelRow{"search_hint", &Форма1::Controls::Метка2},
                                           LabelRow{"group_hint", &Форма1::Controls::Метка3},
                                           LabelRow{"group_caption", &Форма1::Controls::Текст4}),
                         testing_rows::ByName());

// The captions that keep their texts are clipped to them: a repaint beneath
// the search box's caret, which lies over Метка2 beside its text, does not
// reach the label, and the clips cut off none of the labels' pixels.
TEST_F(MainWindow, KeptCaptionsAreClippedToTheirTextAlone) {
    Форма1& w = Open();
    QLabel& label = *w.controls().Метка2;
    const QRect box = w.controls().Текст1->geometry();
    const QRect caret(box.left(), box.top() + 4, 8, box.height() - 4);  // the caret at the start of the box
    ASSERT_TRUE(label.geometry().intersects(caret));
    int labelPaints = 0;
    const std::unique_ptr<ui::EventHook> hook = std::make_unique<ui::EventHook>(label, [&](QEvent* e) {
        labelPaints += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    });
    w.repaint(caret);
    EXPECT_EQ(labelPaints, 0);
    w.repaint(label.geometry());
    EXPECT_EQ(labelPaints, 1);

    QImage clipped(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&clipped);
    for (QLabel* kept : {w.controls().Метка1, w.controls().Метка2, w.controls().Метка3}) {
        EXPECT_FALSE(kept->mask().isEmpty());
        kept->clearMask();
    }
    QImage whole(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&whole);
    EXPECT_EQ(clipped, whole);
}

// The background skips the rows of tiles that lie outside the part to repaint:
// a repaint of any one row of pixels, on a tile's edge or within it, gives the
// pixels of a whole repaint.
TEST_F(MainWindow, BackgroundRepaintedRowByRowGivesTheWholePicture) {
    Форма1& w = Open();
    QImage whole(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&whole);
    std::vector<QRect> rows;
    for (int y = 0; y < w.height(); ++y) rows.emplace_back(0, y, w.width(), 1);
    EXPECT_EQ(PartsRepaintedDifferently(w, whole, rows), 0);
}

TEST_F(MainWindow, QuestionButtonRunsTheAboutWindowHook) {
    Форма1& w = Open();
    QTest::mouseClick(w.controls().Комманда1, Qt::LeftButton);  // nothing set yet: nothing happens
    int opened = 0;
    w.SetShowAboutWindow([&] { ++opened; });
    QTest::mouseClick(w.controls().Комманда1, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}

// A stored size larger than the screen opens fitted to the screen's available
// area, frame included, with the frame at the area's top-left corner so that
// the title bar can be reached; closing stores the fitted size.
TEST_F(MainWindow, LargerThanTheScreenIsFittedWithItsTitleBarOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const float width = ui::PixelsToTwips(area.width() + 300, 15.0f);
    const float height = ui::PixelsToTwips(area.height() + 200, 15.0f);
    ASSERT_TRUE(ui::WriteWindowSize(formDat, width, height));
    Форма1& w = Open();
    EXPECT_EQ(w.frameGeometry().size(), area.size());
    // The outer size counts the nominal frame: 4 px borders left, right and
    // below and a 23 px title bar, 15 twips a pixel.
    const float fittedWidth = 15.0f * static_cast<float>(w.width() + 8);
    const float fittedHeight = 15.0f * static_cast<float>(w.height() + 27);
    EXPECT_LT(fittedWidth, width);
    EXPECT_LT(fittedHeight, height);
    EXPECT_EQ(ui::OuterWidthTwips(w), fittedWidth);
    EXPECT_EQ(ui::OuterHeightTwips(w), fittedHeight);
    const QPoint corner = w.frameGeometry().topLeft();
    EXPECT_EQ(corner, area.topLeft()) << corner.x() << "," << corner.y();
    w.close();
    const std::optional<ui::StoredWindowSize> stored = ui::CreateOrReadWindowSize(formDat);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->width, fittedWidth);
    EXPECT_EQ(stored->height, fittedHeight);
}

// Starts a copy of the built program offscreen, waits until its load handler
// has created Form.dat in `folder` (the program's own), sees that it still
// runs, and ends it.
void RunUntilFormDatAppears(const QString& program, const QStringList& arguments, const std::filesystem::path& folder,
                            const QString& workingDirectory = {}) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty()) run.setWorkingDirectory(workingDirectory);
    run.start(program, arguments);
    ASSERT_TRUE(run.waitForStarted(10000));
    for (int i = 0; i < 200 && !std::filesystem::exists(folder / "Form.dat"); ++i) run.waitForFinished(50);
    EXPECT_TRUE(std::filesystem::exists(folder / "Form.dat"));
    EXPECT_EQ(run.state(), QProcess::Running) << run.readAllStandardError().toStdString();
    run.kill();
    run.waitForFinished(10000);
}

// Qt would read "-platform" (and -stylesheet, -qwindowgeometry, ...) from the
// command line; the program passes none of it on, so it starts as always.
TEST(Program, ReadsNoCommandLine) {
    const TempFolder temporary("reads_no_command_line");
    const auto& folder = temporary.Path();
    const auto program = folder / "tarvelina";
    std::filesystem::copy_file(TARVELINA_PROGRAM, program);
    RunUntilFormDatAppears(QString::fromStdString(program.string()),
                           {"-platform", "no-such-platform", "-qwindowgeometry", "10x10+0+0"}, folder);
}

// A program folder whose name is not UTF-8 ("Программа" in Windows-1251, as an
// archive from Windows unpacks it): Form.dat is made there, and a Form.dat in
// the working directory is left alone.
TEST(Program, KeepsItsFileInAFolderNamedInAnotherCodePage) {
    const TempFolder temporary("folder_not_utf8");
    const auto& root = temporary.Path();
    const auto folder = root / "\xcf\xf0\xee\xe3\xf0\xe0\xec\xec\xe0";
    const auto working = root / "working";
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory(working);
    std::filesystem::copy_file(TARVELINA_PROGRAM, folder / "tarvelina");
    const std::vector<unsigned char> known{'k', 'n', 'o', 'w', 'n'};
    WriteBytes(working / "Form.dat", known);

    // Started through a shell, which passes the name's bytes on as they are.
    RunUntilFormDatAppears("/bin/sh", {"-c", "exec ../*/tarvelina"}, folder, QString::fromStdString(working.string()));
    EXPECT_EQ(ReadBytes(working / "Form.dat"), known);
}

}  // namespace
