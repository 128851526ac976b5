// Group number texts inside a running Qt program under a Russian locale, where
// the C library's decimal separator is a comma. Qt adopts the user's locale at
// start-up, so the conversions must not depend on it.
#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/groups.h"
#include "catalogue/listing.h"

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
