#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>

#include "core/model/WakePowerPolicy.h"
#include "platform/power/DesktopInhibitors.h"
#include "platform/power/HeldAssertionStatus.h"
#include "platform/power/LogindInhibitor.h"
#include "platform/power/LogindSleepWatcher.h"
#include "platform/power/UserActivityDeclarer.h"

namespace tavigo {

// The one place where the app tells the system not to sleep. A power policy becomes logind
// inhibitor locks on the system bus (what `systemd-inhibit --list` shows) plus the desktop's own
// inhibitors on the session bus (which GNOME, KDE and Xfce heed for blanking and idle suspend), all
// held until the policy changes or everything is released. Every inhibitor names "Tavigo" as its
// holder and the assertion name as its reason. A missing or refusing peer is skipped; the status
// says what is really held.
class PowerAssertionService final : public UserActivityDeclarer {
  public:
    // `x11Display` is the X display to reset idle time and switch monitors off on; empty for none.
    // Refusals are logged to `logger` under "power" when there is one.
    PowerAssertionService(QDBusConnection systemBus, QDBusConnection sessionBus, QString x11Display,
                          QuorAppLogger* logger = nullptr);
    ~PowerAssertionService() override;
    PowerAssertionService(const PowerAssertionService&) = delete;
    PowerAssertionService& operator=(const PowerAssertionService&) = delete;

    // Holds what `policy` asks for; no policy releases everything. The same five flags with
    // something held keep the held inhibitors (a new reason alone does not rename them).
    HeldAssertionStatus apply(const std::optional<WakePowerPolicy>& policy, const QString& reason);
    void releaseAll();
    [[nodiscard]] HeldAssertionStatus currentStatus() const;

    // Restarts the session's idle time: the X server's idle timer and the desktop's screen saver
    // (where it implements SimulateUserActivity; a NotSupported answer is a refusal, not an error).
    bool declareUserActivity(const QString& reason) override;
    // Switches the monitors off now; false when no mechanism did.
    bool sleepDisplayNow() const;
    // Reads one entry of each existing volume folder so that its disk sees a read; returns how many
    // volumes were touched. Nothing is written.
    static int pulseDisks(const QStringList& volumePaths);

  private:
    // Every inhibitor currently held; destroying one releases it.
    struct HeldInhibitors {
        std::optional<LogindInhibitor> displayIdle;
        std::optional<DesktopInhibition> desktopIdle;
        std::optional<LogindInhibitor> systemIdleSleep;
        std::optional<DesktopInhibition> desktopSuspend;
        std::optional<LogindInhibitor> allSleep;
        std::optional<LogindInhibitor> sleepDelay;
    };

    void rebuild(const WakePowerPolicy& policy, const QString& reason);
    // The delay lock is let go as a suspend begins, so that the suspend is not held back, and taken
    // again after the resume while a policy stands.
    void onPrepareForSleep(bool suspending);
    void release();
    [[nodiscard]] HeldAssertionStatus status() const;
    [[nodiscard]] std::optional<LogindInhibitor> takeLogind(const QString& what, const QString& why,
                                                            const QString& mode) const;
    [[nodiscard]] std::optional<LogindInhibitor> takeSleepDelay() const;

    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    QString x11Display_;
    QuorAppLogger* logger_;
    DesktopInhibitorList idleInhibitors_;
    DesktopInhibitorList suspendInhibitors_;

    mutable std::mutex mutex_;
    HeldInhibitors held_;
    std::optional<WakePowerPolicy> appliedPolicy_;
    QString activityName_;
    // Last, so that it is gone before the state its callback touches.
    std::unique_ptr<LogindSleepWatcher> sleepWatcher_;
};

}  // namespace tavigo
