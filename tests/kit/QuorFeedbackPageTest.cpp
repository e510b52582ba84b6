#include <gtest/gtest.h>

#include <QUrlQuery>

#include "kit/system/QuorFeedbackPage.h"

namespace tavigo {
namespace {

TEST(QuorFeedbackPageTest, ThePageCarriesAppVersionKindAndLanguage) {
    const QuorAppVersion version{QStringLiteral("0.3.1"), QStringLiteral("42")};
    const std::optional<QUrl> url =
        quorFeedbackPageUrl(QStringLiteral(" https://kelvane.example/feedback?from=menu "),
                            QStringLiteral("Tavigo"), version, QuorLanguage::ptBR);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host(), QStringLiteral("kelvane.example"));
    EXPECT_EQ(url->path(), QStringLiteral("/feedback"));
    const QUrlQuery query(*url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("from")), QStringLiteral("menu"))
        << "the page's own query stays";
    EXPECT_EQ(query.queryItemValue(QStringLiteral("app")), QStringLiteral("Tavigo"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("version")), QStringLiteral("0.3.1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("kind")), QStringLiteral("feature"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("language")), QStringLiteral("pt-BR"));
}

TEST(QuorFeedbackPageTest, NoPageWithoutAWebAddress) {
    for (const QString page :
         {QString(), QStringLiteral("   "), QStringLiteral("feedback"), QStringLiteral("file:///etc/passwd"),
          QStringLiteral("javascript:alert(1)"), QStringLiteral("https://")}) {
        EXPECT_FALSE(
            quorFeedbackPageUrl(page, QStringLiteral("Tavigo"), QuorAppVersion::current(), QuorLanguage::en))
            << page.toStdString();
    }
}

}  // namespace
}  // namespace tavigo
