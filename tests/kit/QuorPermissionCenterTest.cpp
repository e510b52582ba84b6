#include <gtest/gtest.h>

#include "kit/system/QuorPermissionCenter.h"

namespace tavigo {
namespace {

TEST(QuorDesktopSession, ReadsDisplayWaylandAndDesktopNames) {
    QProcessEnvironment environment;
    environment.insert("DISPLAY", ":3");
    environment.insert("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    EXPECT_EQ(QuorDesktopSession::fromEnvironment(environment),
              (QuorDesktopSession{":3", false, {"ubuntu", "GNOME"}}));

    environment.insert("XDG_SESSION_TYPE", "wayland");
    EXPECT_TRUE(QuorDesktopSession::fromEnvironment(environment).wayland);
    environment.remove("XDG_SESSION_TYPE");
    environment.insert("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(QuorDesktopSession::fromEnvironment(environment).wayland);
}

TEST(QuorPermissionCenter, ScreenRecordingIsOpenOnX11Only) {
    EXPECT_TRUE(QuorPermissionCenter({":0", false, {}}).isScreenRecordingGranted());
    EXPECT_FALSE(QuorPermissionCenter({":0", true, {}}).isScreenRecordingGranted()) << "XWayland display";
    EXPECT_FALSE(QuorPermissionCenter({"", false, {}}).isScreenRecordingGranted()) << "no display";
}

TEST(QuorPermissionCenter, WithoutAnXDisplayAccessibilityIsNotGranted) {
    EXPECT_FALSE(QuorPermissionCenter({"", false, {}}).isAccessibilityGranted(true));
}

TEST(QuorPermissionCenter, SettingsCommandFollowsTheDesktop) {
    const struct {
        QStringList desktops;
        std::optional<QStringList> command;
    } cases[] = {
        {{"ubuntu", "GNOME"}, QStringList{"gnome-control-center", "privacy"}},
        {{"KDE"}, QStringList{"systemsettings"}},
        {{"XFCE"}, QStringList{"xfce4-settings-manager"}},
        {{"i3"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& row : cases) {
        const QuorPermissionCenter center({":0", false, row.desktops});
        for (QuorSystemPermissionKind kind : allCases<QuorSystemPermissionKind>()) {
            EXPECT_EQ(center.settingsCommand(kind), row.command) << row.desktops.join(':').toStdString();
        }
    }
}

TEST(QuorSystemPermissionKind, CasesKeepTheirTexts) {
    EXPECT_EQ(allCases<QuorSystemPermissionKind>().size(), 3u);
    for (QuorSystemPermissionKind kind : allCases<QuorSystemPermissionKind>()) {
        EXPECT_EQ(enumFromString<QuorSystemPermissionKind>(enumToString(kind)), kind);
    }
    EXPECT_EQ(enumToString(QuorSystemPermissionKind::screenRecording), "screenRecording");
    EXPECT_FALSE(enumFromString<QuorSystemPermissionKind>(u"camera"));
}

}  // namespace
}  // namespace tavigo
