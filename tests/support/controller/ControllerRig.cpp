#include "ControllerRig.h"

#include <QDir>
#include <QFile>

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo::testing {

SystemEnvironmentSnapshot pluggedInLaptop() {
    SystemEnvironmentSnapshot snapshot;
    snapshot.power.hasBattery = true;
    snapshot.power.isPluggedIn = true;
    snapshot.power.chargePercent = 100;
    return snapshot;
}

WakeTriggerRule onChargerRule(const QString& name, int priority, double deactivationDelaySeconds,
                              WakePowerPolicy policy) {
    return WakeTriggerRule::make(QUuid::createUuid(), name, true, priority, TriggerMatchLogic::all,
                                 {TriggerCondition::powerSource(PowerSourceRequirement::acPower)}, policy,
                                 deactivationDelaySeconds);
}

ControllerRig::ControllerRig(QDateTime start) {
    testApplication();
    logger_ =
        std::make_unique<QuorAppLogger>(QStringLiteral("Tavigo"), folder_.filePath(QStringLiteral("logs")));
    language_ = std::make_unique<QuorLanguagePreference>(QuorLocalizationStore::shared(),
                                                         folder_.filePath(QStringLiteral("settings.ini")));
    language_->setCurrent(QuorLanguage::en);

    auto manualClock = std::make_unique<ManualWakeClock>(std::move(start));
    clock = manualClock.get();
    services_.clock = std::move(manualClock);
    auto fakePower = std::make_unique<FakePowerControl>();
    power = fakePower.get();
    services_.power = std::move(fakePower);
    auto fakePulse = std::make_unique<FakeActivityPulse>();
    pulse = fakePulse.get();
    services_.pulse = std::move(fakePulse);
    auto fakeEnvironment = std::make_unique<FakeEnvironmentSampler>();
    environment = fakeEnvironment.get();
    environment->machine = pluggedInLaptop();
    services_.environment = std::move(fakeEnvironment);
    auto fakeAssertions = std::make_unique<FakeAssertionsSource>();
    assertions = fakeAssertions.get();
    services_.assertions = std::move(fakeAssertions);
    auto fakeGuard = std::make_unique<FakeClamshellGuard>();
    guard = fakeGuard.get();
    services_.clamshellGuard = std::move(fakeGuard);
    auto fakeNotifier = std::make_unique<FakeNotifier>();
    notifier = fakeNotifier.get();
    services_.notifier = std::move(fakeNotifier);
    auto fakeSounds = std::make_unique<FakeSoundPlayer>();
    sounds = fakeSounds.get();
    services_.soundPlayer = std::move(fakeSounds);
    auto fakePicker = std::make_unique<FakeExportPicker>();
    picker = fakePicker.get();
    services_.exportPicker = std::move(fakePicker);
    auto fakeLock = std::make_unique<FakeScreenLockSource>();
    screenLock = fakeLock.get();
    services_.screenLock = std::move(fakeLock);
    auto fakeProcessWatch = std::make_unique<FakeProcessWatch>();
    processWatch = fakeProcessWatch.get();
    services_.processWatch = std::move(fakeProcessWatch);
    auto heldTasks = std::make_unique<HeldTaskRunner>();
    tasks = heldTasks.get();
    services_.taskRunner = std::move(heldTasks);

    services_.launchAtLogin = std::make_unique<QuorLaunchAtLogin>(
        folder_.filePath(QStringLiteral("autostart")), QStringLiteral("/usr/bin/tavigo"));
    services_.stateFilePath = folder_.filePath(QStringLiteral("state/state.json"));
    services_.logger = logger_.get();
    services_.languagePreference = language_.get();
    services_.calendar = WakeCalendar(QTimeZone::utc());
    services_.processID = 777;
}

ControllerRig::~ControllerRig() {
    controller_.reset();
    // Results still posted back must not reach a later test.
    QCoreApplication::sendPostedEvents();
}

void ControllerRig::writeSettings(const std::function<void(WakeSettings&)>& change,
                                  std::vector<WakeTriggerRule> rules) {
    WakePersistedState state = WakePersistedState::defaults(false);
    change(state.settings);
    state.triggers = std::move(rules);
    writeState(state);
}

void ControllerRig::writeState(const WakePersistedState& state) const {
    QDir().mkpath(folder_.filePath(QStringLiteral("state")));
    QFile file(*services_.stateFilePath);
    file.open(QIODevice::WriteOnly);
    file.write(state.toFileText());
}

WakePersistedState ControllerRig::storedState() const {
    QFile file(folder_.filePath(QStringLiteral("state/state.json")));
    file.open(QIODevice::ReadOnly);
    const auto state = WakePersistedState::fromFileText(file.readAll());
    return state ? *state : WakePersistedState{};
}

WakeStudioViewModel& ControllerRig::make() {
    controller_ = std::make_unique<WakeStudioViewModel>(std::move(services_));
    return *controller_;
}

WakeStudioViewModel& ControllerRig::makeWithClock(std::unique_ptr<WakeClock> realClock) {
    clock = nullptr;
    services_.clock = std::move(realClock);
    return make();
}

QStringList ControllerRig::logLines() const {
    QStringList lines;
    const std::vector<QuorLogEntry> entries = logger_->recentEntries(10000, QuorLogLevel::debug);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        lines << enumToString(it->level) + u'|' + it->category + u'|' + it->message;
    }
    return lines;
}

QStringList ControllerRig::logMessages(const QString& category) const {
    QStringList messages;
    for (const QString& line : logLines()) {
        const QStringList parts = line.split(u'|');
        if (parts.value(1) == category) {
            messages << parts.mid(2).join(u'|');
        }
    }
    return messages;
}

void ControllerRig::advance(double seconds) {
    clock->advance(seconds);
    QCoreApplication::sendPostedEvents();
}

}  // namespace tavigo::testing
