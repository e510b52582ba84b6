#include <gtest/gtest.h>

#include <optional>

#include "app/TavigoInvocation.h"
#include "core/url/WakeURLCommand.h"

namespace tavigo {
namespace {

using Launch = TavigoInvocation::LaunchApp;

// One command line and what it must become: a URL and the command that URL means, or an exit code.
struct CommandLineCase {
    QStringList arguments;
    std::optional<QString> url;
    std::optional<WakeURLCommand> meaning;
    std::optional<TavigoExitCode> exitCode;
};

CommandLineCase command(QStringList arguments, const char* url, WakeURLCommand meaning) {
    return {std::move(arguments), QString::fromUtf8(url), std::move(meaning), std::nullopt};
}

CommandLineCase exits(QStringList arguments, TavigoExitCode code) {
    return {std::move(arguments), std::nullopt, std::nullopt, code};
}

constexpr double kMinute = 60;
constexpr double kHour = 3600;

TEST(TavigoInvocationTest, ClientOptionsBecomeTheUrlsThatMeanTheSameCommand) {
    const auto duration = [](double seconds, std::optional<bool> display = std::nullopt) {
        return WakeURLCommand::start(WakeSessionMode::duration(seconds), display);
    };
    const auto indefinitely = [](std::optional<bool> display = std::nullopt) {
        return WakeURLCommand::start(WakeSessionMode::indefinitely(), display);
    };
    const std::vector<CommandLineCase> cases{
        command({"start"}, "tavigo://start", indefinitely()),
        command({"start", "--minutes", "30"}, "tavigo://start?minutes=30", duration(30 * kMinute)),
        command({"start", "--minutes=45"}, "tavigo://start?minutes=45", duration(45 * kMinute)),
        command({"start", "--hours", "2", "--display", "no"}, "tavigo://start?hours=2&display=no",
                duration(2 * kHour, false)),
        command({"start", "--display", "YES", "--indefinite"}, "tavigo://start?indefinite=yes&display=yes",
                indefinitely(true)),
        // Capped at 72 hours, as the URL grammar caps a start; a number of any length is just large.
        command({"start", "--hours", "100"}, "tavigo://start?hours=72", duration(72 * kHour)),
        command({"start", "--minutes", "99999999999999999999999"}, "tavigo://start?minutes=4320",
                duration(72 * kHour)),
        command({"extend", "--minutes", "15"}, "tavigo://extend?minutes=15",
                WakeURLCommand::extend(15 * kMinute)),
        command({"extend", "--hours=1"}, "tavigo://extend?hours=1", WakeURLCommand::extend(kHour)),
        // Capped at 48 hours, as the URL grammar caps an extension.
        command({"extend", "--hours", "100"}, "tavigo://extend?hours=48", WakeURLCommand::extend(48 * kHour)),
        command({"extend", "--minutes", "5000"}, "tavigo://extend?minutes=2880",
                WakeURLCommand::extend(48 * kHour)),
        command({"stop"}, "tavigo://stop", WakeURLCommand::stop()),
        command({"toggle"}, "tavigo://toggle", WakeURLCommand::toggle()),
        command({"sleep-display"}, "tavigo://sleep-display", WakeURLCommand::sleepDisplay()),
        command({"studio"}, "tavigo://studio", WakeURLCommand::openStudio()),

        // Refused: shorter than a minute.
        exits({"extend", "--minutes", "0"}, TavigoExitCode::refused),
        exits({"extend", "--hours", "0"}, TavigoExitCode::refused),
        exits({"start", "--minutes", "0"}, TavigoExitCode::refused),

        // Usage errors.
        exits({"extend"}, TavigoExitCode::usage),
        exits({"extend", "--minutes"}, TavigoExitCode::usage),
        exits({"extend", "--minutes", "1.5"}, TavigoExitCode::usage),
        exits({"extend", "--minutes", "-5"}, TavigoExitCode::usage),
        exits({"extend", "--indefinite"}, TavigoExitCode::usage),
        exits({"start", "--minutes", "10", "--hours", "1"}, TavigoExitCode::usage),
        exits({"start", "--minutes", "10", "--indefinite"}, TavigoExitCode::usage),
        exits({"start", "--display", "maybe"}, TavigoExitCode::usage),
        exits({"start", "30"}, TavigoExitCode::usage),
        exits({"stop", "--now"}, TavigoExitCode::usage),
        exits({"status", "--json=yes"}, TavigoExitCode::usage),
        exits({"sleep"}, TavigoExitCode::usage),
        exits({"--headless", "stop"}, TavigoExitCode::usage),

        exits({"--help"}, TavigoExitCode::done),
        exits({"start", "--help"}, TavigoExitCode::done),
        exits({"--version"}, TavigoExitCode::done),
    };
    for (const CommandLineCase& testCase : cases) {
        SCOPED_TRACE(testCase.arguments.join(u' ').toStdString());
        const TavigoInvocation invocation = parseTavigoCommandLine(testCase.arguments, QuorLanguage::en);
        if (testCase.exitCode) {
            const auto* reply = invocation.as<TavigoInvocation::Reply>();
            ASSERT_NE(reply, nullptr);
            EXPECT_EQ(reply->exitCode, *testCase.exitCode);
            EXPECT_FALSE(reply->text.isEmpty());
            continue;
        }
        const auto* run = invocation.as<TavigoInvocation::RunCommand>();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->url, *testCase.url);
        EXPECT_EQ(WakeURLCommand::parse(run->url), testCase.meaning);
        EXPECT_EQ(run->needsSession, testCase.url == u"tavigo://stop");
    }
}

TEST(TavigoInvocationTest, StatusAndLaunchesAreReadApartFromCommands) {
    EXPECT_EQ(parseTavigoCommandLine({}, QuorLanguage::en), TavigoInvocation{Launch{}});
    EXPECT_EQ(parseTavigoCommandLine({"status"}, QuorLanguage::en),
              TavigoInvocation{TavigoInvocation::QueryStatus{}});
    EXPECT_EQ(parseTavigoCommandLine({"status", "--json"}, QuorLanguage::en),
              TavigoInvocation{TavigoInvocation::QueryStatus{true}});
    // URLs keep their order and their text, percent-encoded command words included.
    const QStringList urls{"tavigo://%73top", "tavigo://start?minutes=5", "https://example.org/"};
    EXPECT_EQ(parseTavigoCommandLine(urls, QuorLanguage::en), (TavigoInvocation{Launch{false, urls}}));
    EXPECT_EQ(parseTavigoCommandLine(QStringList{"--headless"} + urls, QuorLanguage::en),
              (TavigoInvocation{Launch{true, urls}}));
}

TEST(TavigoInvocationTest, TextsFollowTheLanguage) {
    const auto text = [](QuorLanguage language) {
        return std::get<TavigoInvocation::Reply>(
                   parseTavigoCommandLine({"extend", "--minutes", "0"}, language).value)
            .text;
    };
    EXPECT_EQ(text(QuorLanguage::en), "An extension shorter than a minute is refused.");
    EXPECT_EQ(text(QuorLanguage::tr), "Bir dakikadan kısa uzatma reddedildi.");
}

}  // namespace
}  // namespace tavigo
