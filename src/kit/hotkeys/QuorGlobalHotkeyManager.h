#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "kit/hotkeys/QuorHotkeyBackend.h"
#include "kit/hotkeys/QuorHotkeyDescriptor.h"
#include "kit/logging/QuorAppLogger.h"
#include "kit/system/QuorDesktopSession.h"

namespace tavigo {

// The app's system-wide keyboard shortcuts. The way they reach the app is chosen once, at
// construction: key grabs on the X display in an X11 session, the desktop's shortcut portal in a
// Wayland session, else none (and every registration fails). An action never runs inside the
// back end's event handling: it is posted to a later turn of the event loop, so it may itself
// register or unregister shortcuts, and a shortcut unregistered in between does nothing. All calls
// belong on the thread that runs the event loop; destroying the manager gives every shortcut back.
class QuorGlobalHotkeyManager {
  public:
    using Action = std::function<void()>;

    // `logger` (may be null) hears of refusals that come after a registration has returned.
    QuorGlobalHotkeyManager(const QuorDesktopSession& session, QDBusConnection sessionBus,
                            QuorAppLogger* logger = nullptr);
    ~QuorGlobalHotkeyManager();
    QuorGlobalHotkeyManager(const QuorGlobalHotkeyManager&) = delete;
    QuorGlobalHotkeyManager& operator=(const QuorGlobalHotkeyManager&) = delete;

    // False when the session offers no way to receive global shortcuts.
    [[nodiscard]] bool hasBackend() const { return backend_ != nullptr; }
    // The identifier the next registration receives: 1 at first, then only growing.
    [[nodiscard]] quint32 nextID() const { return nextID_; }

    // Returns the shortcut's identifier, or nothing when it cannot be had: no back end, a key without
    // a known position, a shortcut this manager holds already, or one the desktop refuses (another
    // client grabbed it). Every call uses up an identifier, also one that fails. `description` says
    // what the shortcut does where the desktop lists shortcuts; empty means the key combination.
    std::optional<quint32> registerHotkey(const QuorHotkeyDescriptor& descriptor, Action action,
                                          const QString& description = {});
    // An identifier that is not registered does nothing.
    void unregister(quint32 id);
    // Keeps the back end and does not reset the identifiers.
    void unregisterAll();

  private:
    struct Registration {
        QuorHotkeyDescriptor descriptor;
        Action action;
    };

    void post(quint32 id);
    void run(quint32 id);

    // Receives the posted actions; posts still waiting are dropped with it.
    QObject context_;
    quint32 nextID_{1};
    std::map<quint32, Registration> registrations_;
    std::unique_ptr<QuorHotkeyBackend> backend_;
};

}  // namespace tavigo
