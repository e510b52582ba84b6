#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"
#include "TestEventLoop.h"
#include "kit/hotkeys/QuorGlobalHotkeyManager.h"

namespace tavigo {
namespace {

using testing::DbusMockService;
using testing::PrivateDbusDaemon;
using testing::runEventLoopUntil;
using testing::testApplication;

const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
constexpr QuorHotkeyDescriptor kToggle{13, QuorHotkeyDescriptor::cmdOptionFlag};
constexpr QuorHotkeyDescriptor kStudio{1, QuorHotkeyDescriptor::cmdOptionFlag};
constexpr QuorHotkeyDescriptor kSleepDisplay{
    2, QuorHotkeyDescriptor::cmdOptionFlag | QuorHotkeyDescriptor::shiftModifier};

// One BindShortcuts call as the portal received it: the session and "id|description|trigger" per shortcut.
struct BindCall {
    QString session;
    QStringList shortcuts;
};

// The desktop portal's GlobalShortcuts on a bare dbusmock object. Like the real portal it answers each
// method with a request handle named after the caller and the call's handle_token, and sends the
// result as that request's Response; every session it creates is an object whose Close is recorded.
class ShortcutPortal {
  public:
    ShortcutPortal(const PrivateDbusDaemon& bus, const QString& caller, uint bindResponse)
        : mock_(DbusMockService::bare(bus.address(), false, QStringLiteral("org.freedesktop.portal.Desktop"),
                                      kPortalPath,
                                      QStringLiteral("org.freedesktop.portal.GlobalShortcuts"))) {
        QString sender = caller.mid(1);
        sender.replace(u'.', u'_');
        ready_ = mock_.isReady() && mock_.runControlScript(kPortalPath, QStringLiteral(R"(
respond = '''
import dbus.lowlevel
request = '/org/freedesktop/portal/desktop/request/%1/' + args[-1]['handle_token']
signal = dbus.lowlevel.SignalMessage(request, 'org.freedesktop.portal.Request', 'Response')
signal.append(dbus.UInt32(response), dbus.Dictionary(results, signature='sv'), signature='ua{sv}')
self.connection.send_message(signal)
ret = dbus.ObjectPath(request)
'''
create = '''
session = '/org/freedesktop/portal/desktop/session/%1/' + args[0]['session_handle_token']
self.AddObject(session, 'org.freedesktop.portal.Session', {}, [('Close', '', '', '')])
response = 0
results = {'session_handle': session}
''' + respond
bind = 'response = %2\nresults = {}\n' + respond
mock.AddProperty('', 'version', dbus.UInt32(1))
mock.AddMethods('', [('CreateSession', 'a{sv}', 'o', create), ('BindShortcuts', 'oa(sa{sv})sa{sv}', 'o', bind)])
)")
                                                                            .arg(sender)
                                                                            .arg(bindResponse));
    }

    [[nodiscard]] bool isReady() const { return ready_; }
    [[nodiscard]] QString failure() const { return mock_.failure(); }

    [[nodiscard]] std::vector<BindCall> bindCalls() const {
        QString output;
        mock_.runControlScript(kPortalPath, QStringLiteral(R"(
for _, (session, shortcuts, _, _) in mock.GetMethodCalls('BindShortcuts'):
    print('\t'.join([str(session)] + ['%s|%s|%s' % (shortcut_id, properties['description'],
                                                   properties['preferred_trigger'])
                                      for shortcut_id, properties in shortcuts]))
)"),
                               &output);
        std::vector<BindCall> calls;
        for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
            QStringList fields = line.split(u'\t');
            calls.push_back(BindCall{fields.takeFirst(), fields});
        }
        return calls;
    }

    [[nodiscard]] int callCount(const QString& path, const QString& method) const {
        QString output;
        mock_.runControlScript(path, QStringLiteral("print(len(mock.GetMethodCalls('%1')))").arg(method),
                               &output);
        return output.trimmed().toInt();
    }

    // Emits Activated for each (session, shortcut id) pair, in order.
    bool activate(const std::vector<std::pair<QString, QString>>& presses) const {
        QString script;
        for (const auto& [session, shortcutId] : presses) {
            script +=
                QStringLiteral(
                    "mock.EmitSignal('org.freedesktop.portal.GlobalShortcuts', 'Activated', 'osta{sv}',"
                    " [dbus.ObjectPath('%1'), '%2', dbus.UInt64(0), dbus.Dictionary({}, signature='sv')])\n")
                    .arg(session, shortcutId);
        }
        return mock_.runControlScript(kPortalPath, script);
    }

  private:
    DbusMockService mock_;
    bool ready_{};
};

class QuorPortalHotkeys : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(bus_.isRunning()) << bus_.failure().toStdString();
        ASSERT_TRUE(connection().isConnected());
    }

    void TearDown() override {
        manager_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("hotkeys"));
    }

    [[nodiscard]] QDBusConnection connection() const {
        return QDBusConnection::connectToBus(bus_.address(), QStringLiteral("hotkeys"));
    }

    // Starts the portal, then a manager for a Wayland session on the same bus.
    void startPortal(uint bindResponse = 0) {
        portal_.emplace(bus_, connection().baseService(), bindResponse);
        ASSERT_TRUE(portal_->isReady()) << portal_->failure().toStdString();
        manager_.emplace(QuorDesktopSession{QStringLiteral(":0"), true, {}}, connection(), &logger_);
        ASSERT_TRUE(manager_->hasBackend());
    }

    std::optional<quint32> registerCounting(const QuorHotkeyDescriptor& descriptor,
                                            const QString& description = {}) {
        return manager_->registerHotkey(
            descriptor, [this, descriptor] { ++runs_[descriptor.keyCode]; }, description);
    }

    std::vector<BindCall> waitForBindCalls(std::size_t count) const {
        std::vector<BindCall> calls;
        runEventLoopUntil([&] {
            calls = portal_->bindCalls();
            return calls.size() >= count;
        });
        return calls;
    }

    PrivateDbusDaemon bus_;
    QTemporaryDir logFolder_;
    QuorAppLogger logger_{QStringLiteral("Tavigo"), logFolder_.path()};
    std::optional<ShortcutPortal> portal_;
    std::optional<QuorGlobalHotkeyManager> manager_;
    std::map<quint32, int> runs_;
};

TEST_F(QuorPortalHotkeys, TheThreeShortcutsAreBoundTogetherAndActivatedRunsTheirAction) {
    startPortal();
    EXPECT_EQ(registerCounting(kToggle, QStringLiteral("Start or stop keeping awake")), 1U);
    EXPECT_EQ(registerCounting(kStudio, QStringLiteral("Open the studio")), 2U);
    EXPECT_EQ(registerCounting(kSleepDisplay), 3U);

    const std::vector<BindCall> calls = waitForBindCalls(1);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].shortcuts,
              (QStringList{"quor-1|Start or stop keeping awake|CTRL+ALT+w",
                           "quor-2|Open the studio|CTRL+ALT+s", "quor-3|SHIFT+CTRL+ALT+d|SHIFT+CTRL+ALT+d"}));
    EXPECT_EQ(portal_->callCount(kPortalPath, QStringLiteral("CreateSession")), 1);

    // Another session's shortcut and an id the manager never gave out do nothing.
    ASSERT_TRUE(portal_->activate({{kPortalPath + QStringLiteral("/session/other/s1"), "quor-1"},
                                   {calls[0].session, "quor-9"},
                                   {calls[0].session, "quor-2"}}));
    EXPECT_TRUE(runEventLoopUntil([&] { return runs_[kStudio.keyCode] == 1; }));
    EXPECT_EQ(runs_[kToggle.keyCode], 0);
    EXPECT_EQ(runs_[kSleepDisplay.keyCode], 0);
}

TEST_F(QuorPortalHotkeys, UnregisteringBindsTheRestInANewSessionAndClosesTheOld) {
    startPortal();
    ASSERT_TRUE(registerCounting(kToggle));
    ASSERT_TRUE(registerCounting(kStudio));
    ASSERT_TRUE(registerCounting(kSleepDisplay));
    const QString first = waitForBindCalls(1).at(0).session;

    manager_->unregister(1);
    const std::vector<BindCall> calls = waitForBindCalls(2);
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_NE(calls[1].session, first);
    EXPECT_EQ(calls[1].shortcuts,
              (QStringList{"quor-2|CTRL+ALT+s|CTRL+ALT+s", "quor-3|SHIFT+CTRL+ALT+d|SHIFT+CTRL+ALT+d"}));
    EXPECT_TRUE(runEventLoopUntil([&] { return portal_->callCount(first, QStringLiteral("Close")) == 1; }));

    ASSERT_TRUE(
        portal_->activate({{first, "quor-2"}, {calls[1].session, "quor-1"}, {calls[1].session, "quor-3"}}));
    EXPECT_TRUE(runEventLoopUntil([&] { return runs_[kSleepDisplay.keyCode] == 1; }));
    EXPECT_EQ(runs_[kToggle.keyCode], 0);
    EXPECT_EQ(runs_[kStudio.keyCode], 0) << "the closed session's shortcuts are gone";
}

TEST_F(QuorPortalHotkeys, DestroyingTheManagerClosesItsSession) {
    startPortal();
    ASSERT_TRUE(registerCounting(kToggle));
    const QString session = waitForBindCalls(1).at(0).session;
    manager_.reset();
    EXPECT_TRUE(runEventLoopUntil([&] { return portal_->callCount(session, QStringLiteral("Close")) == 1; }));
}

TEST_F(QuorPortalHotkeys, ARefusalAfterRegisteringIsLogged) {
    startPortal(1);
    EXPECT_EQ(registerCounting(kToggle), 1U);
    std::vector<QuorLogEntry> entries;
    EXPECT_TRUE(runEventLoopUntil([&] {
        entries = logger_.recentEntries(10, QuorLogLevel::warn);
        return !entries.empty();
    }));
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].category, "lifecycle");
    EXPECT_TRUE(entries[0].message.contains(QStringLiteral("CTRL+ALT+w")))
        << entries[0].message.toStdString();
}

TEST_F(QuorPortalHotkeys, AWaylandSessionWithoutThePortalHasNoWayToRegister) {
    QuorGlobalHotkeyManager manager(QuorDesktopSession{QStringLiteral(":0"), true, {}}, connection());
    EXPECT_FALSE(manager.hasBackend());
    EXPECT_EQ(manager.registerHotkey(kToggle, [] {}), std::nullopt);
    EXPECT_EQ(manager.nextID(), 2U);
}

}  // namespace
}  // namespace tavigo
