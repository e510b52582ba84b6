#include "kit/hotkeys/QuorKeyPosition.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <array>

namespace tavigo {

namespace {

constexpr std::array kPositions{
    QuorKeyPosition{0x00, KEY_A, "a"},
    QuorKeyPosition{0x01, KEY_S, "s"},
    QuorKeyPosition{0x02, KEY_D, "d"},
    QuorKeyPosition{0x03, KEY_F, "f"},
    QuorKeyPosition{0x04, KEY_H, "h"},
    QuorKeyPosition{0x05, KEY_G, "g"},
    QuorKeyPosition{0x06, KEY_Z, "z"},
    QuorKeyPosition{0x07, KEY_X, "x"},
    QuorKeyPosition{0x08, KEY_C, "c"},
    QuorKeyPosition{0x09, KEY_V, "v"},
    QuorKeyPosition{0x0B, KEY_B, "b"},
    QuorKeyPosition{0x0C, KEY_Q, "q"},
    QuorKeyPosition{0x0D, KEY_W, "w"},
    QuorKeyPosition{0x0E, KEY_E, "e"},
    QuorKeyPosition{0x0F, KEY_R, "r"},
    QuorKeyPosition{0x10, KEY_Y, "y"},
    QuorKeyPosition{0x11, KEY_T, "t"},
    QuorKeyPosition{0x12, KEY_1, "1"},
    QuorKeyPosition{0x13, KEY_2, "2"},
    QuorKeyPosition{0x14, KEY_3, "3"},
    QuorKeyPosition{0x15, KEY_4, "4"},
    QuorKeyPosition{0x16, KEY_6, "6"},
    QuorKeyPosition{0x17, KEY_5, "5"},
    QuorKeyPosition{0x18, KEY_EQUAL, "equal"},
    QuorKeyPosition{0x19, KEY_9, "9"},
    QuorKeyPosition{0x1A, KEY_7, "7"},
    QuorKeyPosition{0x1B, KEY_MINUS, "minus"},
    QuorKeyPosition{0x1C, KEY_8, "8"},
    QuorKeyPosition{0x1D, KEY_0, "0"},
    QuorKeyPosition{0x1E, KEY_RIGHTBRACE, "bracketright"},
    QuorKeyPosition{0x1F, KEY_O, "o"},
    QuorKeyPosition{0x20, KEY_U, "u"},
    QuorKeyPosition{0x21, KEY_LEFTBRACE, "bracketleft"},
    QuorKeyPosition{0x22, KEY_I, "i"},
    QuorKeyPosition{0x23, KEY_P, "p"},
    QuorKeyPosition{0x24, KEY_ENTER, "Return"},
    QuorKeyPosition{0x25, KEY_L, "l"},
    QuorKeyPosition{0x26, KEY_J, "j"},
    QuorKeyPosition{0x27, KEY_APOSTROPHE, "apostrophe"},
    QuorKeyPosition{0x28, KEY_K, "k"},
    QuorKeyPosition{0x29, KEY_SEMICOLON, "semicolon"},
    QuorKeyPosition{0x2A, KEY_BACKSLASH, "backslash"},
    QuorKeyPosition{0x2B, KEY_COMMA, "comma"},
    QuorKeyPosition{0x2C, KEY_SLASH, "slash"},
    QuorKeyPosition{0x2D, KEY_N, "n"},
    QuorKeyPosition{0x2E, KEY_M, "m"},
    QuorKeyPosition{0x2F, KEY_DOT, "period"},
    QuorKeyPosition{0x30, KEY_TAB, "Tab"},
    QuorKeyPosition{0x31, KEY_SPACE, "space"},
    QuorKeyPosition{0x32, KEY_GRAVE, "grave"},
    QuorKeyPosition{0x33, KEY_BACKSPACE, "BackSpace"},
    QuorKeyPosition{0x35, KEY_ESC, "Escape"},
    QuorKeyPosition{0x60, KEY_F5, "F5"},
    QuorKeyPosition{0x61, KEY_F6, "F6"},
    QuorKeyPosition{0x62, KEY_F7, "F7"},
    QuorKeyPosition{0x63, KEY_F3, "F3"},
    QuorKeyPosition{0x64, KEY_F8, "F8"},
    QuorKeyPosition{0x65, KEY_F9, "F9"},
    QuorKeyPosition{0x67, KEY_F11, "F11"},
    QuorKeyPosition{0x6D, KEY_F10, "F10"},
    QuorKeyPosition{0x6F, KEY_F12, "F12"},
    QuorKeyPosition{0x73, KEY_HOME, "Home"},
    QuorKeyPosition{0x74, KEY_PAGEUP, "Prior"},
    QuorKeyPosition{0x75, KEY_DELETE, "Delete"},
    QuorKeyPosition{0x76, KEY_F4, "F4"},
    QuorKeyPosition{0x77, KEY_END, "End"},
    QuorKeyPosition{0x78, KEY_F2, "F2"},
    QuorKeyPosition{0x79, KEY_PAGEDOWN, "Next"},
    QuorKeyPosition{0x7A, KEY_F1, "F1"},
    QuorKeyPosition{0x7B, KEY_LEFT, "Left"},
    QuorKeyPosition{0x7C, KEY_RIGHT, "Right"},
    QuorKeyPosition{0x7D, KEY_DOWN, "Down"},
    QuorKeyPosition{0x7E, KEY_UP, "Up"},
};

static_assert(std::ranges::is_sorted(kPositions, {}, &QuorKeyPosition::keyCode));

}  // namespace

std::optional<QuorKeyPosition> QuorKeyPosition::of(quint32 keyCode) {
    const auto* found = std::ranges::lower_bound(kPositions, keyCode, {}, &QuorKeyPosition::keyCode);
    if (found == kPositions.end() || found->keyCode != keyCode) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace tavigo
