#include <gtest/gtest.h>

#include <QRegularExpression>

#include "kit/logging/QuorAppVersion.h"
#include "kit/logging/QuorLogLevel.h"

namespace tavigo {
namespace {

TEST(QuorAppVersion, EmptyOrBlankValuesTakeTheFallbacks) {
    const QuorAppVersion version = QuorAppVersion::fromValues(QString(), QStringLiteral(" \n\t"),
                                                              QStringLiteral("1.0.0"), QStringLiteral("100"));
    EXPECT_EQ(version, (QuorAppVersion{QStringLiteral("1.0.0"), QStringLiteral("100")}));
    EXPECT_EQ(version.detailedDisplay(), QStringLiteral("v1.0.0 (100)"));
    EXPECT_EQ(version.tag(), QStringLiteral("v1.0.0"));
}

TEST(QuorAppVersion, PresentValuesAreTrimmed) {
    EXPECT_EQ(QuorAppVersion::fromValues(QStringLiteral(" 2.1.0\n"), QStringLiteral("\t42 "),
                                         QStringLiteral("1.0.0"), QStringLiteral("100")),
              (QuorAppVersion{QStringLiteral("2.1.0"), QStringLiteral("42")}));
}

TEST(QuorAppVersion, CurrentIsTheBuildsVersion) {
    const QuorAppVersion version = QuorAppVersion::current();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^\d+\.\d+\.\d+$)")).match(version.shortVersion).hasMatch());
    EXPECT_FALSE(version.buildNumber.isEmpty());
}

TEST(QuorLogLevel, TextsLabelsAndOrder) {
    const std::pair<QuorLogLevel, const char*> expected[] = {{QuorLogLevel::debug, "DEBUG"},
                                                             {QuorLogLevel::info, "INFO"},
                                                             {QuorLogLevel::warn, "WARN"},
                                                             {QuorLogLevel::error, "ERROR"}};
    for (const auto& [level, label] : expected) {
        EXPECT_EQ(quorLogLevelLabel(level), QLatin1StringView(label));
        EXPECT_EQ(enumFromString<QuorLogLevel>(enumToString(level)), level);
    }
    EXPECT_EQ(enumFromString<QuorLogLevel>(u"warning"), std::nullopt);
    EXPECT_LT(QuorLogLevel::debug, QuorLogLevel::info);
    EXPECT_LT(QuorLogLevel::warn, QuorLogLevel::error);
}

}  // namespace
}  // namespace tavigo
