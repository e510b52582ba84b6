#include "platform/clamshell/ClamshellGuardService.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/dbus/LogindInhibitorList.h"

namespace tavigo {

namespace {

using namespace std::chrono_literals;

constexpr auto kActivationDeadline = 2500ms;
constexpr auto kControlPollInterval = 25ms;
constexpr auto kRestoreDeadline = 1000ms;
constexpr int kLogindCallTimeoutMs = 2000;

const QString kNoACAtStart = QStringLiteral("no_ac_at_start");

using ActivationResult = Result<ClamshellActivationOutcome, ClamshellActivationError>;

ActivationResult failureForReason(const QString& reason) {
    if (reason == kNoACAtStart) {
        return fail(ClamshellActivationError::noACPower());
    }
    return fail(ClamshellActivationError::guardFailedToStart(reason));
}

// A control file's text, trimmed; absent when the file is missing or empty.
std::optional<QString> readControlText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

std::optional<int> parseGuardPID(const QString& text) {
    bool ok = false;
    const int pid = text.toInt(&ok, 10);
    return ok ? std::optional(pid) : std::nullopt;
}

bool isGuardLidInhibitor(const LogindInhibitorRecord& record) {
    return record.uid == 0 && record.who == ClamshellGuardService::guardInhibitorWho &&
           record.mode == QLatin1String("block") &&
           record.what.split(u':').contains(QLatin1String("handle-lid-switch"));
}

}  // namespace

ClamshellGuardService::ClamshellGuardService(ClamshellAuthorizationInstaller installer,
                                             QDBusConnection systemBus, QString userName,
                                             QuorAppLogger* logger)
    : installer_(std::move(installer)),
      systemBus_(std::move(systemBus)),
      userName_(std::move(userName)),
      logger_(logger) {}

ClamshellGuardService::~ClamshellGuardService() {
    requestStopSynchronously(ClamshellDeactivationReason::parentExited);
}

QString ClamshellGuardService::currentUserName() {
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

ClamshellEligibility ClamshellGuardService::evaluateEligibility(const BatteryPowerState& power,
                                                                WakeThermalLevel thermal) {
    if (!power.hasBattery) {
        return ClamshellEligibility::notApplicableDesktop;
    }
    if (!power.isPluggedIn) {
        return ClamshellEligibility::blockedNoACPower;
    }
    if (thermal == WakeThermalLevel::serious || thermal == WakeThermalLevel::critical) {
        return ClamshellEligibility::blockedThermal;
    }
    return ClamshellEligibility::eligible;
}

bool ClamshellGuardService::isKernelSleepDisabled() const {
    const auto inhibitors = listLogindInhibitors(systemBus_, kLogindCallTimeoutMs);
    return inhibitors && std::any_of(inhibitors->begin(), inhibitors->end(), isGuardLidInhibitor);
}

std::optional<QString> ClamshellGuardService::bundledGuardScriptURL() const {
    const QString& script = ClamshellAuthorizationInstaller::builtInGuardScriptPath;
    return QFile::exists(script) ? std::optional(script) : std::nullopt;
}

bool ClamshellGuardService::hasActiveGuardSession() const {
    std::lock_guard lock(lock_);
    return activeSession_.has_value();
}

ClamshellAuthorizationStatus ClamshellGuardService::authorizationStatus() const {
    return installer_.authorizationStatus();
}

std::optional<ClamshellGuardService::GuardSession> ClamshellGuardService::takeActiveSession() {
    std::lock_guard lock(lock_);
    return std::exchange(activeSession_, std::nullopt);
}

void ClamshellGuardService::clearSessionIfCurrent(const QString& id) {
    std::lock_guard lock(lock_);
    if (activeSession_ && activeSession_->id == id) {
        activeSession_.reset();
    }
}

QString ClamshellGuardService::controlFile(const QString& sessionID, const QString& name) const {
    return installer_.runtimeRoot() + u'/' + sessionID + u'/' + name;
}

void ClamshellGuardService::log(QuorLogLevel level, const QString& message) const {
    if (logger_ != nullptr) {
        logger_->log(level, QStringLiteral("clamshell"), message);
    }
}

void ClamshellGuardService::stopSession(const GuardSession& session,
                                        ClamshellDeactivationReason reason) const {
    // A failed stop is only logged: the controller checks isKernelSleepDisabled afterwards.
    const QString code = enumToString(reason);
    const auto run = installer_.runPasswordlessHelper({QStringLiteral("stop"), session.id, code}, false);
    if (run && run->exitStatus == 0) {
        log(QuorLogLevel::info, QStringLiteral("Closed-display guard stopped (%1)").arg(code));
    } else {
        log(QuorLogLevel::warn, QStringLiteral("Closed-display guard stop failed (%1)").arg(code));
    }
}

ActivationResult ClamshellGuardService::discardFailedSession(const GuardSession& session,
                                                             ActivationResult failure) const {
    // The reason has been read: "stop" removes the session's folder.
    stopSession(session, ClamshellDeactivationReason::userStopped);
    return failure;
}

void ClamshellGuardService::stopHeldSession() {
    if (auto session = takeActiveSession()) {
        stopSession(*session, ClamshellDeactivationReason::userStopped);
    }
}

ClamshellAuthorizationResult ClamshellGuardService::installOnWorker(
    const std::optional<QString>& scriptURL) const {
    const auto script = scriptURL ? scriptURL : bundledGuardScriptURL();
    if (!script) {
        return fail(ClamshellActivationError::guardScriptMissing());
    }
    return installer_.installPersistentAuthorization(*script, userName_);
}

ClamshellAuthorizationResult ClamshellGuardService::installPersistentAuthorization(
    const std::optional<QString>& scriptURL) {
    return operationQueue_.runAndWait([&] { return installOnWorker(scriptURL); });
}

ClamshellAuthorizationResult ClamshellGuardService::revokePersistentAuthorization() {
    return operationQueue_.runAndWait([&] {
        stopHeldSession();
        return installer_.revokePersistentAuthorization(userName_);
    });
}

ActivationResult ClamshellGuardService::activate(const std::optional<QString>& scriptURL, int parentPID,
                                                 bool allowAdminPrompt) {
    auto result =
        operationQueue_.runAndWait([&] { return activateOnWorker(scriptURL, parentPID, allowAdminPrompt); });
    if (result) {
        const auto pid = result->guardPID;
        log(QuorLogLevel::info, QStringLiteral("Closed-display guard active (pid %1)")
                                    .arg(pid ? QString::number(*pid) : QStringLiteral("unknown")));
    } else if (const auto* failure =
                   std::get_if<ClamshellActivationError::GuardFailedToStart>(&result.error().value)) {
        log(QuorLogLevel::warn, QStringLiteral("Closed-display guard failed to start: ") + failure->message);
    }
    return result;
}

ActivationResult ClamshellGuardService::activateOnWorker(const std::optional<QString>& scriptURL,
                                                         int parentPID, bool allowAdminPrompt) {
    stopHeldSession();
    bool authorizedJustNow = false;
    if (!installer_.authorizationStatus().isAuthorized()) {
        if (!allowAdminPrompt) {
            return fail(ClamshellActivationError::authorizationRequired());
        }
        if (auto installed = installOnWorker(scriptURL); !installed) {
            return fail(installed.error());
        }
        authorizedJustNow = true;
    }
    GuardSession session{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), nullptr, std::nullopt};
    session.process = installer_.spawnPasswordlessGuard(parentPID, session.id);
    if (!session.process) {
        return fail(ClamshellActivationError::guardFailedToStart(QStringLiteral("spawn_failed")));
    }
    return awaitGuard(std::move(session), authorizedJustNow);
}

ActivationResult ClamshellGuardService::awaitGuard(GuardSession session, bool authorizedJustNow) {
    const QString activePath = controlFile(session.id, QStringLiteral("active"));
    const QString reasonPath = controlFile(session.id, QStringLiteral("reason"));
    const auto deadline = std::chrono::steady_clock::now() + kActivationDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto active = readControlText(activePath)) {
            session.guardPID = parseGuardPID(*active);
            const ClamshellActivationOutcome outcome{session.guardPID, authorizedJustNow};
            std::lock_guard lock(lock_);
            activeSession_ = std::move(session);
            return outcome;
        }
        if (const auto reason = readControlText(reasonPath)) {
            return discardFailedSession(session, failureForReason(*reason));
        }
        if (const auto status = session.process->exitStatus()) {
            if (const auto reason = readControlText(reasonPath)) {
                return discardFailedSession(session, failureForReason(*reason));
            }
            return fail(ClamshellActivationError::guardFailedToStart(QStringLiteral("exit_") +
                                                                     QString::number(*status)));
        }
        std::this_thread::sleep_for(kControlPollInterval);
    }
    if (isKernelSleepDisabled()) {
        std::lock_guard lock(lock_);
        activeSession_ = std::move(session);
        return ClamshellActivationOutcome{std::nullopt, authorizedJustNow};
    }
    stopSession(session, ClamshellDeactivationReason::userStopped);
    // A guard that started later than the stop could see it would run on: end it through sudo.
    session.process->terminate();
    return fail(ClamshellActivationError::guardFailedToStart(QStringLiteral("timeout")));
}

void ClamshellGuardService::requestStop(ClamshellDeactivationReason reason,
                                        std::function<void()> completion) {
    auto session = takeActiveSession();
    if (!session) {
        if (completion) {
            completion();
        }
        return;
    }
    operationQueue_.post([this, session = std::move(*session), reason, completion = std::move(completion)] {
        stopSession(session, reason);
        if (completion) {
            completion();
        }
    });
}

void ClamshellGuardService::requestStopSynchronously(ClamshellDeactivationReason reason) {
    if (auto session = takeActiveSession()) {
        stopSession(*session, reason);
    }
}

std::optional<ClamshellDeactivationReason> ClamshellGuardService::pollUnexpectedExit() {
    std::optional<GuardSession> session;
    {
        std::lock_guard lock(lock_);
        session = activeSession_;
    }
    if (!session) {
        return std::nullopt;
    }
    if (const auto reason = readControlText(controlFile(session->id, QStringLiteral("reason")))) {
        return discardEndedSession(*session, clamshellDeactivationReason(*reason));
    }
    const bool processRuns = !session->process || session->process->isRunning();
    const bool alive =
        (processRuns && QFileInfo::exists(controlFile(session->id, QStringLiteral("active")))) ||
        isKernelSleepDisabled();
    if (alive) {
        return std::nullopt;
    }
    return discardEndedSession(*session, ClamshellDeactivationReason::unknown);
}

ClamshellDeactivationReason ClamshellGuardService::discardEndedSession(const GuardSession& session,
                                                                       ClamshellDeactivationReason reason) {
    clearSessionIfCurrent(session.id);
    // Its reason has been read: "stop" removes the session's folder, without holding up the caller.
    operationQueue_.post([this, session, reason] { stopSession(session, reason); });
    return reason;
}

bool ClamshellGuardService::forceRestoreNormalSleep() {
    return operationQueue_.runAndWait([this] {
        stopHeldSession();
        if (installer_.authorizationStatus().isAuthorized()) {
            (void)installer_.runPasswordlessHelper({QStringLiteral("restore")}, false);
        }
        return waitUntilSleepRestored();
    });
}

bool ClamshellGuardService::waitUntilSleepRestored() const {
    // logind drops an inhibitor when it notices the closed descriptor, a moment after the guard ended.
    const auto deadline = std::chrono::steady_clock::now() + kRestoreDeadline;
    while (isKernelSleepDisabled()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kControlPollInterval);
    }
    return true;
}

}  // namespace tavigo
