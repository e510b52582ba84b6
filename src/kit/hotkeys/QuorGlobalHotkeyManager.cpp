#include "kit/hotkeys/QuorGlobalHotkeyManager.h"

#include <algorithm>

#include "kit/hotkeys/QuorPortalHotkeyBackend.h"
#include "kit/hotkeys/QuorX11HotkeyBackend.h"

namespace tavigo {

namespace {

std::unique_ptr<QuorHotkeyBackend> chooseBackend(const QuorDesktopSession& session,
                                                 QDBusConnection sessionBus, QuorAppLogger* logger,
                                                 QuorHotkeyBackend::PressHandler pressed) {
    // Under Wayland an X grab on XWayland only sees keys typed into X clients, so it is no fallback.
    std::unique_ptr<QuorHotkeyBackend> backend;
    if (session.wayland) {
        backend =
            std::make_unique<QuorPortalHotkeyBackend>(std::move(sessionBus), std::move(pressed), logger);
    } else {
        backend = std::make_unique<QuorX11HotkeyBackend>(session.x11Display, std::move(pressed));
    }
    if (!backend->isAvailable()) {
        return nullptr;
    }
    return backend;
}

}  // namespace

QuorGlobalHotkeyManager::QuorGlobalHotkeyManager(const QuorDesktopSession& session,
                                                 QDBusConnection sessionBus, QuorAppLogger* logger)
    : backend_(chooseBackend(session, std::move(sessionBus), logger, [this](quint32 id) { post(id); })) {}

QuorGlobalHotkeyManager::~QuorGlobalHotkeyManager() {
    unregisterAll();
}

std::optional<quint32> QuorGlobalHotkeyManager::registerHotkey(const QuorHotkeyDescriptor& descriptor,
                                                               Action action, const QString& description) {
    const quint32 id = nextID_++;
    // A second grab of the same keys by the same X client would silently replace the first.
    const bool held = std::ranges::any_of(
        registrations_, [&](const auto& entry) { return entry.second.descriptor == descriptor; });
    if (!backend_ || held || !backend_->grab(id, descriptor, description)) {
        return std::nullopt;
    }
    registrations_.emplace(id, Registration{descriptor, std::move(action)});
    return id;
}

void QuorGlobalHotkeyManager::unregister(quint32 id) {
    if (registrations_.erase(id) > 0) {
        backend_->release(id);
    }
}

void QuorGlobalHotkeyManager::unregisterAll() {
    for (const auto& [id, registration] : registrations_) {
        backend_->release(id);
    }
    registrations_.clear();
}

void QuorGlobalHotkeyManager::post(quint32 id) {
    QMetaObject::invokeMethod(
        &context_, [this, id] { run(id); }, Qt::QueuedConnection);
}

void QuorGlobalHotkeyManager::run(quint32 id) {
    const auto found = registrations_.find(id);
    if (found == registrations_.end()) {
        return;
    }
    // A copy, because the action may unregister itself.
    const Action action = found->second.action;
    action();
}

}  // namespace tavigo
