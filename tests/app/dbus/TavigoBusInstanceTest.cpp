#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUuid>
#include <future>

#include "PrivateDbusDaemon.h"
#include "StatusChangedRecorder.h"
#include "TestEventLoop.h"
#include "app/TavigoBusInstance.h"
#include "app/TavigoControlClient.h"
#include "app/TavigoInstanceHandover.h"
#include "app/TavigoStatus.h"
#include "core/url/WakeURLCommand.h"

namespace tavigo {
namespace {

using testing::PrivateDbusDaemon;
using testing::runEventLoopUntil;
using testing::testApplication;

// Runs a blocking client call on another thread while this one serves the instance, as a second
// process would.
template <class Call>
auto fromAnotherProcess(Call call) {
    auto result = std::async(std::launch::async, call);
    runEventLoopUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return result.get();
}

// The same text on every call: a session started at a fixed time, without a planned end.
QString statusJson(bool active) {
    const QDateTime started = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());
    TavigoStatusSource source;
    if (active) {
        ActiveWakeSession session;
        session.mode = WakeSessionMode::indefinitely();
        session.origin = WakeSessionOrigin::manual();
        session.startedAt = started;
        source.activeSession = session;
        source.isAwake = true;
    }
    return QString::fromUtf8(tavigoStatusJson(makeTavigoStatus(source, started, {"0.1.0", "1"})));
}

class TavigoBusInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(sessionBus.isRunning()) << sessionBus.failure().toStdString();
    }

    QDBusConnection connect() const {
        return QDBusConnection::connectToBus(sessionBus.address(),
                                             QUuid::createUuid().toString(QUuid::WithoutBraces));
    }

    // An instance whose control interface answers `active` and records what it runs.
    std::unique_ptr<TavigoBusInstance> controlledInstance(bool active) {
        std::unique_ptr<TavigoBusInstance> instance = TavigoBusInstance::claim(connect());
        if (instance) {
            instance->control().setHandlers({[active] { return statusJson(active); },
                                             [this](const QString& url) {
                                                 ran << url;
                                                 return WakeURLCommand::parse(url).has_value();
                                             },
                                             [this](const TavigoProcessRequest& request) {
                                                 followed.push_back(request);
                                                 return request.processID != 404;
                                             }});
        }
        return instance;
    }

    PrivateDbusDaemon sessionBus{PrivateDbusDaemon::Kind::session};
    QStringList ran;
    std::vector<TavigoProcessRequest> followed;
};

TEST_F(TavigoBusInstanceTest, ASecondOwnerIsRefusedUntilTheFirstIsGone) {
    QDBusConnection first = connect();
    QDBusConnection second = connect();
    auto owner = TavigoBusInstance::claim(first);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(TavigoBusInstance::claim(second), nullptr);
    // A refused claim leaves the owner's object where it was, even on the owner's own connection.
    EXPECT_EQ(TavigoBusInstance::claim(first), nullptr);
    owner->control().setHandlers({[] { return QStringLiteral("{}"); }, {}, {}});
    const QDBusMessage reply = fromAnotherProcess([&] {
        return second.call(QDBusMessage::createMethodCall("com.kelvane.tavigo", "/com/kelvane/tavigo",
                                                          "com.kelvane.tavigo.Control1", "GetStatus"));
    });
    EXPECT_EQ(reply.arguments().value(0).toString(), "{}");

    owner.reset();
    EXPECT_NE(TavigoBusInstance::claim(second), nullptr);
}

TEST_F(TavigoBusInstanceTest, ASecondLaunchHandsOverItsUrlsInOrderAsTheyWereTyped) {
    auto owner = TavigoBusInstance::claim(connect());
    ASSERT_NE(owner, nullptr);
    std::vector<std::pair<QStringList, TavigoActivation>> opened;
    std::vector<TavigoActivation> activated;
    owner->application().setHandlers({
        [&](const TavigoActivation& activation) { activated.push_back(activation); },
        [&](const QStringList& urls, const TavigoActivation& activation) {
            opened.emplace_back(urls, activation);
        },
        {},
    });

    // A percent-encoded command word is a host a strict URL class refuses; the grammar reads it.
    const QStringList urls{"tavigo://%73top", "tavigo://start?minutes=5", "tavigo://toggle"};
    const TavigoActivation activation{"launcher-42", "token-7"};
    const QDBusConnection client = connect();
    ASSERT_TRUE(fromAnotherProcess([&] { return handOverToRunningInstance(client, urls, activation); }));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, urls);
    EXPECT_EQ(opened[0].second, activation);
    EXPECT_EQ(WakeURLCommand::parse(opened[0].first.first()), WakeURLCommand::stop());
    EXPECT_TRUE(activated.empty());

    ASSERT_TRUE(
        fromAnotherProcess([&] { return handOverToRunningInstance(client, {}, TavigoActivation{}); }));
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(activated[0], TavigoActivation{});
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(TavigoBusInstanceTest, StatusIsPrintedAndExitsByWhetherASessionRuns) {
    auto owner = controlledInstance(true);
    ASSERT_NE(owner, nullptr);
    const QDBusConnection client = connect();

    const TavigoClientOutcome json =
        fromAnotherProcess([&] { return queryTavigoStatus(client, true, QuorLanguage::en); });
    EXPECT_EQ(json.exitCode, TavigoExitCode::done);
    EXPECT_EQ(json.standardOutput, statusJson(true));

    const TavigoClientOutcome text =
        fromAnotherProcess([&] { return queryTavigoStatus(client, false, QuorLanguage::tr); });
    EXPECT_EQ(text.exitCode, TavigoExitCode::done);
    EXPECT_TRUE(text.standardOutput.startsWith("Oturum: bilgisayar uyanık tutuluyor\nMod: indefinitely\n"))
        << text.standardOutput.toStdString();

    owner.reset();
    owner = controlledInstance(false);
    ASSERT_NE(owner, nullptr);
    const TavigoClientOutcome idle =
        fromAnotherProcess([&] { return queryTavigoStatus(client, false, QuorLanguage::en); });
    EXPECT_EQ(idle.exitCode, TavigoExitCode::nothingRunning);
    EXPECT_TRUE(idle.standardOutput.startsWith("Session: none\n"));
}

TEST_F(TavigoBusInstanceTest, CommandsRunAsUrlsAndStopNeedsASession) {
    auto owner = controlledInstance(false);
    ASSERT_NE(owner, nullptr);
    const QDBusConnection client = connect();
    const auto run = [&](const QString& url, bool needsSession) {
        return fromAnotherProcess([&] {
            return runTavigoCommand(client, {url, needsSession}, QuorLanguage::en).exitCode;
        });
    };

    EXPECT_EQ(run("tavigo://stop", true), TavigoExitCode::nothingRunning);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(run("tavigo://start?minutes=30", false), TavigoExitCode::done);
    EXPECT_EQ(run("tavigo://nonsense", false), TavigoExitCode::refused);
    EXPECT_EQ(ran, (QStringList{"tavigo://start?minutes=30", "tavigo://nonsense"}));

    owner.reset();
    owner = controlledInstance(true);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(run("tavigo://stop", true), TavigoExitCode::done);
    EXPECT_EQ(ran.last(), "tavigo://stop");
}

TEST_F(TavigoBusInstanceTest, WithoutAnInstanceOrABusTheClientExitsNoInstance) {
    const QDBusConnection client = connect();
    const TavigoClientOutcome nobody = queryTavigoStatus(client, false, QuorLanguage::en);
    EXPECT_EQ(nobody.exitCode, TavigoExitCode::noInstance);
    EXPECT_EQ(nobody.standardError, "Tavigo is not running.\n");
    EXPECT_EQ(runTavigoCommand(client, {"tavigo://toggle", false}, QuorLanguage::en).exitCode,
              TavigoExitCode::noInstance);

    const TavigoClientOutcome noBus =
        queryTavigoStatus(QDBusConnection(QStringLiteral("not-connected")), true, QuorLanguage::en);
    EXPECT_EQ(noBus.exitCode, TavigoExitCode::noInstance);
    EXPECT_TRUE(noBus.standardError.contains("session bus"));

    // An instance that does not answer in the shape of a status is no instance to talk to.
    auto owner = TavigoBusInstance::claim(connect());
    ASSERT_NE(owner, nullptr);
    owner->control().setHandlers({[] { return QStringLiteral("not json"); }, {}, {}});
    EXPECT_EQ(fromAnotherProcess([&] { return queryTavigoStatus(client, false, QuorLanguage::en).exitCode; }),
              TavigoExitCode::noInstance);
}

TEST_F(TavigoBusInstanceTest, RunWhileCarriesTheProcessItsNameAndTheDisplayChoice) {
    auto owner = controlledInstance(true);
    ASSERT_NE(owner, nullptr);
    const QDBusConnection client = connect();
    const std::vector<TavigoProcessRequest> requests{
        {4242, QStringLiteral("make -j2"), std::nullopt},
        {4243, QStringLiteral("nightly backup"), true},
        {4244, QStringLiteral("sleep 600"), false},
    };
    for (const TavigoProcessRequest& request : requests) {
        const TavigoClientOutcome outcome =
            fromAnotherProcess([&] { return requestKeepAwakeWhile(client, request, QuorLanguage::en); });
        EXPECT_EQ(outcome.exitCode, TavigoExitCode::done) << outcome.standardError.toStdString();
    }
    EXPECT_EQ(followed, requests);

    const TavigoClientOutcome refused = fromAnotherProcess([&] {
        return requestKeepAwakeWhile(client, {404, QStringLiteral("gone"), std::nullopt}, QuorLanguage::tr);
    });
    EXPECT_EQ(refused.exitCode, TavigoExitCode::refused);
    EXPECT_EQ(refused.standardError,
              "Tavigo 404 numaralı süreci izleyemedi: süreç bitti ya da izlenemiyor.\n");
}

TEST_F(TavigoBusInstanceTest, StatusChangesInOneTurnAreAnnouncedOnce) {
    auto owner = controlledInstance(true);
    ASSERT_NE(owner, nullptr);
    QDBusConnection client = connect();
    testing::StatusChangedRecorder recorder;
    ASSERT_TRUE(client.connect("com.kelvane.tavigo", "/com/kelvane/tavigo", "com.kelvane.tavigo.Control1",
                               "StatusChanged", &recorder, SLOT(statusChanged(QString))));

    owner->control().announceStatusChange();
    owner->control().announceStatusChange();
    owner->control().announceStatusChange();
    ASSERT_TRUE(runEventLoopUntil([&] { return !recorder.statuses.isEmpty(); }));
    owner->control().announceStatusChange();
    ASSERT_TRUE(runEventLoopUntil([&] { return recorder.statuses.size() > 1; }));
    EXPECT_EQ(recorder.statuses.size(), 2);
    EXPECT_EQ(recorder.statuses.last(), statusJson(true));
}

TEST_F(TavigoBusInstanceTest, TheObjectOffersBothInterfacesWithTheirStandardSignatures) {
    auto owner = TavigoBusInstance::claim(connect());
    ASSERT_NE(owner, nullptr);
    const QDBusConnection client = connect();
    const QDBusMessage reply = fromAnotherProcess([&] {
        return client.call(QDBusMessage::createMethodCall("com.kelvane.tavigo", "/com/kelvane/tavigo",
                                                          "org.freedesktop.DBus.Introspectable",
                                                          "Introspect"));
    });
    QString xml = reply.arguments().value(0).toString();
    xml.remove(QRegularExpression(QStringLiteral("\\s+")));
    xml.remove(QRegularExpression(QStringLiteral("<annotation[^>]*/>")));  // Qt's own type notes
    for (
        const char* expected : {
            R"(<methodname="Activate"><argname="platformData"type="a{sv}"direction="in"/></method>)",
            R"(<methodname="Open"><argname="uris"type="as"direction="in"/><argname="platformData"type="a{sv}"direction="in"/></method>)",
            R"(<methodname="ActivateAction"><argname="actionName"type="s"direction="in"/><argname="parameter"type="av"direction="in"/><argname="platformData"type="a{sv}"direction="in"/></method>)",
            R"(<signalname="StatusChanged"><argname="status"type="s"direction="out"/></signal>)",
            R"(<methodname="GetStatus"><argtype="s"direction="out"/></method>)",
            R"(<methodname="Run"><argtype="b"direction="out"/><argname="url"type="s"direction="in"/></method>)",
            R"(<methodname="RunWhile"><argtype="b"direction="out"/><argname="processID"type="i"direction="in"/><argname="commandName"type="s"direction="in"/><argname="options"type="a{sv}"direction="in"/></method>)",
        }) {
        EXPECT_TRUE(xml.contains(QLatin1String(expected))) << expected << "\n" << xml.toStdString();
    }
}

}  // namespace
}  // namespace tavigo
