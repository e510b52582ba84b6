#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/TavigoBusInstance.h"
#include "app/TavigoStatus.h"
#include "app/UnixQuitSignals.h"
#include "controller/WakeStudioViewModel.h"
#include "platform/session/SystemWakeWatcher.h"

namespace tavigo {

// The running app around its controller: it routes URL opens from other launches, the control
// interface's calls, waking from sleep and the quit signals to the controller, and announces the
// controller's state changes on the bus. The same in every mode; the tray and the windows sit beside it.
// Lives on the thread of the application's event loop.
class TavigoAppDelegate final : public QObject {
    Q_OBJECT

  public:
    // `busInstance` is absent where the app runs without a session bus.
    TavigoAppDelegate(std::unique_ptr<WakeStudioViewModel> controller,
                      std::unique_ptr<TavigoBusInstance> busInstance, const QDBusConnection& systemBus,
                      QuorAppLogger& logger, QObject* parent = nullptr);

    WakeStudioViewModel& controller() { return *controller_; }

    // Writes the launch line and runs the URLs the first launch was given, in a later turn of the
    // event loop, once everything has started.
    void applicationDidFinishLaunching(const QStringList& urls);
    // Each URL that is a command, in order; the others do nothing.
    void openURLs(const QStringList& urls);
    // Carries out one URL; false when it is not a command.
    bool runURL(const QString& url);
    // Keeps the computer awake while the process runs, with the default policy (its display setting
    // replaced when the request gives one). False when the session did not start or ended at once.
    bool keepAwakeWhileProcessRuns(const TavigoProcessRequest& request);
    [[nodiscard]] TavigoStatus status() const;
    // What an `Activate` from a launcher or a second launch does (the desktop shows its window).
    void setActivationHandler(std::function<void(const TavigoActivation&)> onActivate);
    // The activation that came with the `Open` being carried out, for a URL that opens a window;
    // empty at any other time.
    [[nodiscard]] const TavigoActivation& currentActivation() const { return currentActivation_; }

  private:
    void serveBus();
    void announceIfStatusChanged();

    QuorAppLogger& logger_;
    std::unique_ptr<WakeStudioViewModel> controller_;
    // Released before the controller, so no call reaches a controller that is going away.
    std::unique_ptr<TavigoBusInstance> busInstance_;
    SystemWakeWatcher wakeWatcher_;
    UnixQuitSignals quitSignals_;
    std::function<void(const TavigoActivation&)> onActivate_;
    TavigoActivation currentActivation_;
    // The last status announced, without the remaining time, which changes on its own.
    std::optional<TavigoStatus> announced_;
};

}  // namespace tavigo
