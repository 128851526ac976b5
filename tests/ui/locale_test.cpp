// A running Qt program under a Russian locale. The group number texts: the C
// library's decimal separator is a comma there, and Qt adopts the user's
// locale at start-up, so the conversions must not depend on it. Qt's own
// texts: they are Russian as the window's are.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <clocale>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/groups.h"
#include "catalogue/listing.h"
#include "test_helpers.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/qt_translations.h"

namespace {

catalogue::NameList List(std::u16string_view filter) {
    catalogue::NameList names;
    catalogue::ListMaterialsOfGroup(filter, names);
    return names;
}

}  // namespace

TEST(NumberTextsUnderRussianLocale, PointIsNoSeparatorOfTheLocale) {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    // The locale really is in force: otherwise this test would prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_EQ(catalogue::Группа(u"2.5"), std::nullopt);
    EXPECT_EQ(catalogue::Группа(u".5"), std::nullopt);
    EXPECT_EQ(catalogue::Группа(u"2,5"), std::nullopt);
    EXPECT_EQ(catalogue::Группа(u"42.99999999999999999"), std::optional<std::u16string_view>(u"Стекловолокниты"));
    EXPECT_EQ(catalogue::Группа(u"+33"), std::optional<std::u16string_view>(u"Стали"));
    EXPECT_EQ(catalogue::Группа(u"33.0"), std::optional<std::u16string_view>(u"Стали"));

    EXPECT_TRUE(List(u"1.5").empty());
    EXPECT_TRUE(List(u".5").empty());
    EXPECT_EQ(List(u"1.0"), List(u"1"));
    EXPECT_EQ(List(u"1").size(), 94u);
}

TEST(QtTextsUnderRussianLocale, TheSearchBoxContextMenuIsRussian) {
    ASSERT_EQ(QLocale::system().language(), QLocale::Russian);
    ASSERT_TRUE(ui::InstallQtTranslations(*QCoreApplication::instance()));
    const uitest::TempFolder folder("qt_texts");
    {
        Форма1 window{folder.Path() / "Form.dat"};
        window.show();
        QLineEdit& box = *window.controls().Текст1;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
        {
            // The offscreen platform reports that a menu cannot raise itself
            // or grab the keyboard; neither matters here.
            const QtMessageHandler previous =
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            QApplication::sendEvent(&box, &event);
            qInstallMessageHandler(previous);
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QStringList texts;  // without the shortcut that follows a tab
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
        menu->close();
        EXPECT_TRUE(texts.contains(QString::fromUtf8("&Копировать"))) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8("Выделить всё"))) << texts.join(" | ").toStdString();
    }
}
