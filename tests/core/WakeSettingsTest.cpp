#include <gtest/gtest.h>

#include <QJsonObject>

#include "core/json/JsonDocument.h"
#include "core/model/WakeSettings.h"

namespace tavigo {
namespace {

JsonResult<WakeSettings> readSettings(const char* text) {
    return fromJson<WakeSettings>(*parseJson(QByteArray(text)), QStringLiteral("settings"));
}

TEST(WakeSettings, EmptyObjectReadsAsDefaults) {
    const JsonResult<WakeSettings> settings = readSettings("{}");
    ASSERT_TRUE(settings.ok());
    EXPECT_EQ(*settings, WakeSettings{});
    EXPECT_EQ(settings->defaultPolicy, WakePowerPolicy::fullAwake);
    EXPECT_EQ(settings->batteryGuardMinimumPercent, 15);
    EXPECT_EQ(settings->diskKeepAlive.intervalSeconds, 45);
    EXPECT_TRUE(settings->hideDockIcon);
    EXPECT_FALSE(settings->soundEffectsEnabled);
}

TEST(WakeSettings, NullKeysTakeDefaults) {
    const JsonResult<WakeSettings> settings = readSettings(R"({"batteryGuardMinimumPercent":null,"menuBarIconTheme":null})");
    ASSERT_TRUE(settings.ok());
    EXPECT_EQ(*settings, WakeSettings{});
}

TEST(WakeSettings, ReadingAppliesTheBounds) {
    struct Case {
        const char* text;
        int battery;
        int snooze;
        double quick;
        double idle;
        double interval;
    };
    const Case cases[] = {
        {R"({"batteryGuardMinimumPercent":3})", 5, 15, 0, 60, 45},
        {R"({"batteryGuardMinimumPercent":95})", 80, 15, 0, 60, 45},
        {R"({"manualStopTriggerSnoozeMinutes":-10})", 15, 0, 0, 60, 45},
        {R"({"manualStopTriggerSnoozeMinutes":500})", 15, 240, 0, 60, 45},
        {R"({"defaultQuickDurationSeconds":30})", 15, 15, 60, 60, 45},
        {R"({"defaultQuickDurationSeconds":-1})", 15, 15, 0, 60, 45},
        {R"({"defaultQuickDurationSeconds":5400})", 15, 15, 5400, 60, 45},
        {R"({"activityPulseIdleThresholdSeconds":5,"activityPulseIntervalSeconds":1})", 15, 15, 0, 15, 15},
    };
    for (const Case& c : cases) {
        const JsonResult<WakeSettings> settings = readSettings(c.text);
        ASSERT_TRUE(settings.ok()) << c.text;
        EXPECT_EQ(settings->batteryGuardMinimumPercent, c.battery) << c.text;
        EXPECT_EQ(settings->manualStopTriggerSnoozeMinutes, c.snooze) << c.text;
        EXPECT_EQ(settings->defaultQuickDurationSeconds, c.quick) << c.text;
        EXPECT_EQ(settings->activityPulseIdleThresholdSeconds, c.idle) << c.text;
        EXPECT_EQ(settings->activityPulseIntervalSeconds, c.interval) << c.text;
    }
}

TEST(WakeSettings, DiskKeepAliveIntervalIsBoundedOnlyByItsOwnConstructor) {
    EXPECT_EQ(DiskKeepAliveConfig::make(true, 5, {}).intervalSeconds, 10);
    EXPECT_EQ(DiskKeepAliveConfig::make(true, 900, {}).intervalSeconds, 300);
    for (const double stored : {5.0, 900.0}) {
        const QByteArray text = "{\"diskKeepAlive\":{\"isEnabled\":true,\"intervalSeconds\":" + QByteArray::number(stored) +
                                ",\"selectedVolumePaths\":[\"/media/a\",\"/media/b\"]}}";
        const JsonResult<WakeSettings> settings = readSettings(text.constData());
        ASSERT_TRUE(settings.ok());
        EXPECT_EQ(settings->diskKeepAlive.intervalSeconds, stored);
        EXPECT_EQ(settings->diskKeepAlive.selectedVolumePaths, (QStringList{"/media/a", "/media/b"}));
    }
}

TEST(WakeSettings, PresentValuesOfTheWrongKindFailTheWholeRecord) {
    const char* invalid[] = {
        R"({"menuBarIconTheme":"rocket"})",
        R"({"activityPulseMode":"sometimes"})",
        R"({"batteryGuardEnabled":"yes"})",
        R"({"batteryGuardMinimumPercent":15.5})",
        R"({"defaultPolicy":{"keepDisplayAwake":true}})",
        R"({"diskKeepAlive":{"isEnabled":true,"intervalSeconds":45}})",
        R"([])",
    };
    for (const char* text : invalid) {
        EXPECT_FALSE(readSettings(text).ok()) << text;
    }
    EXPECT_EQ(readSettings(R"({"menuBarIconTheme":"rocket"})").error().path, "settings.menuBarIconTheme");
}

TEST(WakeSettings, WritingKeepsEveryKeyAndRoundTrips) {
    WakeSettings settings;
    settings.menuBarIconTheme = MenuBarIconTheme::flame;
    settings.activityPulseMode = ActivityPulseMode::microCursorJiggle;
    settings.diskKeepAlive = DiskKeepAliveConfig::make(true, 60, {QStringLiteral("/media/usb")});
    settings.defaultQuickDurationSeconds = 1800;
    const QJsonObject object = toJson(settings).toObject();
    EXPECT_EQ(object.size(), 20);
    EXPECT_EQ(object.value(QStringLiteral("menuBarIconTheme")).toString(), "flame");
    EXPECT_EQ(*fromJson<WakeSettings>(object), settings);
}

TEST(WakeSettings, QuickSessionMode) {
    WakeSettings settings;
    EXPECT_EQ(settings.defaultQuickSessionMode(), WakeSessionMode::indefinitely());
    settings.defaultQuickDurationSeconds = 30;
    EXPECT_EQ(settings.defaultQuickSessionMode(), WakeSessionMode::duration(60));
    settings.defaultQuickDurationSeconds = 900;
    EXPECT_EQ(settings.defaultQuickSessionMode(), WakeSessionMode::duration(900));
}

TEST(WakeSettings, BoundedClampsEveryBoundedField) {
    WakeSettings settings;
    settings.batteryGuardMinimumPercent = 1;
    settings.manualStopTriggerSnoozeMinutes = 1000;
    settings.activityPulseIntervalSeconds = 2;
    settings.defaultQuickDurationSeconds = 10;
    const WakeSettings bounded = settings.bounded();
    EXPECT_EQ(bounded.batteryGuardMinimumPercent, 5);
    EXPECT_EQ(bounded.manualStopTriggerSnoozeMinutes, 240);
    EXPECT_EQ(bounded.activityPulseIntervalSeconds, 15);
    EXPECT_EQ(bounded.defaultQuickDurationSeconds, 60);
}

}  // namespace
}  // namespace tavigo
