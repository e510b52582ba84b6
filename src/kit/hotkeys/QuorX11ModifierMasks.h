#pragma once

#include <xcb/xcb.h>

namespace tavigo {

// The X modifier bits that Alt, Super and NumLock set on this server, read from its modifier map
// (they are Mod1, Mod4 and Mod2 on most, but any of Mod1 to Mod5 may carry them). Shift, Lock and
// Control have fixed bits.
struct QuorX11ModifierMasks {
    uint16_t alt{XCB_MOD_MASK_1};
    uint16_t super{XCB_MOD_MASK_4};
    // 0 when no key is mapped to NumLock.
    uint16_t numLock{};

    // Keeps the defaults above for a modifier the server's map does not show.
    [[nodiscard]] static QuorX11ModifierMasks read(xcb_connection_t* connection);
};

}  // namespace tavigo
