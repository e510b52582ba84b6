#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <QJsonObject>
#include <set>
#include <string>

#include "core/json/JsonDocument.h"
#include "kit/hotkeys/QuorGlobalHotkeyManager.h"
#include "kit/hotkeys/QuorHotkeyDescriptor.h"
#include "kit/hotkeys/QuorKeyPosition.h"
#include "kit/hotkeys/QuorPortalHotkeyBackend.h"

namespace tavigo {
namespace {

TEST(QuorHotkeyDescriptor, PresetsCombineTheModifierBits) {
    EXPECT_EQ(QuorHotkeyDescriptor::cmdShiftFlag, 768U);
    EXPECT_EQ(QuorHotkeyDescriptor::cmdOptionFlag, 2304U);
    EXPECT_EQ(QuorHotkeyDescriptor::cmdOptionFlag | QuorHotkeyDescriptor::shiftModifier, 2816U);
}

TEST(QuorHotkeyDescriptor, WritesExactlyTheTwoIntegerKeys) {
    const QJsonValue json = toJson(QuorHotkeyDescriptor{13, QuorHotkeyDescriptor::cmdOptionFlag});
    EXPECT_EQ(json.toObject(), (QJsonObject{{"keyCode", 13}, {"carbonModifiers", 2304}}));
}

TEST(QuorHotkeyDescriptor, ReadsBothKeysStrictly) {
    struct Case {
        const char* json;
        std::optional<QuorHotkeyDescriptor> expected;
    };
    const Case cases[] = {
        {R"({"keyCode": 13, "carbonModifiers": 2304})", QuorHotkeyDescriptor{13, 2304}},
        {R"({"carbonModifiers": 2816, "keyCode": 2, "label": "ignored"})", QuorHotkeyDescriptor{2, 2816}},
        {R"({"keyCode": 4294967295, "carbonModifiers": 0})", QuorHotkeyDescriptor{4294967295U, 0}},
        {R"({"keyCode": 13})", std::nullopt},
        {R"({"carbonModifiers": 2304})", std::nullopt},
        {R"({"keyCode": 13, "carbonModifiers": null})", std::nullopt},
        {R"({"keyCode": "13", "carbonModifiers": 2304})", std::nullopt},
        {R"({"keyCode": 13.5, "carbonModifiers": 2304})", std::nullopt},
        {R"({"keyCode": -1, "carbonModifiers": 2304})", std::nullopt},
        {R"({"keyCode": 4294967296, "carbonModifiers": 2304})", std::nullopt},
        {R"({"keyCode": 13, "carbonModifiers": true})", std::nullopt},
        {R"([13, 2304])", std::nullopt},
    };
    for (const Case& c : cases) {
        const JsonResult<QuorHotkeyDescriptor> read = fromJson<QuorHotkeyDescriptor>(*parseJson(c.json));
        EXPECT_EQ(read.ok() ? std::optional(*read) : std::nullopt, c.expected) << c.json;
    }
}

TEST(QuorKeyPosition, TheAppsKeysAreWSAndD) {
    struct Case {
        quint32 keyCode;
        quint16 evdevCode;
        quint8 x11KeyCode;
    };
    for (const Case& c : {Case{13, KEY_W, 25}, Case{1, KEY_S, 39}, Case{2, KEY_D, 40}}) {
        const std::optional<QuorKeyPosition> position = QuorKeyPosition::of(c.keyCode);
        ASSERT_TRUE(position) << c.keyCode;
        EXPECT_EQ(position->evdevCode, c.evdevCode) << c.keyCode;
        EXPECT_EQ(position->x11KeyCode(), c.x11KeyCode) << c.keyCode;
    }
}

TEST(QuorKeyPosition, EveryKnownPositionIsOneKeyOfItsOwn) {
    std::set<quint16> evdevCodes;
    std::set<std::string> names;
    int known = 0;
    for (quint32 keyCode = 0; keyCode < 256; ++keyCode) {
        if (const std::optional<QuorKeyPosition> position = QuorKeyPosition::of(keyCode)) {
            ++known;
            EXPECT_EQ(position->keyCode, keyCode);
            EXPECT_TRUE(evdevCodes.insert(position->evdevCode).second) << "evdev code twice at " << keyCode;
            EXPECT_TRUE(names.insert(position->keysymName).second) << position->keysymName;
        }
    }
    // 26 letters, 10 digits, 11 punctuation keys, 6 editing keys, 12 function keys, 4 arrows, 4 more.
    EXPECT_EQ(known, 73);
    EXPECT_FALSE(QuorKeyPosition::of(0x0A)) << "the ISO key left of Z has no ANSI position";
    EXPECT_FALSE(QuorKeyPosition::of(1000));
}

TEST(QuorPortalHotkeyBackend, TriggersUseTheFreedesktopShortcutNames) {
    struct Case {
        QuorHotkeyDescriptor descriptor;
        const char* trigger;
    };
    const Case cases[] = {
        {{13, QuorHotkeyDescriptor::cmdOptionFlag}, "CTRL+ALT+w"},
        {{1, QuorHotkeyDescriptor::cmdOptionFlag}, "CTRL+ALT+s"},
        {{2, QuorHotkeyDescriptor::cmdOptionFlag | QuorHotkeyDescriptor::shiftModifier}, "SHIFT+CTRL+ALT+d"},
        {{0x24, QuorHotkeyDescriptor::controlModifier}, "LOGO+Return"},
        {{0x7A, 0}, "F1"},
        {{0x0A, QuorHotkeyDescriptor::cmdOptionFlag}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuorPortalHotkeyBackend::triggerOf(c.descriptor), QString::fromLatin1(c.trigger))
            << c.descriptor.keyCode;
    }
}

TEST(QuorGlobalHotkeyManager, WithoutADisplayEveryRegistrationFailsAndUsesUpItsId) {
    QuorGlobalHotkeyManager manager(QuorDesktopSession{}, QDBusConnection(QStringLiteral("no bus")));
    EXPECT_FALSE(manager.hasBackend());
    EXPECT_EQ(manager.nextID(), 1U);
    EXPECT_FALSE(manager.registerHotkey({13, QuorHotkeyDescriptor::cmdOptionFlag}, [] {}));
    EXPECT_FALSE(manager.registerHotkey({1, QuorHotkeyDescriptor::cmdOptionFlag}, [] {}));
    EXPECT_EQ(manager.nextID(), 3U);
    manager.unregister(1);
    manager.unregisterAll();
    EXPECT_EQ(manager.nextID(), 3U);
}

}  // namespace
}  // namespace tavigo
