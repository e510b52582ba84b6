#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kit/logging/QuorAppVersion.h"
#include "kit/releases/QuorReleaseLogReader.h"

namespace tavigo {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

class QuorReleaseLogReaderTest : public ::testing::Test {
  protected:
    QString writeLog(const QByteArray& contents) {
        const QString path = folder_.filePath(QStringLiteral("release-log.jsonl"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        return path;
    }

    QTemporaryDir folder_;
};

TEST_F(QuorReleaseLogReaderTest, KeepsTheAppsRecordsNewestFirstAndSkipsBrokenLines) {
    const QString path = writeLog(
        "{\"app\":\"Tavigo\",\"toVersion\":\"0.1.0\"}\n"
        "\n"
        "not json at all\n"
        "{\"app\":\"Other\",\"toVersion\":\"9.9.9\"}\n"
        "[1,2,3]\n"
        "{\"app\":\"tavigo\",\"toVersion\":\"0.2.0\",\"toBuild\":\"seven\"}\n"
        "{\"app\":\"TAVIGO\",\"toVersion\":\"0.3.0\"}");
    EXPECT_THAT(QuorReleaseLogReader::load(path, QStringLiteral("Tavigo")),
                ElementsAre(Field(&QuorReleaseLogRecord::toVersion, QStringLiteral("0.3.0")),
                            Field(&QuorReleaseLogRecord::toVersion, QStringLiteral("0.1.0"))));
    EXPECT_EQ(QuorReleaseLogReader::load(path, {}).size(), 3U);
}

TEST_F(QuorReleaseLogReaderTest, RecordsOfAnotherAppOrNoFileGiveNothing) {
    const QString path = writeLog("{\"app\":\"Other\"}\n{\"app\":\"Another\"}\n");
    EXPECT_THAT(QuorReleaseLogReader::load(path, QStringLiteral("Tavigo")), IsEmpty());
    EXPECT_THAT(QuorReleaseLogReader::load(folder_.filePath(QStringLiteral("missing.jsonl")), {}), IsEmpty());
    EXPECT_THAT(
        QuorReleaseLogReader::loadBundled(QStringLiteral("Tavigo"), folder_.filePath(QStringLiteral("x"))),
        IsEmpty());
}

TEST_F(QuorReleaseLogReaderTest, MissingKeysTakeTheirDefaults) {
    const std::vector<QuorReleaseLogRecord> records = QuorReleaseLogReader::load(writeLog("{}\n"), {});
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0], QuorReleaseLogRecord{});
    EXPECT_EQ(records[0].fromVersion, "0.0.0");
    EXPECT_EQ(records[0].toVersion, "1.0.0");
    EXPECT_EQ(records[0].toBuild, 100);
    EXPECT_EQ(records[0].bumpKind, "patch");
    EXPECT_EQ(records[0].section, "Changed");
}

TEST_F(QuorReleaseLogReaderTest, ReadsEveryKeyAndNamesTheRecord) {
    const std::vector<QuorReleaseLogRecord> records = QuorReleaseLogReader::load(
        writeLog(R"({"timestamp":"2026-03-01T08:15:30Z","app":"Tavigo","fromVersion":"1.0.0",)"
                 R"("toVersion":"1.1.0","fromBuild":100,"toBuild":104,"bumpKind":"minor","section":"Added",)"
                 R"("summary":"S","details":["a","b"],"summary_i18n":{"tr":"Ö"},)"
                 R"("details_i18n":{"tr":["ç"]},"gitCommit":"abc1234","extra":true})"),
        QStringLiteral("tavigo"));
    ASSERT_EQ(records.size(), 1U);
    const QuorReleaseLogRecord& record = records[0];
    EXPECT_EQ(record.id(), "2026-03-01T08:15:30Z-Tavigo-1.1.0-104");
    EXPECT_EQ(record.shortDate(), "2026-03-01");
    EXPECT_EQ(record.fromVersion, "1.0.0");
    EXPECT_EQ(record.fromBuild, 100);
    EXPECT_EQ(record.bumpKind, "minor");
    EXPECT_EQ(record.section, "Added");
    EXPECT_EQ(record.details, QStringList({"a", "b"}));
    EXPECT_EQ(record.localizedSummary(QuorLanguage::tr), "Ö");
    EXPECT_EQ(record.localizedDetails(QuorLanguage::tr), QStringList({"ç"}));
    EXPECT_EQ(record.gitCommit, "abc1234");
}

struct TranslationCase {
    const char* name;
    std::map<QString, QString> summaries;
    std::map<QString, QStringList> details;
    QuorLanguage language;
    QString summary;
    QStringList shownDetails;
};

class QuorReleaseTranslationTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(QuorReleaseTranslationTest, FallsBackFromEmptyTranslations) {
    QuorReleaseLogRecord record;
    record.summary = QStringLiteral("plain");
    record.details = {QStringLiteral("plain detail")};
    record.summaryI18n = GetParam().summaries;
    record.detailsI18n = GetParam().details;
    EXPECT_EQ(record.localizedSummary(GetParam().language), GetParam().summary);
    EXPECT_EQ(record.localizedDetails(GetParam().language), GetParam().shownDetails);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuorReleaseTranslationTest,
    ::testing::Values(TranslationCase{"GermanPresent",
                                      {{"de", "Deutsch"}, {"en", "English"}},
                                      {{"de", {"d"}}},
                                      QuorLanguage::de,
                                      "Deutsch",
                                      {"d"}},
                      TranslationCase{"EmptyGermanTakesEnglish",
                                      {{"de", ""}, {"en", "English"}},
                                      {{"de", {}}, {"en", {"e"}}},
                                      QuorLanguage::de,
                                      "English",
                                      {"e"}},
                      TranslationCase{"EmptyGermanWithoutEnglishTakesPlain",
                                      {{"de", ""}, {"tr", "Türkçe"}},
                                      {{"de", {}}},
                                      QuorLanguage::de,
                                      "plain",
                                      {"plain detail"}},
                      TranslationCase{"EuropeanPortugueseTakesItsParent",
                                      {{"pt-BR", "Brasil"}, {"en", "English"}},
                                      {{"pt-BR", {"b"}}},
                                      QuorLanguage::ptPT,
                                      "Brasil",
                                      {"b"}},
                      TranslationCase{"TraditionalChineseTakesItsParent",
                                      {{"zh-Hans", "简体"}},
                                      {},
                                      QuorLanguage::zhHant,
                                      "简体",
                                      {"plain detail"}},
                      TranslationCase{"NoTranslations", {}, {}, QuorLanguage::tr, "plain", {"plain detail"}}),
    [](const ::testing::TestParamInfo<TranslationCase>& info) { return info.param.name; });

TEST(QuorBundledReleaseLogTest, ItsNewestRecordIsThisBuildsVersionInEnglishAndTurkish) {
    const std::vector<QuorReleaseLogRecord> records =
        QuorReleaseLogReader::loadBundled(QStringLiteral("Tavigo"));
    ASSERT_FALSE(records.empty());
    const QuorAppVersion version = QuorAppVersion::current();
    EXPECT_EQ(records[0].toVersion, version.shortVersion);
    EXPECT_EQ(QString::number(records[0].toBuild), version.buildNumber);
    EXPECT_FALSE(records[0].summary.isEmpty());
    EXPECT_NE(records[0].localizedSummary(QuorLanguage::tr), records[0].summary);
    EXPECT_NE(records[0].localizedDetails(QuorLanguage::tr), records[0].details);
}

}  // namespace
}  // namespace tavigo
