#include <gtest/gtest.h>

#include "core/json/JsonCodec.h"
#include "core/model/ActivityPulseMode.h"
#include "core/model/MenuBarIconTheme.h"
#include "core/model/MenuBarRightClickAction.h"
#include "core/model/WakeEndReason.h"
#include "core/model/WakeThermalLevel.h"

namespace tavigo {
namespace {

template <class E>
class EnumTraitsTest : public ::testing::Test {};

using StoredEnums =
    ::testing::Types<WakeEndReason, MenuBarIconTheme, ActivityPulseMode, MenuBarRightClickAction, WakeThermalLevel>;
TYPED_TEST_SUITE(EnumTraitsTest, StoredEnums);

TYPED_TEST(EnumTraitsTest, EveryCaseRoundTripsAndUnknownTextIsRefused) {
    QSet<QString> names;
    for (TypeParam value : allCases<TypeParam>()) {
        const QString name = enumToString(value);
        EXPECT_FALSE(name.isEmpty());
        names.insert(name);
        EXPECT_EQ(enumFromString<TypeParam>(name), value);
        EXPECT_EQ(*fromJson<TypeParam>(toJson(value)), value);
    }
    EXPECT_EQ(names.size(), static_cast<qsizetype>(allCases<TypeParam>().size())) << "names must be unique";
    EXPECT_EQ(enumFromString<TypeParam>(u"noSuchCase"), std::nullopt);
    EXPECT_FALSE(fromJson<TypeParam>(QJsonValue(QStringLiteral("noSuchCase"))).ok());
    EXPECT_FALSE(fromJson<TypeParam>(QJsonValue(0)).ok());
}

TEST(EnumTraits, StoredTextsAreTheCaseNames) {
    EXPECT_EQ(enumToString(WakeEndReason::chargerDisconnectedClamshell), "chargerDisconnectedClamshell");
    EXPECT_EQ(enumToString(ActivityPulseMode::iokitUserActivity), "iokitUserActivity");
    EXPECT_EQ(allCases<WakeEndReason>().size(), 11u);
    EXPECT_EQ(allCases<MenuBarIconTheme>().front(), MenuBarIconTheme::coffee);
    EXPECT_LT(WakeThermalLevel::fair, WakeThermalLevel::serious);
}

TEST(MenuBarIconTheme, SymbolsAndNames) {
    EXPECT_EQ(displayName(MenuBarIconTheme::sunMoon, true), "Güneş / Ay");
    EXPECT_EQ(displayName(MenuBarIconTheme::sunMoon, false), "Sun & Moon");
    EXPECT_EQ(activeSymbol(MenuBarIconTheme::coffee), "cup.and.saucer.fill");
    EXPECT_EQ(idleSymbol(MenuBarIconTheme::eye), "eye.slash");
    EXPECT_EQ(displayName(MenuBarIconTheme::bolt, true), "Enerji Şimşeği");
}

}  // namespace
}  // namespace tavigo
