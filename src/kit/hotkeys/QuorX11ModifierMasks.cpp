#include "kit/hotkeys/QuorX11ModifierMasks.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <span>

namespace tavigo {

namespace {

constexpr xcb_keysym_t kNumLock = 0xff7f;
constexpr xcb_keysym_t kAltLeft = 0xffe9;
constexpr xcb_keysym_t kAltRight = 0xffea;
constexpr xcb_keysym_t kSuperLeft = 0xffeb;
constexpr xcb_keysym_t kSuperRight = 0xffec;
// Mod1 is the first modifier whose meaning the server chooses; Shift, Lock and Control come before it.
constexpr int kFirstFreeModifier = 3;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// Every key symbol of every key code, `perKeyCode` symbols per code, starting at `firstKeyCode`.
struct KeyboardMap {
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, FreeReply> reply;
    xcb_keycode_t firstKeyCode{};

    [[nodiscard]] std::span<const xcb_keysym_t> symbolsOf(xcb_keycode_t keyCode) const {
        const int perKeyCode = reply->keysyms_per_keycode;
        const int index = keyCode - firstKeyCode;
        const int count = xcb_get_keyboard_mapping_keysyms_length(reply.get());
        if (keyCode < firstKeyCode || (index + 1) * perKeyCode > count) {
            return {};
        }
        return {xcb_get_keyboard_mapping_keysyms(reply.get()) + index * perKeyCode,
                static_cast<std::size_t>(perKeyCode)};
    }
};

bool anyOf(std::span<const xcb_keysym_t> symbols, std::initializer_list<xcb_keysym_t> wanted) {
    return std::ranges::any_of(symbols,
                               [&](xcb_keysym_t symbol) { return std::ranges::count(wanted, symbol) > 0; });
}

void noteModifier(QuorX11ModifierMasks& masks, std::span<const xcb_keysym_t> symbols, uint16_t bit) {
    if (anyOf(symbols, {kNumLock})) {
        masks.numLock = bit;
    } else if (anyOf(symbols, {kAltLeft, kAltRight})) {
        masks.alt = bit;
    } else if (anyOf(symbols, {kSuperLeft, kSuperRight})) {
        masks.super = bit;
    }
}

}  // namespace

QuorX11ModifierMasks QuorX11ModifierMasks::read(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto keyCount = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const xcb_get_keyboard_mapping_cookie_t keyboardCookie =
        xcb_get_keyboard_mapping(connection, setup->min_keycode, keyCount);
    const xcb_get_modifier_mapping_cookie_t modifierCookie = xcb_get_modifier_mapping(connection);
    const KeyboardMap keyboard{std::unique_ptr<xcb_get_keyboard_mapping_reply_t, FreeReply>(
                                   xcb_get_keyboard_mapping_reply(connection, keyboardCookie, nullptr)),
                               setup->min_keycode};
    const std::unique_ptr<xcb_get_modifier_mapping_reply_t, FreeReply> modifiers(
        xcb_get_modifier_mapping_reply(connection, modifierCookie, nullptr));
    QuorX11ModifierMasks masks;
    if (!keyboard.reply || !modifiers) {
        return masks;
    }
    const xcb_keycode_t* keyCodes = xcb_get_modifier_mapping_keycodes(modifiers.get());
    const int perModifier = modifiers->keycodes_per_modifier;
    // Walk the free modifiers from Mod5 down, so that the lowest bit carrying a symbol wins.
    for (int modifier = 7; modifier >= kFirstFreeModifier; --modifier) {
        for (int slot = perModifier - 1; slot >= 0; --slot) {
            noteModifier(masks, keyboard.symbolsOf(keyCodes[modifier * perModifier + slot]),
                         static_cast<uint16_t>(1U << modifier));
        }
    }
    return masks;
}

}  // namespace tavigo
