#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>
#include <cmath>
#include <limits>

#include "core/json/JsonDocument.h"
#include "core/report/WakeReportExporter.h"

namespace tavigo {
namespace {

QDateTime utc(int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), QTimeZone::utc());
}

WakeSessionHistoryEntry entry(const char* id, const QDateTime& startedAt, double seconds,
                              const QString& modeKey, const QString& origin, WakeEndReason reason,
                              bool display, bool system) {
    return WakeSessionHistoryEntry{QUuid::fromString(QLatin1StringView(id)),
                                   startedAt,
                                   startedAt.addMSecs(static_cast<qint64>(seconds * 1000)),
                                   seconds,
                                   modeKey,
                                   origin,
                                   reason,
                                   display,
                                   system};
}

// Newest first, as the controller keeps it.
std::vector<WakeSessionHistoryEntry> fixedHistory() {
    return {
        entry("6f1c2d3e-4a5b-4c6d-8e7f-901a2b3c4d5e", utc(3, 22, 15), 2.5, "whileFileActive",
              "Trigger: Line one\nline two\r\nthree", WakeEndReason::watchedFileSettled, false, true),
        entry("0a1b2c3d-4e5f-4061-8293-a4b5c6d7e8f9", utc(2, 18, 0), 0.4, "untilTime",
              "Trigger: Say \"hi\", then go", WakeEndReason::triggerDeactivated, true, false),
        entry("b7d4e2f0-9c1a-4e3b-a5d6-0f8e7c6b5a49", utc(1, 12, 0, 30), 59.6, "indefinitely", "Preset: A, B",
              WakeEndReason::manualStop, false, true),
        entry("e2c4a6b8-1d3f-4a5c-9e7b-2f4d6c8a0b1e", utc(1, 8, 0), 3600, "duration", "Preset: 1 Hour",
              WakeEndReason::durationElapsed, true, true),
        entry("c0ffee00-1234-4abc-9def-00112233aabb", utc(1, 7, 0), 120, "duration", "Preset: Öğle arası",
              WakeEndReason::appTerminating, true, true),
    };
}

QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(TAVIGO_TEST_FIXTURES "/report/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

TEST(WakeReportExporter, CsvMatchesTheExpectedFileByteForByte) {
    EXPECT_EQ(WakeReportExporter::exportCSV(fixedHistory()).toUtf8(), fixture("history.csv"));
}

TEST(WakeReportExporter, CsvOfNoHistoryIsTheHeaderLine) {
    EXPECT_EQ(WakeReportExporter::exportCSV({}),
              "id,started_at,ended_at,duration_seconds,mode,origin,"
              "end_reason,keep_display_awake,keep_system_awake\n");
}

TEST(WakeReportExporter, CsvDurationsAreRoundedLikePrintf) {
    struct Case {
        double seconds;
        QString expected;
    };
    // Halves go to the even neighbour of the exact binary value.
    const Case cases[] = {
        {59.6, "60"},
        {59.4, "59"},
        {0.5, "0"},
        {1.5, "2"},
        {2.5, "2"},
        {1e21, "1000000000000000000000"},
        {std::numeric_limits<double>::max(),
         "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878"
         "17154045"
         "895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586850845"
         "51339423"
         "04583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"},
    };
    for (const Case& c : cases) {
        std::vector<WakeSessionHistoryEntry> history{fixedHistory()[3]};
        history[0].durationSeconds = c.seconds;
        const QStringList fields = WakeReportExporter::exportCSV(history).split(u'\n').at(1).split(u',');
        EXPECT_EQ(fields.at(3).toStdString(), c.expected.toStdString()) << c.seconds;
    }
}

TEST(WakeReportExporter, JsonIsThePrettyHistoryArrayWithSortedKeys) {
    const Result<QString, JsonError> json = WakeReportExporter::exportJSON({fixedHistory()[3]});

    ASSERT_TRUE(json.ok()) << json.error().description().toStdString();
    EXPECT_EQ(json.value(),
              "[\n"
              "    {\n"
              "        \"durationSeconds\": 3600,\n"
              "        \"endReason\": \"durationElapsed\",\n"
              "        \"endedAt\": \"2026-03-01T09:00:00Z\",\n"
              "        \"id\": \"E2C4A6B8-1D3F-4A5C-9E7B-2F4D6C8A0B1E\",\n"
              "        \"keptDisplayAwake\": true,\n"
              "        \"keptSystemAwake\": true,\n"
              "        \"modeKey\": \"duration\",\n"
              "        \"originLabel\": \"Preset: 1 Hour\",\n"
              "        \"startedAt\": \"2026-03-01T08:00:00Z\"\n"
              "    }\n"
              "]\n");
}

TEST(WakeReportExporter, JsonReadsBackAsTheSameHistory) {
    std::vector<WakeSessionHistoryEntry> history = fixedHistory();
    const Result<QString, JsonError> json = WakeReportExporter::exportJSON(history);
    ASSERT_TRUE(json.ok());
    // Dates are written in whole seconds.
    for (WakeSessionHistoryEntry& entry : history) {
        entry.endedAt = entry.endedAt.addMSecs(-entry.endedAt.time().msec());
    }

    const JsonResult<QJsonValue> document = parseJson(json.value().toUtf8());
    ASSERT_TRUE(document.ok());
    const JsonResult<std::vector<WakeSessionHistoryEntry>> read =
        fromJson<std::vector<WakeSessionHistoryEntry>>(document.value());
    ASSERT_TRUE(read.ok()) << read.error().description().toStdString();
    EXPECT_EQ(read.value(), history);
}

TEST(WakeReportExporter, JsonRefusesADurationThatIsNotAFiniteNumber) {
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        std::vector<WakeSessionHistoryEntry> history = fixedHistory();
        history[1].durationSeconds = bad;

        const Result<QString, JsonError> json = WakeReportExporter::exportJSON(history);

        ASSERT_FALSE(json.ok()) << bad;
        EXPECT_EQ(json.error().path, "[1].durationSeconds");
    }
}

}  // namespace
}  // namespace tavigo
