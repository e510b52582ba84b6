#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "app/TavigoStatusLine.h"

namespace tavigo {
namespace {

const QDateTime kStart = QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc());

TavigoStatus running(const WakeSessionMode& mode, std::optional<QDateTime> endsAt, bool awake = true) {
    TavigoStatus status;
    status.active = true;
    status.awake = awake;
    status.mode = mode;
    status.origin = WakeSessionOrigin::manual();
    status.startedAt = kStart;
    status.endsAt = std::move(endsAt);
    status.policy = WakePowerPolicy::fullAwake;
    return status;
}

TavigoStatus withClosedDisplay(TavigoStatus status) {
    status.closedDisplay = true;
    return status;
}

QString clockOf(const QDateTime& date) {
    return date.toLocalTime().toString(QStringLiteral("HH:mm"));
}

TEST(TavigoStatusLineTest, EachStateHasItsTextTooltipClassAndShareOfTheSession) {
    const QDateTime halfHourEnd = kStart.addSecs(1800);
    const QDateTime tenMinutesIn = kStart.addSecs(600);
    struct Case {
        const char* name;
        TavigoStatus status;
        QuorLanguage language;
        TavigoStatusLine line;
    };
    const Case cases[] = {
        {"idle",
         TavigoStatus{},
         QuorLanguage::en,
         {"Idle", "Tavigo: no session, the computer sleeps as usual", "idle", 0}},
        {"idle, Turkish",
         TavigoStatus{},
         QuorLanguage::tr,
         {"Boşta", "Tavigo: oturum yok, bilgisayar her zamanki gibi uyur", "idle", 0}},
        {"a timed session a third of the way",
         running(WakeSessionMode::duration(1800), halfHourEnd),
         QuorLanguage::en,
         {"20m", "Tavigo: keeping the computer awake · 30m · ends at " + clockOf(halfHourEnd), "awake", 33}},
        {"the same in Turkish",
         running(WakeSessionMode::duration(1800), halfHourEnd),
         QuorLanguage::tr,
         {"20m", "Tavigo: bilgisayar uyanık tutuluyor · 30 dk · " + clockOf(halfHourEnd) + "'de biter",
          "awake", 33}},
        {"a command",
         running(WakeSessionMode::whileProcessRunning(4242, "make -j2 all"), std::nullopt),
         QuorLanguage::en,
         {"make -j2", "Tavigo: keeping the computer awake · While make -j2 all runs", "awake", 0}},
        {"a command, Turkish",
         running(WakeSessionMode::whileProcessRunning(4242, "make"), std::nullopt),
         QuorLanguage::tr,
         {"make", "Tavigo: bilgisayar uyanık tutuluyor · make çalışırken", "awake", 0}},
        {"until an hour: no label",
         running(WakeSessionMode::untilTime(7, 5), std::nullopt),
         QuorLanguage::en,
         {"Awake", "Tavigo: keeping the computer awake · Until 07:05", "awake", 0}},
        {"paused",
         running(WakeSessionMode::indefinitely(), std::nullopt, false),
         QuorLanguage::en,
         {"Paused", "Tavigo: paused while the screen is locked · Indefinitely", "paused", 0}},
        {"paused, Turkish",
         running(WakeSessionMode::indefinitely(), std::nullopt, false),
         QuorLanguage::tr,
         {"Duraklatıldı", "Tavigo: ekran kilitliyken duraklatıldı · Süresiz", "paused", 0}},
        {"closed display",
         withClosedDisplay(running(WakeSessionMode::indefinitely(), std::nullopt)),
         QuorLanguage::en,
         {"∞", "Tavigo: keeping the computer awake with the lid closed · Indefinitely", "closed-display", 0}},
        {"past its end",
         running(WakeSessionMode::duration(60), kStart.addSecs(60)),
         QuorLanguage::en,
         {"0s", "Tavigo: keeping the computer awake · 1m · ends at " + clockOf(kStart.addSecs(60)), "awake",
          100}},
    };
    for (const Case& c : cases) {
        const QDateTime now =
            QString::fromUtf8(c.name) == u"past its end" ? kStart.addSecs(90) : tenMinutesIn;
        EXPECT_EQ(makeTavigoStatusLine(c.status, now, c.language), c.line)
            << c.name << ": " << makeTavigoStatusLine(c.status, now, c.language).tooltip.toStdString();
    }
}

TEST(TavigoStatusLineTest, EachFormatWritesTheLineAsItsBarReadsIt) {
    const TavigoStatus status = running(WakeSessionMode::duration(1800), kStart.addSecs(1800));
    const QDateTime now = kStart.addSecs(600);
    const auto line = [&](TavigoStatusFormat format, const TavigoStatus& of) {
        return formatTavigoStatusLine(of, now, format, QuorLanguage::en);
    };
    EXPECT_EQ(line(TavigoStatusFormat::plain, status), "20m\n");
    EXPECT_EQ(line(TavigoStatusFormat::i3blocks, status),
              R"({"color":"#4CC38A","full_text":"20m","short_text":"20m"})"
              "\n");
    EXPECT_EQ(line(TavigoStatusFormat::i3blocks, TavigoStatus{}),
              R"({"full_text":"Idle","short_text":"Idle"})"
              "\n")
        << "the bar's own colour";

    const QString waybar = line(TavigoStatusFormat::waybar, status);
    EXPECT_EQ(waybar.count(u'\n'), 1);
    EXPECT_EQ(QJsonDocument::fromJson(waybar.toUtf8()).object(),
              (QJsonObject{{"text", "20m"},
                           {"tooltip", "Tavigo: keeping the computer awake · 30m · ends at " +
                                           clockOf(kStart.addSecs(1800))},
                           {"class", "awake"},
                           {"percentage", 33}}));

    // The status record on one line, its time left counted from `now`.
    const QString json = line(TavigoStatusFormat::json, status);
    EXPECT_EQ(json.count(u'\n'), 1);
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    EXPECT_EQ(object.value("remainingSeconds"), 1200);
    EXPECT_EQ(object.value("active"), true);
}

}  // namespace
}  // namespace tavigo
