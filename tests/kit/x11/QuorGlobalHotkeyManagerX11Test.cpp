#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <cstdlib>
#include <functional>
#include <map>

#include "TestEventLoop.h"
#include "XvfbDisplay.h"
#include "kit/hotkeys/QuorGlobalHotkeyManager.h"

namespace tavigo {
namespace {

using testing::runEventLoopUntil;
using testing::testApplication;
using testing::XvfbDisplay;

constexpr QuorHotkeyDescriptor kToggle{13, QuorHotkeyDescriptor::cmdOptionFlag};
constexpr QuorHotkeyDescriptor kStudio{1, QuorHotkeyDescriptor::cmdOptionFlag};
constexpr QuorHotkeyDescriptor kSleepDisplay{
    2, QuorHotkeyDescriptor::cmdOptionFlag | QuorHotkeyDescriptor::shiftModifier};
// Xvfb's default keymap: W is key code 25; NumLock sits on Mod2, Alt on Mod1.
constexpr xcb_keycode_t kKeyW = 25;
constexpr uint16_t kCtrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

// Another X client: its own connection, which grabs keys on the root window as any program could.
class OtherClient {
  public:
    explicit OtherClient(const QString& display)
        : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr)) {}
    ~OtherClient() { xcb_disconnect(connection_); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    // True when the server granted the grab.
    bool grab(xcb_keycode_t key, uint16_t modifiers) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_generic_error_t* error =
            xcb_request_check(connection_, xcb_grab_key_checked(connection_, 1, root, modifiers, key,
                                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }

  private:
    xcb_connection_t* connection_;
};

class QuorGlobalHotkeyManagerX11 : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(display_.isRunning()) << display_.failure().toStdString();
        manager_.emplace(QuorDesktopSession{display_.name(), false, {}},
                         QDBusConnection(QStringLiteral("no bus")));
        ASSERT_TRUE(manager_->hasBackend());
    }

    std::optional<quint32> registerCounting(const QuorHotkeyDescriptor& descriptor) {
        return manager_->registerHotkey(descriptor, [this, descriptor] { ++runs_[descriptor.keyCode]; });
    }

    void xdotool(const QStringList& arguments) const {
        (void)display_.run(QStringLiteral("xdotool"), arguments);
    }

    void press(const QString& keys) const { xdotool({QStringLiteral("key"), keys}); }

    // Presses Ctrl+Alt+S, which the test has registered, and waits for its action: once it has run,
    // every key pressed before it has been handled too.
    void pressStudioAndSettle() {
        const int before = runs_[kStudio.keyCode];
        press(QStringLiteral("ctrl+alt+s"));
        ASSERT_TRUE(runEventLoopUntil([&] { return runs_[kStudio.keyCode] > before; }));
    }

    [[nodiscard]] QString lockStates() const {
        return display_.run(QStringLiteral("xset"), {QStringLiteral("q")}).simplified();
    }

    XvfbDisplay display_;
    std::optional<QuorGlobalHotkeyManager> manager_;
    std::map<quint32, int> runs_;
};

TEST_F(QuorGlobalHotkeyManagerX11, ShortcutRunsItsActionWhateverLocksAreOn) {
    ASSERT_EQ(registerCounting(kToggle), 1U);
    struct Case {
        const char* toggles;
        const char* states;
    };
    // Each case toggles locks from the state the one before left.
    const Case cases[] = {
        {nullptr, "Caps Lock: off 01: Num Lock: off"},
        {"Num_Lock", "Caps Lock: off 01: Num Lock: on"},
        {"Num_Lock Caps_Lock", "Caps Lock: on 01: Num Lock: off"},
        {"Num_Lock", "Caps Lock: on 01: Num Lock: on"},
    };
    int expected = 0;
    for (const Case& c : cases) {
        if (c.toggles != nullptr) {
            xdotool(QStringList{QStringLiteral("key")} + QString::fromLatin1(c.toggles).split(u' '));
        }
        ASSERT_TRUE(lockStates().contains(QString::fromLatin1(c.states))) << lockStates().toStdString();
        press(QStringLiteral("ctrl+alt+w"));
        ++expected;
        EXPECT_TRUE(runEventLoopUntil([&] { return runs_[kToggle.keyCode] == expected; }));
    }
}

TEST_F(QuorGlobalHotkeyManagerX11, NumLockIsFoundWhereverTheModifierMapPutsIt) {
    manager_.reset();
    (void)display_.run(QStringLiteral("xmodmap"),
                       {QStringLiteral("-e"), QStringLiteral("remove mod2 = Num_Lock"), QStringLiteral("-e"),
                        QStringLiteral("add mod3 = Num_Lock")});
    ASSERT_TRUE(display_.run(QStringLiteral("xmodmap"), {}).contains(QStringLiteral("mod3        Num_Lock")));
    manager_.emplace(QuorDesktopSession{display_.name(), false, {}},
                     QDBusConnection(QStringLiteral("no bus")));
    ASSERT_TRUE(registerCounting(kToggle));
    xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});
    ASSERT_TRUE(lockStates().contains(QStringLiteral("Num Lock: on")));
    press(QStringLiteral("ctrl+alt+w"));
    EXPECT_TRUE(runEventLoopUntil([&] { return runs_[kToggle.keyCode] == 1; }));
}

TEST_F(QuorGlobalHotkeyManagerX11, ModifiersMapToCtrlAltShiftAndSuper) {
    struct Case {
        QuorHotkeyDescriptor descriptor;
        const char* keys;
    };
    const Case cases[] = {
        {kSleepDisplay, "ctrl+alt+shift+d"},
        {{0x0C, QuorHotkeyDescriptor::controlModifier}, "super+q"},
        {{0x7A, QuorHotkeyDescriptor::cmdShiftFlag}, "ctrl+shift+F1"},
    };
    ASSERT_TRUE(registerCounting(kStudio));
    for (const Case& c : cases) {
        ASSERT_TRUE(registerCounting(c.descriptor)) << c.keys;
        // The same key with a modifier missing is not the shortcut.
        press(QStringLiteral("ctrl+") + QString::fromLatin1(c.keys).section(u'+', -1));
        press(QString::fromLatin1(c.keys));
        EXPECT_TRUE(runEventLoopUntil([&] { return runs_[c.descriptor.keyCode] == 1; })) << c.keys;
        pressStudioAndSettle();
        EXPECT_EQ(runs_[c.descriptor.keyCode], 1) << c.keys;
    }
}

TEST_F(QuorGlobalHotkeyManagerX11, KeyHeldByAnotherClientIsRefusedAndUsesUpItsId) {
    OtherClient other(display_.name());
    // Only the NumLock variant is taken elsewhere, so the manager has grabbed the plain and the CapsLock
    // variants before it meets the refusal.
    ASSERT_TRUE(other.grab(kKeyW, kCtrlAlt | XCB_MOD_MASK_2));
    EXPECT_EQ(manager_->registerHotkey(kToggle, [] {}), std::nullopt);
    EXPECT_EQ(registerCounting(kStudio), 2U);

    OtherClient third(display_.name());
    EXPECT_TRUE(third.grab(kKeyW, kCtrlAlt)) << "the variants taken before the refusal are given back";
    EXPECT_TRUE(third.grab(kKeyW, kCtrlAlt | XCB_MOD_MASK_LOCK));
}

TEST_F(QuorGlobalHotkeyManagerX11, AfterUnregisteringTheFirstOnlyTheSecondWorks) {
    const std::optional<quint32> first = registerCounting(kToggle);
    ASSERT_EQ(first, 1U);
    ASSERT_EQ(registerCounting(kStudio), 2U);
    manager_->unregister(*first);
    manager_->unregister(77);

    press(QStringLiteral("ctrl+alt+w"));
    pressStudioAndSettle();
    EXPECT_EQ(runs_[kToggle.keyCode], 0);
    EXPECT_TRUE(OtherClient(display_.name()).grab(kKeyW, kCtrlAlt)) << "the grab was given back";
    EXPECT_EQ(registerCounting(kToggle), 3U) << "identifiers are not reused";
}

TEST_F(QuorGlobalHotkeyManagerX11, SameShortcutTwiceIsRefused) {
    ASSERT_EQ(registerCounting(kToggle), 1U);
    EXPECT_EQ(registerCounting(kToggle), std::nullopt);
    EXPECT_EQ(registerCounting(kStudio), 3U);
}

TEST_F(QuorGlobalHotkeyManagerX11, HoldingAShortcutDownRunsItOnce) {
    ASSERT_TRUE(registerCounting(kToggle));
    ASSERT_TRUE(registerCounting(kStudio));
    // Xvfb repeats a held key after 660 ms, 25 times a second.
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+w"), QStringLiteral("sleep"),
             QStringLiteral("1.5"), QStringLiteral("keyup"), QStringLiteral("ctrl+alt+w")});
    pressStudioAndSettle();
    EXPECT_EQ(runs_[kToggle.keyCode], 1);
    press(QStringLiteral("ctrl+alt+w"));
    EXPECT_TRUE(runEventLoopUntil([&] { return runs_[kToggle.keyCode] == 2; }));
}

TEST_F(QuorGlobalHotkeyManagerX11, ActionRunsInALaterTurnAndMayChangeTheShortcuts) {
    std::vector<quint32> ran;
    const std::optional<quint32> toggle = manager_->registerHotkey(kToggle, [&] {
        ran.push_back(1);
        manager_->unregisterAll();
        manager_->registerHotkey(kStudio, [&] { ran.push_back(2); });
    });
    ASSERT_TRUE(toggle);
    press(QStringLiteral("ctrl+alt+w"));
    // The press waits in the socket; this registration's replies bring it in. It must not run inside.
    ASSERT_TRUE(manager_->registerHotkey(kSleepDisplay, [] {}));
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(runEventLoopUntil([&] { return ran.size() == 1; }));
    press(QStringLiteral("ctrl+alt+s"));
    ASSERT_TRUE(runEventLoopUntil([&] { return ran.size() == 2; }));
    EXPECT_EQ(ran, (std::vector<quint32>{1, 2}));
}

TEST_F(QuorGlobalHotkeyManagerX11, DestroyingTheManagerGivesEveryGrabBack) {
    ASSERT_TRUE(registerCounting(kToggle));
    press(QStringLiteral("ctrl+alt+w"));
    // This registration brings the press in and posts its action; the post dies with the manager.
    ASSERT_TRUE(registerCounting(kStudio));
    manager_.reset();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(runs_[kToggle.keyCode], 0);
    OtherClient other(display_.name());
    EXPECT_TRUE(other.grab(kKeyW, kCtrlAlt));
    EXPECT_TRUE(other.grab(kKeyW, kCtrlAlt | XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK));
}

}  // namespace
}  // namespace tavigo
