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

TEST(TavigoInvocationTest, RunWhilePidAndFollowAreReadWithTheirOptions) {
    using Run = TavigoInvocation::RunProcess;
    using FollowProcess = TavigoInvocation::FollowProcess;
    using Follow = TavigoInvocation::FollowStatus;
    using Format = TavigoStatusFormat;
    const std::vector<std::pair<QStringList, TavigoInvocation>> cases{
        {{"run", "--", "make", "-j2"}, {Run{{"make", "-j2"}, {}, std::nullopt}}},
        // The options end at "--" or at the command; the command's own options stay its own.
        {{"run", "make", "--help"}, {Run{{"make", "--help"}, {}, std::nullopt}}},
        {{"run", "--", "--weird-name"}, {Run{{"--weird-name"}, {}, std::nullopt}}},
        {{"run", "--display", "No", "--reason", "nightly backup", "--", "rsync", "-a", "--", "x"},
         {Run{{"rsync", "-a", "--", "x"}, "nightly backup", false}}},
        {{"run", "--reason=build", "--display=yes", "ninja"}, {Run{{"ninja"}, "build", true}}},
        {{"start", "--while-pid", "4242"}, {FollowProcess{4242, std::nullopt}}},
        {{"start", "--while-pid=4242", "--display", "yes"}, {FollowProcess{4242, true}}},
        {{"status", "--follow"}, {Follow{Format::plain}}},
        {{"status", "--follow", "--json"}, {Follow{Format::json}}},
        {{"status", "--follow", "--format", "waybar"}, {Follow{Format::waybar}}},
        {{"status", "--format=i3blocks", "--follow"}, {Follow{Format::i3blocks}}},
        {{"status", "--follow", "--format", "plain"}, {Follow{Format::plain}}},
    };
    for (const auto& [arguments, expected] : cases) {
        EXPECT_EQ(parseTavigoCommandLine(arguments, QuorLanguage::en), expected)
            << arguments.join(u' ').toStdString();
    }
    const std::vector<QStringList> usageErrors{
        {"run"},
        {"run", "--"},
        {"run", "--reason"},
        {"run", "--display", "maybe", "--", "make"},
        {"run", "--minutes", "5", "--", "make"},
        {"start", "--while-pid", "0"},
        {"start", "--while-pid", "-5"},
        {"start", "--while-pid", "12ab"},
        {"start", "--while-pid", "99999999999"},
        {"start", "--while-pid", "42", "--minutes", "5"},
        {"start", "--while-pid", "42", "--indefinite"},
        {"status", "--format", "waybar"},
        {"status", "--follow", "--format", "xml"},
        {"status", "--follow", "--json", "--format", "waybar"},
    };
    for (const QStringList& arguments : usageErrors) {
        const TavigoInvocation invocation = parseTavigoCommandLine(arguments, QuorLanguage::en);
        const auto* reply = invocation.as<TavigoInvocation::Reply>();
        ASSERT_NE(reply, nullptr) << arguments.join(u' ').toStdString();
        EXPECT_EQ(reply->exitCode, TavigoExitCode::usage) << arguments.join(u' ').toStdString();
    }
    const TavigoInvocation help = parseTavigoCommandLine({"run", "--help"}, QuorLanguage::en);
    ASSERT_NE(help.as<TavigoInvocation::Reply>(), nullptr);
    EXPECT_TRUE(help.as<TavigoInvocation::Reply>()->text.contains("--while-pid"));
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
