// Session control, settings and list editing: the operations the screens, the tray and the URL
// commands call to start, change and end sessions.

#include <QFileInfo>
#include <QSaveFile>

#include "controller/WakeStudioTexts.h"
#include "controller/WakeStudioViewModel.h"
#include "core/report/WakeReportExporter.h"

namespace tavigo {

namespace {

const QString kSession = QStringLiteral("session");

// The guard's stop reason for a session that ends for `reason`.
ClamshellDeactivationReason guardReasonForSessionEnd(WakeEndReason reason) {
    switch (reason) {
        case WakeEndReason::manualStop:
            return ClamshellDeactivationReason::userStopped;
        case WakeEndReason::thermalGuardrail:
            return ClamshellDeactivationReason::thermalGuard;
        case WakeEndReason::chargerDisconnectedClamshell:
            return ClamshellDeactivationReason::acUnplugged;
        case WakeEndReason::appTerminating:
            return ClamshellDeactivationReason::parentExited;
        default:
            return ClamshellDeactivationReason::sessionEnded;
    }
}

}  // namespace

void WakeStudioViewModel::startSession(const WakeSessionMode& mode,
                                       const std::optional<WakePowerPolicy>& policy,
                                       const WakeSessionOrigin& origin) {
    const WakePowerPolicy resolved = policy.value_or(settings_.defaultPolicy);
    const QDateTime at = readClock();
    std::optional<WatchedFileStatus> fileStatus;
    if (const auto* file = mode.as<WakeSessionMode::WhileFileActive>()) {
        fileStatus = WakeSessionEngine::defaultFileProbe(file->path);
        if (!fileStatus->exists) {
            showToast(t(QStringLiteral("Selected file does not exist."),
                        QStringLiteral("Seçilen dosya bulunamadı.")),
                      true);
            return;
        }
    }
    std::optional<WakeProcessWatch::Start> processStart;
    if (const auto* process = mode.as<WakeSessionMode::WhileProcessRunning>()) {
        processStart = followProcess(process->processID);
        if (!processStart) {
            return;
        }
    }
    if (auto replaced = engine_.startSession(mode, resolved, origin, at, services_.calendar, fileStatus)) {
        appendHistory(*replaced);
    }
    publishActiveSession();
    syncPowerAssertions();
    if (isStudioWindowVisible_) {
        refreshSystemAssertions();
    }
    services_.pulse->resetTimer();
    rescheduleMainLoop();

    if (resolved.allowClosedDisplayMode) {
        activateClamshellForActiveSessionIfEligible();
    } else if (clamshellGuardState_ != ClamshellGuardState::inactive()) {
        deactivateClamshellGuard(ClamshellDeactivationReason::sessionEnded, true, false);
    }

    log(QuorLogLevel::info, kSession,
        QStringLiteral("Wake session started (") + describeMode(mode, language_) +
            QStringLiteral(", origin: ") + WakeSessionEngine::originLabel(origin) + u')');
    playSound(WakeSound::sessionStarted);
    if (const auto* trigger = origin.as<WakeSessionOrigin::Trigger>()) {
        postNotification(
            t(QStringLiteral("Smart Trigger Activated"), QStringLiteral("Akıllı Tetikleyici Devrede")),
            trigger->ruleName + QStringLiteral(" · ") + describeMode(mode, language_));
    } else {
        showToast(
            t(QStringLiteral("Computer kept awake · "), QStringLiteral("Bilgisayar uyanık tutuluyor · ")) +
                describeMode(mode, language_),
            false);
    }
    if (processStart == WakeProcessWatch::Start::gone) {
        handleWatchedProcessExit();
    }
}

std::optional<WakeProcessWatch::Start> WakeStudioViewModel::followProcess(int processID) {
    const auto start = services_.processWatch
                           ? services_.processWatch->follow(processID, [this] { handleWatchedProcessExit(); })
                           : WakeProcessWatch::Start::unavailable;
    if (start != WakeProcessWatch::Start::unavailable) {
        return start;
    }
    const QString number = QString::number(processID);
    log(QuorLogLevel::warn, kSession, QStringLiteral("Cannot follow process ") + number);
    showToast(t(QStringLiteral("Cannot follow process ") + number,
                number + QStringLiteral(" numaralı süreç izlenemiyor")),
              true);
    return std::nullopt;
}

bool WakeStudioViewModel::startWhileProcessRunning(int processID, const QString& commandName,
                                                   const std::optional<WakePowerPolicy>& policy) {
    const WakeSessionMode mode = WakeSessionMode::whileProcessRunning(processID, commandName);
    startSession(mode, policy, WakeSessionOrigin::manual());
    return activeSession_ && activeSession_->mode == mode;
}

void WakeStudioViewModel::stopSession(WakeEndReason reason) {
    const QDateTime at = readClock();
    if (reason == WakeEndReason::manualStop && settings_.manualStopTriggerSnoozeMinutes >= 1) {
        if (const std::optional<QUuid> ruleID = sessionRuleID()) {
            QHash<QUuid, QDateTime> snoozes = snoozedTriggerUntil_;
            snoozes.insert(*ruleID, at.addSecs(qint64(settings_.manualStopTriggerSnoozeMinutes) * 60));
            replaceSnoozes(std::move(snoozes));
        }
    }
    if (auto entry = engine_.stopSession(reason, at)) {
        appendHistory(*entry);
    }
    if (reason != WakeEndReason::replacedByNewSession) {
        releaseGuardOfEndedSession(guardReasonForSessionEnd(reason));
    }
    publishActiveSession();
    syncPowerAssertions();
    if (isStudioWindowVisible_) {
        refreshSystemAssertions();
    }
    rescheduleMainLoop();
    log(QuorLogLevel::info, kSession,
        QStringLiteral("Wake session ended (reason: ") + enumToString(reason) + u')');
    playSound(WakeSound::sessionEnded);
    reportSessionEnd(reason);
}

void WakeStudioViewModel::reportSessionEnd(WakeEndReason reason) {
    const QString text = describeEndReason(reason, language_);
    switch (reason) {
        case WakeEndReason::manualStop:
            showToast(
                t(QStringLiteral("Sleep prevention turned off"), QStringLiteral("Uyku engelleme kapatıldı")),
                false);
            return;
        case WakeEndReason::durationElapsed:
        case WakeEndReason::targetTimeReached:
        case WakeEndReason::watchedAppExited:
        case WakeEndReason::watchedFileSettled:
            showToast(text, false);
            postNotification(
                t(QStringLiteral("Tavigo Session Finished"), QStringLiteral("Tavigo Oturumu Tamamlandı")),
                text);
            return;
        case WakeEndReason::batteryGuardrail:
        case WakeEndReason::thermalGuardrail:
        case WakeEndReason::chargerDisconnectedClamshell:
            showToast(text, true);
            postNotification(
                t(QStringLiteral("Tavigo Safety Guard"), QStringLiteral("Tavigo Güvenlik Koruması")), text);
            return;
        case WakeEndReason::triggerDeactivated:
            postNotification(
                t(QStringLiteral("Smart Trigger Ended"), QStringLiteral("Tetikleyici Sona Erdi")), text);
            return;
        case WakeEndReason::replacedByNewSession:
        case WakeEndReason::appTerminating:
            return;
    }
}

void WakeStudioViewModel::toggleQuickAwake() {
    const QDateTime at = readClock();
    if (secondsBetween(lastQuickToggleAt_, at) < quickToggleDebounceSeconds) {
        return;
    }
    lastQuickToggleAt_ = at;
    if (activeSession_) {
        stopSession(WakeEndReason::manualStop);
    } else {
        startSession(settings_.defaultQuickSessionMode(), settings_.defaultPolicy,
                     WakeSessionOrigin::manual());
    }
}

void WakeStudioViewModel::startPreset(const QuickDurationPreset& preset) {
    const QString label = language_ == QuorLanguage::tr ? preset.titleTR : preset.titleEN;
    startSession(preset.mode, settings_.defaultPolicy, WakeSessionOrigin::quickPreset(label));
}

void WakeStudioViewModel::extendActiveSession(double seconds) {
    if (!engine_.extendActiveSession(seconds, readClock())) {
        return;
    }
    publishActiveSession();
    rescheduleMainLoop();
    const bool turkish = language_ == QuorLanguage::tr;
    const QString human = WakeSessionEngine::formatHumanDuration(seconds, turkish);
    log(QuorLogLevel::info, kSession, QStringLiteral("Extended active session by ") + human);
    showToast(t(QStringLiteral("Extended session by +") + human,
                QStringLiteral("Oturum +") + human + QStringLiteral(" uzatıldı")),
              false);
}

void WakeStudioViewModel::sleepDisplayKeepSystemAwake() {
    if (activeSession_) {
        updateActivePolicy([](WakePowerPolicy& policy) {
            policy.keepDisplayAwake = false;
            policy.keepSystemAwake = true;
        });
    } else {
        startSession(WakeSessionMode::indefinitely(), WakePowerPolicy::systemOnlyDisplayMaySleep,
                     WakeSessionOrigin::manual());
    }
    log(QuorLogLevel::info, QStringLiteral("power"),
        QStringLiteral("Putting display to sleep while keeping system awake"));
    // The display goes off a moment later, so the key press that asked for it does not wake it again.
    displaySleepTimer_ = services_.clock->startOneShot(displaySleepDelaySeconds, [this] {
        displaySleepTimer_.reset();
        WakePowerControl* power = services_.power.get();
        runInBackground([power] { return power->sleepDisplayNow(); },
                        [this](bool slept) {
                            if (!slept) {
                                showToast(t(QStringLiteral("Could not put display to sleep immediately"),
                                            QStringLiteral("Ekran hemen uyutulamadı")),
                                          true);
                            }
                        });
    });
}

void WakeStudioViewModel::updateActivePolicy(const std::function<void(WakePowerPolicy&)>& change) {
    WakePowerPolicy policy = activeSession_ ? activeSession_->policy : settings_.defaultPolicy;
    change(policy);
    WakeSettings settings = settings_;
    settings.defaultPolicy = policy;
    replaceSettings(settings);
    if (engine_.activeSession()) {
        setEngineSessionPolicy(policy);
        refreshSystemAssertions();
    }
    persist();
}

void WakeStudioViewModel::handleApplicationWillTerminate() {
    if (didHandleTermination_) {
        return;
    }
    didHandleTermination_ = true;
    if (services_.powerSourceObserver) {
        services_.powerSourceObserver->stop();
    }
    services_.clamshellGuard->requestStopSynchronously(ClamshellDeactivationReason::parentExited);
    if (auto entry = engine_.stopSession(WakeEndReason::appTerminating, services_.clock->now())) {
        appendHistory(*entry);
    }
    services_.power->releaseAll();
}

void WakeStudioViewModel::updateSettings(const std::function<void(WakeSettings&)>& change) {
    WakeSettings settings = settings_;
    change(settings);
    replaceSettings(settings);
    persist();
}

void WakeStudioViewModel::setHideDockIcon(bool hide) {
    updateSettings([hide](WakeSettings& settings) { settings.hideDockIcon = hide; });
    emit hideDockIconChanged(hide);
    showToast(hide ? t(QStringLiteral("Tray Only mode enabled (taskbar entry hidden)"),
                       QStringLiteral("Yalnızca Tepsi modu aktif (görev çubuğu simgesi gizlendi)"))
                   : t(QStringLiteral("Taskbar entry visible alongside tray icon"),
                       QStringLiteral("Görev çubuğu simgesi tepsi simgesiyle birlikte gösteriliyor")),
              false);
}

void WakeStudioViewModel::setLaunchAtLogin(bool enabled) {
    if (!services_.launchAtLogin) {
        return;
    }
    const bool ok = services_.launchAtLogin->setEnabled(enabled);
    const bool real = services_.launchAtLogin->isEnabled();
    publish(launchAtLogin_, real, &WakeStudioViewModel::launchAtLoginChanged);
    if (!ok) {
        showToast(t(QStringLiteral("Make ~/.config/autostart writable to manage Launch at Login"),
                    QStringLiteral("Başlangıç ayarı için ~/.config/autostart klasörünü yazılabilir yapın")),
                  true);
    } else if (real) {
        showToast(
            t(QStringLiteral("Launch at Login enabled"), QStringLiteral("Oturum açılışında başlatma açıldı")),
            false);
    } else {
        showToast(t(QStringLiteral("Launch at Login disabled"),
                    QStringLiteral("Oturum açılışında başlatma kapatıldı")),
                  false);
    }
}

void WakeStudioViewModel::setLanguage(QuorLanguage language) {
    language_ = language;
    if (services_.languagePreference != nullptr) {
        services_.languagePreference->setCurrent(language);
    }
    // Every text depends on the language: announced even when it is the same one again.
    emit languageChanged();
}

void WakeStudioViewModel::addTrigger(const WakeTriggerRule& rule) {
    std::vector<WakeTriggerRule> triggers = triggers_;
    triggers.push_back(rule);
    replaceTriggers(std::move(triggers));
    persist();
    evaluateTriggersNow(now_);
    showToast(t(QStringLiteral("Trigger saved: ") + rule.name,
                QStringLiteral("Tetikleyici kaydedildi: ") + rule.name),
              false);
}

void WakeStudioViewModel::updateTrigger(const WakeTriggerRule& rule) {
    std::vector<WakeTriggerRule> triggers = triggers_;
    const auto found = std::find_if(triggers.begin(), triggers.end(), [&](const WakeTriggerRule& candidate) {
        return candidate.id == rule.id;
    });
    if (found == triggers.end()) {
        return;
    }
    *found = rule;
    replaceTriggers(std::move(triggers));
    removeSnooze(rule.id);
    persist();
    evaluateTriggersNow(now_);
    showToast(t(QStringLiteral("Trigger updated: ") + rule.name,
                QStringLiteral("Tetikleyici güncellendi: ") + rule.name),
              false);
}

void WakeStudioViewModel::toggleTriggerEnabled(const QUuid& id) {
    std::vector<WakeTriggerRule> triggers = triggers_;
    const auto found = std::find_if(triggers.begin(), triggers.end(),
                                    [&](const WakeTriggerRule& candidate) { return candidate.id == id; });
    if (found == triggers.end()) {
        return;
    }
    found->isEnabled = !found->isEnabled;
    replaceTriggers(std::move(triggers));
    removeSnooze(id);
    persist();
    evaluateTriggersNow(now_);
}

void WakeStudioViewModel::deleteTrigger(const QUuid& id) {
    if (sessionRuleID() == id) {
        stopSession(WakeEndReason::triggerDeactivated);
    }
    std::vector<WakeTriggerRule> triggers = triggers_;
    std::erase_if(triggers, [&](const WakeTriggerRule& rule) { return rule.id == id; });
    replaceTriggers(std::move(triggers));
    removeSnooze(id);
    triggerDeactivationStartedAt_.remove(id);
    persist();
}

void WakeStudioViewModel::clearTriggerSnooze(const QUuid& id) {
    removeSnooze(id);
    evaluateTriggersNow(now_);
}

void WakeStudioViewModel::removeSnooze(const QUuid& id) {
    QHash<QUuid, QDateTime> snoozes = snoozedTriggerUntil_;
    snoozes.remove(id);
    replaceSnoozes(std::move(snoozes));
}

void WakeStudioViewModel::toggleDiskVolumeSelection(const QString& path) {
    updateSettings([&path](WakeSettings& settings) {
        QStringList& selected = settings.diskKeepAlive.selectedVolumePaths;
        if (!selected.removeAll(path)) {
            selected.append(path);
        }
    });
}

void WakeStudioViewModel::triggerDiskPulseNow() {
    const QStringList paths = effectiveDiskKeepAlivePaths();
    if (paths.isEmpty()) {
        showToast(t(QStringLiteral("No mounted external drives selected."),
                    QStringLiteral("Seçili harici disk bulunamadı.")),
                  true);
        return;
    }
    const int touched = services_.power->pulseDisks(paths);
    publish(lastDiskPulseCount_, lastDiskPulseCount_ + touched,
            &WakeStudioViewModel::lastDiskPulseCountChanged);
    lastDiskPulseAt_ = readClock();
    const QString count = QString::number(touched);
    showToast(t(QStringLiteral("Pulsed ") + count + QStringLiteral(" external drive(s)"),
                count + QStringLiteral(" harici diske kalp atışı gönderildi")),
              false);
}

void WakeStudioViewModel::clearHistory() {
    publish(history_, {}, &WakeStudioViewModel::historyChanged);
    persist();
    showToast(t(QStringLiteral("Session history cleared"), QStringLiteral("Oturum geçmişi temizlendi")),
              false);
}

void WakeStudioViewModel::exportHistory(const QString& format) {
    if (!services_.exportPicker) {
        return;
    }
    const std::optional<QString> location =
        services_.exportPicker->chooseSaveLocation(QStringLiteral("tavigo-history.") + format);
    if (!location) {
        return;
    }
    QString failure;
    QString text;
    if (format == QLatin1String("json")) {
        const Result<QString, JsonError> json = WakeReportExporter::exportJSON(history_);
        if (json) {
            text = *json;
        } else {
            failure = json.error().description();
        }
    } else {
        text = WakeReportExporter::exportCSV(history_);
    }
    if (failure.isEmpty()) {
        QSaveFile file(*location);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
            failure = file.errorString();
        }
    }
    if (!failure.isEmpty()) {
        log(QuorLogLevel::error, QStringLiteral("export"),
            QStringLiteral("Failed to export history: ") + failure);
        showToast(t(QStringLiteral("Export failed"), QStringLiteral("Dışa aktarma başarısız")), true);
        return;
    }
    const QString name = QFileInfo(*location).fileName();
    showToast(t(QStringLiteral("Exported ") + name, QStringLiteral("Dışa aktarıldı: ") + name), false);
}

void WakeStudioViewModel::refreshEnvironmentAndAssertions() {
    sampleEnvironment(EnvironmentSampleScope::all());
    refreshSystemAssertions();
    evaluateTriggersNow(now_);
}

}  // namespace tavigo
