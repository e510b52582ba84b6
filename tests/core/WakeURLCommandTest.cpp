#include <gtest/gtest.h>

#include <QUrlQuery>
#include <ostream>

#include "core/url/WakeURLCommand.h"

namespace tavigo {

void PrintTo(const WakeURLCommand& command, std::ostream* out) {
    if (const auto* start = command.as<WakeURLCommand::Start>()) {
        const auto* duration = start->mode.as<WakeSessionMode::Duration>();
        *out << "start(" << start->mode.kindKey().toStdString() << ' ' << (duration ? duration->seconds : 0)
             << ", display "
             << (start->keepDisplayAwake ? (*start->keepDisplayAwake ? "yes" : "no") : "default") << ')';
    } else if (const auto* extend = command.as<WakeURLCommand::Extend>()) {
        *out << "extend(" << extend->seconds << ')';
    } else {
        *out << "case " << command.value.index();
    }
}

namespace {

using Command = std::optional<WakeURLCommand>;

Command minutes(double count, std::optional<bool> display = std::nullopt) {
    return WakeURLCommand::start(WakeSessionMode::duration(count * 60), display);
}

Command indefinite(std::optional<bool> display = std::nullopt) {
    return WakeURLCommand::start(WakeSessionMode::indefinitely(), display);
}

Command extendBy(double seconds) {
    return WakeURLCommand::extend(seconds);
}

struct Case {
    const char* url;
    Command expected;
};

TEST(WakeURLCommand, ParsesTheGrammar) {
    const Command none;
    const Case cases[] = {
        // every word and alias
        {"tavigo://toggle", WakeURLCommand::toggle()},
        {"tavigo://stop", WakeURLCommand::stop()},
        {"tavigo://off", WakeURLCommand::stop()},
        {"tavigo://sleep-display", WakeURLCommand::sleepDisplay()},
        {"tavigo://sleepdisplay", WakeURLCommand::sleepDisplay()},
        {"tavigo://studio", WakeURLCommand::openStudio()},
        {"tavigo://open", WakeURLCommand::openStudio()},
        {"tavigo://extend?minutes=5", extendBy(300)},
        {"tavigo://start", indefinite()},
        {"tavigo://on", indefinite()},
        {"tavigo://wake?m=2", minutes(2)},
        {"tavigo://reboot", none},
        {"tavigo://start-now", none},
        // letter case of scheme, word and parameter names
        {"tavigo://TOGGLE", WakeURLCommand::toggle()},
        {"TAVIGO://toggle", WakeURLCommand::toggle()},
        {"TaViGo://Sleep-Display", WakeURLCommand::sleepDisplay()},
        {"tavigo://start?MINUTES=5&Display=YES", minutes(5, true)},
        // paths, fragments, user info, port and encoding around the word
        {"tavigo://toggle/anything?x=1", WakeURLCommand::toggle()},
        {"tavigo://stop#now", WakeURLCommand::stop()},
        {"tavigo://start/path/?minutes=5#minutes=10", minutes(5)},
        {"tavigo://start#?minutes=5", indefinite()},
        {"tavigo://me:secret@studio:8080/x", WakeURLCommand::openStudio()},
        {"tavigo://%20%74oggle%0A", WakeURLCommand::toggle()},
        // no host, another scheme, no scheme
        {"tavigo://", none},
        {"tavigo:///toggle", none},
        {"tavigo:toggle", none},
        {"tavigo://?minutes=5", none},
        {"https://toggle", none},
        {"tavigox://toggle", none},
        {"toggle", none},
        {"://toggle", none},
        {"", none},
        // start and its parameters
        {"tavigo://start?minutes=30&display=no", minutes(30, false)},
        {"tavigo://start?display=1", indefinite(true)},
        {"tavigo://start?display=On&m=3", minutes(3, true)},
        {"tavigo://start?display=0", indefinite(false)},
        {"tavigo://start?display=maybe", indefinite()},
        {"tavigo://start?display", indefinite()},
        {"tavigo://start?display=", indefinite()},
        {"tavigo://start?display=off&display=yes", indefinite(false)},
        {"tavigo://start?minutes=0.5", indefinite()},
        {"tavigo://start?minutes=59", minutes(59)},
        {"tavigo://start?m=0", indefinite()},
        {"tavigo://start?minutes=abc&m=20", minutes(20)},
        {"tavigo://start?minutes=&m=3", minutes(3)},
        {"tavigo://start?minutes&m=4", minutes(4)},
        {"tavigo://start?minutes=10&minutes=20", minutes(10)},
        {"tavigo://start?minutes=abc&minutes=20", indefinite()},
        {"tavigo://start?m=abc&m=20", indefinite()},
        {"tavigo://start?minutes=5&h=1", minutes(65)},
        {"tavigo://start?hours=2&h=5", minutes(120)},
        {"tavigo://start?minutes=+5", minutes(5)},
        {"tavigo://start?minutes=0005", minutes(5)},
        {"tavigo://start?minutes=%35", minutes(5)},
        {"tavigo://start?%6Dinutes=5", minutes(5)},
        {"tavigo://start?minutes=%2B5", minutes(5)},
        {"tavigo://start?minutes=+", indefinite()},
        {"tavigo://start?minutes= 5", indefinite()},
        {"tavigo://start?minutes=5 ", indefinite()},
        {"tavigo://start?minutes=5%", indefinite()},
        {"tavigo://start?minutes=-30&hours=1", minutes(60)},
        {"tavigo://start?minutes=-30", indefinite()},
        {"tavigo://start?hours=-1&m=90", minutes(90)},
        {"tavigo://start?hours=100", minutes(72 * 60)},
        {"tavigo://start?hours=72", minutes(72 * 60)},
        {"tavigo://start?indefinite=maybe&minutes=5", minutes(5)},
        {"tavigo://start?indefinite=false&minutes=5", minutes(5)},
        {"tavigo://start?forever=YES", indefinite()},
        {"tavigo://start?indefinite=true&minutes=5&display=false", indefinite(false)},
        {"tavigo://start?forever=1&minutes=99999999999999999999", indefinite()},
        // extend
        {"tavigo://extend", none},
        {"tavigo://extend?minutes=0", none},
        {"tavigo://extend?m=0&h=0", none},
        {"tavigo://extend?minutes=-30", none},
        {"tavigo://extend?minutes=1", extendBy(60)},
        {"tavigo://extend?h=1", extendBy(3600)},
        {"tavigo://extend?hours=100", extendBy(172800)},
        {"tavigo://extend?minutes=abc&m=15", extendBy(900)},
        {"tavigo://EXTEND?H=1&display=no", extendBy(3600)},
        // the 64-bit range: out of range is no value; a span past it is no command
        {"tavigo://start?minutes=9223372036854775807", none},
        {"tavigo://extend?hours=2562047788015216", none},
        {"tavigo://start?minutes=153722867280912930", minutes(72 * 60)},
        {"tavigo://start?minutes=153722867280912930&hours=1", none},
        {"tavigo://start?minutes=9223372036854775808", indefinite()},
        {"tavigo://start?minutes=9223372036854775808&m=7", minutes(7)},
        {"tavigo://start?minutes=-9223372036854775808&h=1", minutes(60)},
        {"tavigo://start?minutes=-9223372036854775809&m=2", minutes(2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WakeURLCommand::parse(QString::fromUtf8(c.url)), c.expected) << c.url;
    }
}

TEST(WakeURLCommand, ParsesAQUrlByItsEncodedText) {
    EXPECT_EQ(WakeURLCommand::parse(QUrl("TAVIGO://Start?minutes=30&display=no#x")), minutes(30, false));
    EXPECT_EQ(WakeURLCommand::parse(QUrl("other://start")), std::nullopt);

    // A "&" inside a value stays inside it.
    QUrl url("tavigo://extend");
    QUrlQuery query;
    query.addQueryItem("note", "a&m=1");
    query.addQueryItem("m", "5");
    url.setQuery(query);
    EXPECT_EQ(WakeURLCommand::parse(url), extendBy(300));
}

// Megabyte-long URLs: the right answer, whatever is inflated (their cost is measured by
// bench_WakeURLCommand).
TEST(WakeURLCommand, ParsesMegabyteUrls) {
    const qsizetype megabyte = 1 << 20;
    const QString junkItems = QStringLiteral("x=1&").repeated(megabyte / 4);
    EXPECT_EQ(WakeURLCommand::parse("tavigo://start?" + junkItems + "minutes=45"), minutes(45));

    const QString zeros(megabyte, u'0');
    EXPECT_EQ(WakeURLCommand::parse("tavigo://extend?m=" + zeros + "45"), extendBy(2700));
    EXPECT_EQ(WakeURLCommand::parse("tavigo://extend?m=" + zeros + "1" + zeros), std::nullopt);

    const QString spaces(megabyte, u' ');
    EXPECT_EQ(WakeURLCommand::parse("tavigo://" + spaces + "stop" + spaces), WakeURLCommand::stop());
    EXPECT_EQ(WakeURLCommand::parse("tavigo://start?" + QString(megabyte, u'&') + "&m=2"), minutes(2));
    EXPECT_EQ(WakeURLCommand::parse("tavigo" + QString(megabyte, u'+') + "://stop"), std::nullopt);
}

}  // namespace
}  // namespace tavigo
