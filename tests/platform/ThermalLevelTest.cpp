#include <gtest/gtest.h>

#include "platform/environment/ThermalLevelReader.h"

namespace tavigo {
namespace {

struct ZoneCase {
    const char* label;
    double celsius;
    std::vector<ThermalTrip> trips;
    WakeThermalLevel expected;
};

void PrintTo(const ZoneCase& zoneCase, std::ostream* out) {
    *out << zoneCase.label;
}

class ThermalZoneLevels : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ThermalZoneLevels, JudgesTheZoneAgainstItsTrips) {
    EXPECT_EQ(thermalLevelOfZone(GetParam().celsius, GetParam().trips), GetParam().expected);
}

const std::vector<ThermalTrip> kLaptopTrips{
    {"active0", 70}, {"active1", 60}, {"passive", 90}, {"critical", 110}};

INSTANTIATE_TEST_SUITE_P(
    Zones, ThermalZoneLevels,
    ::testing::Values(
        ZoneCase{"cool", 45, kLaptopTrips, WakeThermalLevel::nominal},
        ZoneCase{"at the lowest active trip", 60, kLaptopTrips, WakeThermalLevel::fair},
        ZoneCase{"within 10 °C of passive, no active trip", 81, {{"passive", 90}}, WakeThermalLevel::fair},
        ZoneCase{"just under that margin", 79.9, {{"passive", 90}}, WakeThermalLevel::nominal},
        ZoneCase{"at passive", 90, kLaptopTrips, WakeThermalLevel::serious},
        ZoneCase{"within 5 °C of critical", 105, kLaptopTrips, WakeThermalLevel::critical},
        ZoneCase{"at a hot trip", 100, {{"hot", 100}, {"critical", 120}}, WakeThermalLevel::critical},
        ZoneCase{"only a critical trip, far below it", 90, {{"critical", 119}}, WakeThermalLevel::nominal},
        // Firmware disables trips by setting them to 0 or to absolute zero.
        ZoneCase{
            "disabled passive trips", 52, {{"passive", 0}, {"passive", -273.25}}, WakeThermalLevel::nominal},
        ZoneCase{"no trips: 80 °C", 80, {}, WakeThermalLevel::fair},
        ZoneCase{"no trips: 90 °C", 90, {}, WakeThermalLevel::serious},
        ZoneCase{"no trips: 95 °C", 95, {}, WakeThermalLevel::critical},
        ZoneCase{"only disabled trips: 79 °C", 79, {{"passive", 0}}, WakeThermalLevel::nominal}));

}  // namespace
}  // namespace tavigo
