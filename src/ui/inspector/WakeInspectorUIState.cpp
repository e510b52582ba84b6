#include "ui/inspector/WakeInspectorUIState.h"

#include <algorithm>
#include <cmath>

#include "controller/WakeStudioViewModel.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

namespace {

// "<label><whole seconds>s" in English, "<label><whole seconds> sn" in Turkish.
QString secondsText(const QString& en, const QString& tr, double seconds, QuorLanguage language) {
    const QString whole = QString::number(static_cast<qint64>(seconds));
    return quorText(en + whole + QStringLiteral("s"), tr + whole + QStringLiteral(" sn"), language);
}

bool matches(const SystemAssertionEntry& entry, const QString& needle) {
    return entry.processName.toLower().contains(needle) || entry.assertionName.toLower().contains(needle) ||
           entry.assertionType.toLower().contains(needle);
}

WakeInspectorAssertionRow assertionRow(const SystemAssertionEntry& entry, QuorLanguage language) {
    WakeInspectorAssertionRow row;
    row.id = entry.id;
    row.symbol = entry.isTavigo ? QStringLiteral("cup.and.saucer.fill") : QStringLiteral("app.fill");
    row.processName = entry.processName;
    row.pidText = QStringLiteral("PID ") + QString::number(entry.pid);
    row.assertionName = entry.assertionName;
    if (entry.blocksDisplaySleep) {
        row.displayBadge = quorText(QStringLiteral("Display"), QStringLiteral("Ekran"), language);
    }
    if (entry.blocksSystemSleep) {
        row.systemBadge = quorText(QStringLiteral("System"), QStringLiteral("Sistem"), language);
    }
    return row;
}

void fillAssertions(WakeInspectorUIState& state, const WakeStudioViewModel& vm) {
    const QuorLanguage lang = vm.language();
    state.assertionsTitle =
        quorText(QStringLiteral("Who's Keeping My Computer Awake? (Live logind Inhibitors)"),
                 QStringLiteral("Bilgisayarımı Kim Uyanık Tutuyor? (Canlı logind İnceleyici)"), lang);
    state.assertionsExplanation = quorText(
        QStringLiteral(
            "Reads every process's sleep inhibitors directly from logind (`ListInhibitors`) and the "
            "session manager with zero root privileges."),
        QStringLiteral("Tüm süreçlerin uyku engelleyicilerini root yetkisi olmadan doğrudan logind ve oturum "
                       "yöneticisi üzerinden canlı okur."),
        lang);
    state.filterPlaceholder =
        quorText(QStringLiteral("Filter process..."), QStringLiteral("Süreç filtrele..."), lang);
    state.refreshButton = quorText(QStringLiteral("Refresh"), QStringLiteral("Yenile"), lang);
    for (const SystemAssertionEntry& entry :
         filterSystemAssertions(vm.systemAssertions(), state.searchQuery)) {
        state.assertions.push_back(assertionRow(entry, lang));
    }
    state.assertionsCount = QString::number(state.assertions.size());
    state.assertionsEmpty = quorText(QStringLiteral("No processes are currently blocking sleep."),
                                     QStringLiteral("Şu anda uykuyu engelleyen hiçbir süreç yok."), lang);
}

void fillDiskKeepAlive(WakeInspectorUIState& state, const WakeStudioViewModel& vm) {
    const QuorLanguage lang = vm.language();
    const DiskKeepAliveConfig& config = vm.settings().diskKeepAlive;
    state.diskTitle = quorText(QStringLiteral("Drive Keep-Alive (Anti Spin-Down)"),
                               QStringLiteral("Harici Disk Uyanık Tutucu"), lang);
    state.diskExplanation = quorText(
        QStringLiteral(
            "Sends safe, non-destructive metadata read pulses (`statfs`/`readdir`) to selected external "
            "HDD/SSD/NAS volumes during active sessions so drives never spin down."),
        QStringLiteral(
            "Aktif oturumlarda seçili harici HDD/SSD/NAS disklerine çöp dosya yazmadan güvenli metadata "
            "okuma nabzı gönderir; disk uyumasını önler."),
        lang);
    state.isDiskKeepAliveOn = config.isEnabled;
    state.diskIntervalSeconds = static_cast<int>(config.intervalSeconds);
    state.diskIntervalText =
        secondsText(QStringLiteral("Interval: "), QStringLiteral("Aralık: "), config.intervalSeconds, lang);
    for (const MountedVolumeInfo& volume : vm.environment().mountedExternalVolumes) {
        const bool selected = config.selectedVolumePaths.contains(volume.path);
        state.volumes.push_back(
            {volume.path, volume.name,
             selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), selected});
    }
    state.volumesEmpty = quorText(QStringLiteral("No external drives currently mounted."),
                                  QStringLiteral("Şu anda bağlı harici disk bulunmuyor."), lang);
    if (vm.lastDiskPulseCount() >= 1) {
        const QString count = QString::number(vm.lastDiskPulseCount());
        state.totalPulses = quorText(QStringLiteral("Total pulses: ") + count,
                                     QStringLiteral("Toplam nabız: ") + count, lang);
    }
    state.pulseNowButton = quorText(QStringLiteral("Pulse Now"), QStringLiteral("Şimdi Nabız Gönder"), lang);
}

void fillActivityPulse(WakeInspectorUIState& state, const WakeStudioViewModel& vm,
                       bool isPointerInputAvailable) {
    const QuorLanguage lang = vm.language();
    const WakeSettings& settings = vm.settings();
    state.pulseTitle = quorText(QStringLiteral("Smart Idle-Reset (Anti-Away Pulse)"),
                                QStringLiteral("Akıllı Aktivite Nabzı (Uzakta Koruyucu)"), lang);
    state.pulseExplanation = quorText(
        QStringLiteral(
            "Optional: only triggers while an Tavigo session is active AND you have been idle longer "
            "than the threshold. Never interrupts while you type or move the mouse."),
        QStringLiteral(
            "Opsiyonel: yalnızca Tavigo aktifken VE belirlenen süredir hareketsizseniz devreye girer. "
            "Çalışırken asla müdahale etmez."),
        lang);
    state.pulseModeLabels = {
        quorText(QStringLiteral("Off"), QStringLiteral("Kapalı"), lang),
        quorText(QStringLiteral("Simulated Activity (No Cursor)"),
                 QStringLiteral("Sanal Aktivite Nabzı (İmleçsiz)"), lang),
        quorText(QStringLiteral("Micro ±1px Cursor"), QStringLiteral("Mikro ±1px İmleç"), lang),
    };
    state.pulseMode = settings.activityPulseMode;
    if (state.pulseMode != ActivityPulseMode::off) {
        state.idleThresholdSeconds = static_cast<int>(settings.activityPulseIdleThresholdSeconds);
        state.idleThresholdText =
            secondsText(QStringLiteral("Idle threshold: "), QStringLiteral("Hareketsizlik eşiği: "),
                        settings.activityPulseIdleThresholdSeconds, lang);
    }
    if (state.pulseMode == ActivityPulseMode::microCursorJiggle && !isPointerInputAvailable) {
        state.pointerWarning = quorText(
            QStringLiteral("X11 session with XTEST needed for ±1px cursor return (falling back to simulated "
                           "activity)."),
            QStringLiteral(
                "±1px imleç için XTEST destekli X11 oturumu gerekli (şimdilik sanal aktivite nabzı "
                "kullanılıyor)."),
            lang);
    }
    state.checkAgainButton = quorText(QStringLiteral("Check Again"), QStringLiteral("Yeniden Denetle"), lang);
    state.currentIdleText =
        secondsText(QStringLiteral("Current idle time: "), QStringLiteral("Anlık hareketsizlik: "),
                    vm.environment().userIdleSeconds, lang);
}

WakeInspectorClosedDisplay closedDisplayControls(const WakeStudioViewModel& vm) {
    const QuorLanguage lang = vm.language();
    WakeInspectorClosedDisplay controls;
    controls.lidLine = vm.environment().power.isLidClosed
                           ? quorText(QStringLiteral("Lid: Closed"), QStringLiteral("Kapak: Kapalı"), lang)
                           : quorText(QStringLiteral("Lid: Open"), QStringLiteral("Kapak: Açık"), lang);
    controls.flagLine = QStringLiteral("Lid-switch inhibitor: ") +
                        (vm.kernelSleepDisabled() ? QStringLiteral("1 (ON)") : QStringLiteral("0 (Normal)"));
    controls.isAuthorized = vm.isClamshellAuthorizationRemembered();
    controls.authorizationSymbol =
        controls.isAuthorized ? QStringLiteral("checkmark.seal.fill") : QStringLiteral("key.fill");
    controls.authorizationText =
        controls.isAuthorized ? quorText(QStringLiteral("Admin permission remembered (passwordless)"),
                                         QStringLiteral("Yönetici yetkisi hatırlandı (parolasız)"), lang)
                              : quorText(QStringLiteral("One-time admin approval required on first use"),
                                         QStringLiteral("İlk kullanımda 1 kez yönetici onayı gerekir"), lang);
    controls.authorizationButton =
        controls.isAuthorized
            ? quorText(QStringLiteral("Revoke"), QStringLiteral("Yetkiyi Kaldır"), lang)
            : quorText(QStringLiteral("Authorize Once"), QStringLiteral("Yetkilendir"), lang);
    controls.isAuthorizationButtonEnabled = !vm.isUpdatingClamshellAuthorization();

    const bool isOn = vm.isClamshellToggleOn();
    controls.modeButton =
        isOn ? quorText(QStringLiteral("Disable Closed-Display"), QStringLiteral("Kapalı Kapağı Kapat"), lang)
             : quorText(QStringLiteral("Enable Closed-Display (AC)"),
                        QStringLiteral("Kapalı Kapak Başlat (Şarjda)"), lang);
    controls.modeSymbol =
        isOn ? QStringLiteral("lock.open.fill") : QStringLiteral("laptopcomputer.and.arrow.down");
    controls.modeButtonTurnsOn = !isOn;
    // Turning the mode on cannot work on an ineligible machine unless a remembered permission lets the
    // controller keep the choice for later; turning it off always can.
    const bool cannotTurnOn = vm.clamshellEligibility() != ClamshellEligibility::eligible && !isOn &&
                              !vm.isClamshellAuthorizationRemembered();
    controls.isModeButtonEnabled =
        vm.clamshellGuardState() != ClamshellGuardState::activating() && !cannotTurnOn;
    return controls;
}

void fillClosedDisplay(WakeInspectorUIState& state, const WakeStudioViewModel& vm) {
    const QuorLanguage lang = vm.language();
    state.closedDisplayTitle = quorText(QStringLiteral("Closed-Display Guard & Display Action"),
                                        QStringLiteral("Kapalı Kapak Koruması & Ekran İşlemi"), lang);
    state.closedDisplayExplanation = quorText(
        QStringLiteral(
            "Fail-safe Closed-Display Mode only runs on AC power. Admin permission is remembered after "
            "the first approval; unplugging the charger cancels it in <1s and sleeps immediately if the "
            "lid is closed."),
        QStringLiteral(
            "Güvenlik korumalı Kapalı Kapak Modu yalnızca şarjda çalışır. İlk onaydan sonra yönetici "
            "yetkisi hatırlanır; şarj kablosu çıkarıldığında <1 sn içinde iptal edilir ve kapak "
            "kapalıysa dizüstü bilgisayarı anında uyutur."),
        lang);
    if (vm.environment().power.hasBattery) {
        state.closedDisplay = closedDisplayControls(vm);
    }
    state.sleepDisplayButton =
        quorText(QStringLiteral("Sleep Display Now"), QStringLiteral("Ekranı Hemen Uyut"), lang);
    if (vm.kernelSleepDisabled() && !vm.isClamshellGuardActive()) {
        state.leftoverWarning = quorText(
            QStringLiteral("A lid-switch inhibitor from another Tavigo guard is active."),
            QStringLiteral(
                "Sistemde başka bir Tavigo korumasına ait kapak anahtarı engelleyicisi aktif görünüyor."),
            lang);
    }
    state.restoreSleepButton =
        quorText(QStringLiteral("Restore Sleep"), QStringLiteral("Uykuyu Geri Yükle"), lang);
}

}  // namespace

std::vector<SystemAssertionEntry> filterSystemAssertions(const std::vector<SystemAssertionEntry>& entries,
                                                         const QString& query) {
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty()) {
        return entries;
    }
    std::vector<SystemAssertionEntry> shown;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(shown),
                 [&needle](const SystemAssertionEntry& entry) { return matches(entry, needle); });
    return shown;
}

WakeInspectorUIState makeWakeInspectorUIState(const WakeStudioViewModel& vm, const QString& searchQuery,
                                              bool isPointerInputAvailable) {
    WakeInspectorUIState state;
    state.searchQuery = searchQuery;
    fillAssertions(state, vm);
    fillDiskKeepAlive(state, vm);
    fillActivityPulse(state, vm, isPointerInputAvailable);
    fillClosedDisplay(state, vm);
    return state;
}

}  // namespace tavigo
