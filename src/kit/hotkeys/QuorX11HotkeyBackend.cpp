#include "kit/hotkeys/QuorX11HotkeyBackend.h"

// xkb.h names a structure member `explicit`, which C++ reserves.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

#include "kit/hotkeys/QuorKeyPosition.h"

namespace tavigo {

namespace {

// The modifier bits a key event carries; the rest of its state are pointer buttons.
constexpr uint16_t kKeyModifierBits = 0xff;

xcb_window_t rootWindowOf(xcb_connection_t* connection, int screenNumber) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skipped = 0; skipped < screenNumber && screens.rem > 1; ++skipped) {
        xcb_screen_next(&screens);
    }
    return screens.data->root;
}

}  // namespace

QuorX11HotkeyBackend::QuorX11HotkeyBackend(const QString& displayName, PressHandler pressed)
    : pressed_(std::move(pressed)) {
    if (displayName.isEmpty()) {
        return;
    }
    int screenNumber = 0;
    connection_ = xcb_connect(displayName.toLocal8Bit().constData(), &screenNumber);
    if (!isAvailable()) {
        return;
    }
    root_ = rootWindowOf(connection_, screenNumber);
    masks_ = QuorX11ModifierMasks::read(connection_);
    requestDetectableAutoRepeat();
    notifier_ =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readEvents(); });
}

QuorX11HotkeyBackend::~QuorX11HotkeyBackend() {
    notifier_.reset();
    // The server drops every grab of a client that disconnects.
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

bool QuorX11HotkeyBackend::isAvailable() const {
    return connection_ != nullptr && xcb_connection_has_error(connection_) == 0;
}

bool QuorX11HotkeyBackend::grab(quint32 id, const QuorHotkeyDescriptor& descriptor,
                                const QString& /*description*/) {
    const std::optional<QuorKeyPosition> position = QuorKeyPosition::of(descriptor.keyCode);
    if (!isAvailable() || !position) {
        return false;
    }
    const Grab grab{position->x11KeyCode(), modifiersOf(descriptor)};
    std::vector<uint16_t> taken;
    for (const uint16_t variant : lockVariants()) {
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(connection_, 1, root_, grab.modifiers | variant, grab.keyCode,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
        // Waiting for the answer may have moved key events into xcb's queue, where the socket notifier
        // would not see them.
        readQueuedEvents();
        if (error != nullptr) {
            std::free(error);
            ungrab(grab, taken);
            return false;
        }
        taken.push_back(variant);
    }
    grabs_[id] = grab;
    return true;
}

void QuorX11HotkeyBackend::release(quint32 id) {
    const auto found = grabs_.find(id);
    if (found == grabs_.end()) {
        return;
    }
    ungrab(found->second, lockVariants());
    grabs_.erase(found);
}

uint16_t QuorX11HotkeyBackend::modifiersOf(const QuorHotkeyDescriptor& descriptor) const {
    uint16_t modifiers = 0;
    if (descriptor.has(QuorHotkeyDescriptor::commandModifier)) {
        modifiers |= XCB_MOD_MASK_CONTROL;
    }
    if (descriptor.has(QuorHotkeyDescriptor::shiftModifier)) {
        modifiers |= XCB_MOD_MASK_SHIFT;
    }
    if (descriptor.has(QuorHotkeyDescriptor::optionModifier)) {
        modifiers |= masks_.alt;
    }
    if (descriptor.has(QuorHotkeyDescriptor::controlModifier)) {
        modifiers |= masks_.super;
    }
    return modifiers;
}

std::vector<uint16_t> QuorX11HotkeyBackend::lockVariants() const {
    if (masks_.numLock == 0) {
        return {0, XCB_MOD_MASK_LOCK};
    }
    return {0, XCB_MOD_MASK_LOCK, masks_.numLock, static_cast<uint16_t>(XCB_MOD_MASK_LOCK | masks_.numLock)};
}

void QuorX11HotkeyBackend::ungrab(const Grab& grab, const std::vector<uint16_t>& variants) {
    for (const uint16_t variant : variants) {
        xcb_ungrab_key(connection_, grab.keyCode, root_, grab.modifiers | variant);
    }
    xcb_flush(connection_);
}

void QuorX11HotkeyBackend::requestDetectableAutoRepeat() {
    // Without XKB every repeat arrives as a release and a press, and a held shortcut fires repeatedly.
    // (A request of an extension the server lacks would close the connection.)
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection_, &xcb_xkb_id);
    if (xkb == nullptr || xkb->present == 0) {
        return;
    }
    std::free(xcb_xkb_use_extension_reply(
        connection_, xcb_xkb_use_extension(connection_, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
        nullptr));
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(
        connection_, xcb_xkb_per_client_flags(connection_, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
        nullptr));
}

void QuorX11HotkeyBackend::readEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        handle(*event);
        std::free(event);
    }
    if (!isAvailable()) {
        // The server went away; its descriptor would stay readable for ever.
        notifier_->setEnabled(false);
    }
}

void QuorX11HotkeyBackend::readQueuedEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection_)) {
        handle(*event);
        std::free(event);
    }
}

void QuorX11HotkeyBackend::handle(const xcb_generic_event_t& event) {
    switch (event.response_type & ~0x80) {
        case XCB_KEY_PRESS:
            handleKeyPress(reinterpret_cast<const xcb_key_press_event_t&>(event));
            break;
        case XCB_KEY_RELEASE:
            keysDown_.erase(reinterpret_cast<const xcb_key_release_event_t&>(event).detail);
            break;
        default:
            // Errors of unchecked requests (an ungrab of a key the server no longer knows) and
            // anything else the server sends are of no interest.
            break;
    }
}

void QuorX11HotkeyBackend::handleKeyPress(const xcb_key_press_event_t& event) {
    if (!keysDown_.insert(event.detail).second) {
        return;
    }
    const auto lockBits = static_cast<uint16_t>(XCB_MOD_MASK_LOCK | masks_.numLock);
    const auto modifiers = static_cast<uint16_t>(event.state & kKeyModifierBits & ~lockBits);
    for (const auto& [id, grab] : grabs_) {
        if (grab.keyCode == event.detail && grab.modifiers == modifiers) {
            pressed_(id);
            return;
        }
    }
}

}  // namespace tavigo
