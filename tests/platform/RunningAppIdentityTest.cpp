#include <gtest/gtest.h>

#include "platform/environment/RunningAppsReader.h"

namespace tavigo {
namespace {

struct UnitCase {
    const char* unit;
    std::optional<QString> expected;
};

void PrintTo(const UnitCase& unitCase, std::ostream* out) {
    *out << unitCase.unit;
}

class DesktopIdOfUnit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(DesktopIdOfUnit, FollowsSystemdsApplicationUnitNames) {
    EXPECT_EQ(desktopIdOfUnit(QString::fromUtf8(GetParam().unit)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Units, DesktopIdOfUnit,
    ::testing::Values(
        UnitCase{"app-gnome-org.gnome.Nautilus-1711.scope", QStringLiteral("org.gnome.Nautilus")},
        UnitCase{"app-org.kde.dolphin-4411.scope", QStringLiteral("org.kde.dolphin")},
        UnitCase{"app-flatpak-org.mozilla.firefox-20045.scope", QStringLiteral("org.mozilla.firefox")},
        UnitCase{"app-gnome-firefox\\x2desr-1502.scope", QStringLiteral("firefox-esr")},
        UnitCase{"app-org.kde.konsole@0a6d3b0c6c1e4b7a.service", QStringLiteral("org.kde.konsole")},
        UnitCase{"app-gnome-org.gnome.Evolution\\x2dalarm\\x2dnotify@autostart.service",
                 QStringLiteral("org.gnome.Evolution-alarm-notify")},
        UnitCase{"app-firefox.scope", std::nullopt}, UnitCase{"session-2.scope", std::nullopt},
        UnitCase{"org.gnome.Shell@x11.service", std::nullopt}, UnitCase{"app.slice", std::nullopt},
        UnitCase{"app-.service", std::nullopt}));

TEST(DesktopIdOfCgroup, ReadsTheUnifiedOrTheSystemdLine) {
    EXPECT_EQ(desktopIdOfCgroup("0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                "app-gnome-org.gnome.Calendar-3001.scope\n"),
              QStringLiteral("org.gnome.Calendar"));
    EXPECT_EQ(desktopIdOfCgroup("12:memory:/user.slice\n"
                                "1:name=systemd:/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                "app-org.kde.kate-77.scope\n"),
              QStringLiteral("org.kde.kate"));
    EXPECT_EQ(desktopIdOfCgroup("0::/system.slice/NetworkManager.service\n"), std::nullopt);
    EXPECT_EQ(desktopIdOfCgroup(""), std::nullopt);
}

}  // namespace
}  // namespace tavigo
