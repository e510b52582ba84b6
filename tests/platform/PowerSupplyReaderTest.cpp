#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "platform/environment/PowerSupplyReader.h"

namespace tavigo {
namespace {

TEST(PlausibleBatteryTemperature, KeepsOnlyValuesStrictlyBetween0And95) {
    EXPECT_EQ(plausibleBatteryTemperature(312), 31.2);
    EXPECT_EQ(plausibleBatteryTemperature(949), 94.9);
    EXPECT_EQ(plausibleBatteryTemperature(950), std::nullopt);
    EXPECT_EQ(plausibleBatteryTemperature(0), std::nullopt);
    EXPECT_EQ(plausibleBatteryTemperature(-50), std::nullopt);
    EXPECT_EQ(plausibleBatteryTemperature(2982), std::nullopt) << "a driver reporting tenths of a kelvin";
}

// Supply folder name to attribute name to content.
using SupplyTree = std::map<QString, std::map<QString, QByteArray>>;

// A sysfs root holding `supplies` under class/power_supply.
bool writeSupplies(const QString& root, const SupplyTree& supplies) {
    for (const auto& [supply, attributes] : supplies) {
        const QString folder = root + QStringLiteral("/class/power_supply/") + supply;
        if (!QDir().mkpath(folder)) {
            return false;
        }
        for (const auto& [name, content] : attributes) {
            QFile file(folder + u'/' + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(content + '\n') < 0) {
                return false;
            }
        }
    }
    return true;
}

struct SupplyCase {
    const char* what;
    SupplyTree supplies;
    BatteryPowerState expected;
};

TEST(PowerSupplyReader, CombinesTheMachinesBatteries) {
    const auto battery = [](std::map<QString, QByteArray> attributes) {
        attributes.emplace(QStringLiteral("type"), "Battery");
        return attributes;
    };
    const SupplyCase cases[] = {
        {"a removed battery is no battery",
         {{"BAT0", battery({{"capacity", "64"}, {"status", "Discharging"}, {"time_to_empty_now", "5400"}})},
          {"BAT1", battery({{"present", "0"}, {"capacity", "0"}, {"status", "Unknown"}})}},
         {true, 64, false, false, false, 90, std::nullopt, std::nullopt, false}},
        {"only percentages: the mean, and no estimate from one battery's kernel",
         {{"BAT0", battery({{"capacity", "90"}, {"status", "Discharging"}, {"time_to_empty_now", "5400"}})},
          {"BAT1", battery({{"capacity", "41"}, {"status", "Unknown"}})}},
         {true, 66, false, false, false, std::nullopt, std::nullopt, std::nullopt, false}},
        {"a battery without amounts is left out of the sum",
         {{"BAT0", battery({{"energy_now", "20000000"}, {"energy_full", "40000000"}, {"status", "Full"}})},
          {"BAT1", battery({{"capacity", "10"}, {"status", "Full"}})}},
         {true, 50, true, false, true, std::nullopt, std::nullopt, std::nullopt, false}},
        {"an implausible temperature gives way to the next battery's",
         {{"BAT0", battery({{"capacity", "50"}, {"temp", "0"}})},
          {"BAT1", battery({{"capacity", "50"}, {"temp", "287"}})}},
         {true, 50, true, false, false, std::nullopt, std::nullopt, 28.7, false}},
    };
    for (const SupplyCase& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(writeSupplies(root.path(), c.supplies)) << c.what;
        EXPECT_EQ(PowerSupplyReader(root.path()).read(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace tavigo
