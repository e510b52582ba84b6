#pragma once

#include <QFile>
#include <QTemporaryDir>

#include "controller/WakeStudioViewModel.h"
#include "controller/linux/LinuxWakeServices.h"

namespace tavigo::bench {

// A clock that moves 1.5 s at each read of the benchmark loop, so that every tick of a visible
// studio window samples the machine. Its timers never fire: the benchmark calls the tick itself.
class SteppingClock final : public WakeClock {
  public:
    QDateTime now() const override { return now_; }
    std::unique_ptr<WakeTimer> startOneShot(double, std::function<void()>) override {
        return std::make_unique<WakeTimer>();
    }
    std::unique_ptr<WakeTimer> startRepeating(double, std::function<void()>) override {
        return std::make_unique<WakeTimer>();
    }
    void step() { now_ = now_.addMSecs(1500); }

  private:
    QDateTime now_ = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
};

// The Linux services on the laptop fixture machine with no bus, no X display and no sound server,
// the state file and log in `folder`.
inline WakeStudioServices fixtureServices(const QTemporaryDir& folder, QuorAppLogger& logger) {
    const QString machine = QStringLiteral(TAVIGO_TEST_FIXTURES "/machines/laptop-on-battery");
    LinuxWakeServiceSetup setup{
        .installer = ClamshellAuthorizationInstaller(folder.filePath("helper"), folder.filePath("run"),
                                                     folder.filePath("sudoers")),
        .logger = &logger};
    setup.roots.sysfsRoot = machine + "/sys";
    setup.roots.procfsRoot = machine + "/proc";
    setup.roots.systemBus = QDBusConnection(QString());
    setup.roots.sessionBus = QDBusConnection(QString());
    setup.roots.x11DisplayName.clear();
    setup.roots.pulseServer = QStringLiteral("unix:/nonexistent/tavigo-bench/pulse/native");
    setup.roots.applicationFolders = {QStringLiteral(TAVIGO_TEST_FIXTURES "/applications")};
    WakeStudioServices services = makeLinuxWakeServices(std::move(setup));
    services.stateFilePath = folder.filePath("state.json");
    return services;
}

// Writes the state file of `folder`: no rules, `change` applied to the rest of a first launch's state.
inline void writeState(const QTemporaryDir& folder, const std::function<void(WakePersistedState&)>& change) {
    WakePersistedState state = WakePersistedState::defaults(false);
    state.triggers.clear();
    change(state);
    QFile file(folder.filePath("state.json"));
    file.open(QIODevice::WriteOnly);
    file.write(state.toFileText());
}

}  // namespace tavigo::bench
