#pragma once

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "ControllerFakes.h"
#include "ManualWakeClock.h"
#include "TestEventLoop.h"
#include "controller/WakeStudioViewModel.h"
#include "core/store/WakePersistedState.h"
#include "kit/localization/QuorLanguagePreference.h"

// Test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tavigo::testing {

// A controller on fakes: every service is a stand-in the test can read and steer, the clock is
// manual, blocking tasks wait for `tasks->releaseAll()`, and the state file, the autostart folder
// and the log live in a temporary folder. The interface language is English and the calendar UTC.
class ControllerRig {
  public:
    // The machine starts as a laptop on its charger at 100 % and the clock at 10:00 UTC on a Monday.
    explicit ControllerRig(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    ~ControllerRig();

    // The state file the controller will read: no rules, default settings changed by `change`.
    void writeSettings(const std::function<void(WakeSettings&)>& change,
                       std::vector<WakeTriggerRule> rules = {});
    void writeState(const WakePersistedState& state) const;
    [[nodiscard]] WakePersistedState storedState() const;
    [[nodiscard]] QString path(const QString& relative) const { return folder_.filePath(relative); }

    // What the controller will be built with; for adding peers before `make`.
    WakeStudioServices& services() { return services_; }

    // Builds the controller (once) on the fakes.
    WakeStudioViewModel& make();
    WakeStudioViewModel& vm() { return *controller_; }
    // Destroys the controller and with it the fakes it owns.
    void destroy() { controller_.reset(); }
    // Builds the controller with the real wall clock instead of the manual one.
    WakeStudioViewModel& makeWithClock(std::unique_ptr<WakeClock> realClock);

    // The log so far, oldest first, one "level|category|message" line each.
    [[nodiscard]] QStringList logLines() const;
    // The log lines of one category, messages only.
    [[nodiscard]] QStringList logMessages(const QString& category) const;

    // Fires every timer due within `seconds` and delivers what background work posted back.
    void advance(double seconds);

    ManualWakeClock* clock{};
    FakePowerControl* power{};
    FakeActivityPulse* pulse{};
    FakeEnvironmentSampler* environment{};
    FakeAssertionsSource* assertions{};
    FakeClamshellGuard* guard{};
    FakeNotifier* notifier{};
    FakeSoundPlayer* sounds{};
    FakeExportPicker* picker{};
    FakeScreenLockSource* screenLock{};
    FakeProcessWatch* processWatch{};
    HeldTaskRunner* tasks{};

  private:
    WakeStudioServices takeServices();

    QTemporaryDir folder_;
    std::unique_ptr<QuorAppLogger> logger_;
    std::unique_ptr<QuorLanguagePreference> language_;
    WakeStudioServices services_;
    std::unique_ptr<WakeStudioViewModel> controller_;
};

// A laptop on its charger, charge 100 %, cool.
SystemEnvironmentSnapshot pluggedInLaptop();

// An enabled rule of one condition that holds while the machine is on external power.
WakeTriggerRule onChargerRule(const QString& name, int priority = 0, double deactivationDelaySeconds = 0,
                              WakePowerPolicy policy = WakePowerPolicy::fullAwake);

}  // namespace tavigo::testing
