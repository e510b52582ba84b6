#include "platform/power/PowerAssertionService.h"

#include <dirent.h>
#include <sys/statfs.h>

#include <QFileInfo>

#include "platform/dbus/DbusPeer.h"
#include "platform/power/DisplaySleep.h"
#include "platform/x11/X11Display.h"

namespace tavigo {

namespace {

const QString kInhibitorWho = QStringLiteral("Tavigo");
const QString kDefaultAssertionName = QStringLiteral("Tavigo active keep-awake session");
const QString kDefaultActivityName = QStringLiteral("Tavigo keep-awake session");

bool touchVolume(const QString& rawPath) {
    const QString path = rawPath.trimmed();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return false;
    }
    const QByteArray nativePath = QFile::encodeName(path);
    struct statfs volume {};
    if (::statfs(nativePath.constData(), &volume) != 0) {
        return false;
    }
    // A path that is not a readable folder still counts: statfs has already reached its disk.
    if (DIR* folder = ::opendir(nativePath.constData())) {
        (void)::readdir(folder);
        ::closedir(folder);
    }
    return true;
}

bool simulateScreenSaverActivity(const QDBusConnection& sessionBus) {
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    return isDbusPeerRunning(sessionBus, service) &&
           callDbusPeer(sessionBus, QDBusMessage::createMethodCall(
                                        service, QStringLiteral("/org/freedesktop/ScreenSaver"), service,
                                        QStringLiteral("SimulateUserActivity")))
               .ok();
}

}  // namespace

PowerAssertionService::PowerAssertionService(QDBusConnection systemBus, QDBusConnection sessionBus,
                                             QString x11Display, QuorAppLogger* logger)
    : systemBus_(std::move(systemBus)),
      sessionBus_(std::move(sessionBus)),
      x11Display_(std::move(x11Display)),
      logger_(logger),
      idleInhibitors_(desktopIdleInhibitors(sessionBus_)),
      suspendInhibitors_(desktopSuspendInhibitors(sessionBus_)),
      sleepWatcher_(std::make_unique<LogindSleepWatcher>(
          systemBus_, [this](bool suspending) { onPrepareForSleep(suspending); })) {}

PowerAssertionService::~PowerAssertionService() {
    releaseAll();
}

HeldAssertionStatus PowerAssertionService::apply(const std::optional<WakePowerPolicy>& policy,
                                                 const QString& reason) {
    const std::lock_guard lock(mutex_);
    if (!policy) {
        release();
    } else if (appliedPolicy_ != policy || !status().isAnyActive()) {
        release();
        rebuild(*policy, reason);
    }
    return status();
}

void PowerAssertionService::releaseAll() {
    const std::lock_guard lock(mutex_);
    release();
}

HeldAssertionStatus PowerAssertionService::currentStatus() const {
    const std::lock_guard lock(mutex_);
    return status();
}

void PowerAssertionService::rebuild(const WakePowerPolicy& policy, const QString& reason) {
    const QString name = reason.isEmpty() ? kDefaultAssertionName : reason;
    if (policy.keepDisplayAwake) {
        held_.displayIdle = takeLogind(QStringLiteral("idle"), name, QStringLiteral("block"));
        held_.desktopIdle = inhibitWithFirst(idleInhibitors_, kInhibitorWho, name, logger_);
    }
    // Keeping the display awake always keeps the system awake too.
    if (policy.keepDisplayAwake || policy.keepSystemAwake) {
        held_.systemIdleSleep = takeLogind(QStringLiteral("sleep:idle"), name, QStringLiteral("block"));
        held_.desktopSuspend = inhibitWithFirst(suspendInhibitors_, kInhibitorWho, name, logger_);
    }
    if (policy.allowClosedDisplayMode) {
        held_.allSleep = takeLogind(QStringLiteral("sleep"), name, QStringLiteral("block"));
    }
    // The delay lock stands for the app's own activity: it holds a suspend back for a moment so
    // that the session can be recorded, whatever the flags say.
    activityName_ = reason.isEmpty() ? kDefaultActivityName : reason;
    held_.sleepDelay = takeSleepDelay();
    appliedPolicy_ = policy;
}

void PowerAssertionService::onPrepareForSleep(bool suspending) {
    const std::lock_guard lock(mutex_);
    if (suspending) {
        held_.sleepDelay.reset();
    } else if (appliedPolicy_ && !held_.sleepDelay) {
        held_.sleepDelay = takeSleepDelay();
    }
}

std::optional<LogindInhibitor> PowerAssertionService::takeSleepDelay() const {
    return takeLogind(QStringLiteral("sleep"), activityName_, QStringLiteral("delay"));
}

void PowerAssertionService::release() {
    held_ = {};
    appliedPolicy_.reset();
}

HeldAssertionStatus PowerAssertionService::status() const {
    return HeldAssertionStatus{
        .displayAssertionActive = held_.displayIdle || held_.desktopIdle,
        .systemAssertionActive = held_.systemIdleSleep || held_.desktopSuspend,
        .closedDisplayAssertionActive = held_.allSleep.has_value(),
        .processActivityActive = held_.sleepDelay.has_value(),
    };
}

std::optional<LogindInhibitor> PowerAssertionService::takeLogind(const QString& what, const QString& why,
                                                                 const QString& mode) const {
    if (!LogindInhibitor::isAvailable(systemBus_)) {
        return std::nullopt;
    }
    Result<LogindInhibitor, QString> inhibitor =
        LogindInhibitor::take(systemBus_, LogindInhibitRequest{what, kInhibitorWho, why, mode});
    if (!inhibitor) {
        if (logger_ != nullptr) {
            logger_->warn(
                QStringLiteral("logind refused the %1 %2 inhibitor: %3").arg(what, mode, inhibitor.error()),
                QStringLiteral("power"));
        }
        return std::nullopt;
    }
    return std::move(inhibitor).value();
}

bool PowerAssertionService::declareUserActivity(const QString& /*reason*/) {
    const std::lock_guard lock(mutex_);
    const std::optional<X11Display> display = X11Display::open(x11Display_);
    const bool serverReset = display && display->resetIdleTimer();
    const bool desktopReset = simulateScreenSaverActivity(sessionBus_);
    return serverReset || desktopReset;
}

bool PowerAssertionService::sleepDisplayNow() const {
    return sleepDisplaysNow(sessionBus_, x11Display_);
}

int PowerAssertionService::pulseDisks(const QStringList& volumePaths) {
    return static_cast<int>(std::count_if(volumePaths.begin(), volumePaths.end(), touchVolume));
}

}  // namespace tavigo
