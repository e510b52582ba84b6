#pragma once

#include <QHash>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/environment/PowerSupplyEventSource.h"

namespace tavigo {

class QuorAppLogger;

// Tells the app when an adapter is plugged in or pulled, without polling: the event source's
// descriptor sits on the GUI thread's event loop, and each adapter whose online state really changed
// leads to one call of the handler, on the GUI thread, after the event was handled. Changes that
// arrive together (a USB-C charger reports on its port and on the mains supply) give one call. Battery
// and peripheral events, and repeated events without a change, give none.
class PowerSourceObserver {
  public:
    // `logger`, when given, hears once when there is no source to observe.
    explicit PowerSourceObserver(std::unique_ptr<PowerSupplyEventSource> source,
                                 QuorAppLogger* logger = nullptr);
    ~PowerSourceObserver();
    PowerSourceObserver(const PowerSourceObserver&) = delete;
    PowerSourceObserver& operator=(const PowerSourceObserver&) = delete;

    // Replaces any earlier registration. Without a usable source nothing is registered.
    void start(std::function<void()> onPowerSourceChanged);
    // Removes the registration; a call not yet made is dropped.
    void stop();
    [[nodiscard]] bool isRunning() const { return notifier_ != nullptr; }

  private:
    void handleReadable();
    // True when the event changes what is known of an adapter.
    bool record(const PowerSupplyEvent& event);

    std::unique_ptr<PowerSupplyEventSource> source_;
    QuorAppLogger* logger_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer pendingCall_;
    QHash<QString, bool> adapterOnline_;
};

}  // namespace tavigo
