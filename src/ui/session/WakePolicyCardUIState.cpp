#include "ui/session/WakePolicyCardUIState.h"

#include "kit/localization/QuorLocalizationStore.h"
#include "ui/session/WakeText.h"

namespace tavigo {
namespace {

std::array<WakePolicySwitchUIState, 4> policySwitches(const WakePowerPolicy& policy, QuorLanguage language) {
    return {{
        {&WakePowerPolicy::keepDisplayAwake, wakeText(u"Keep Display Awake", u"Ekranı Uyanık Tut", language),
         wakeText(u"Prevents display dimming & sleep", u"Ekranın kararmasını ve uyumasını engeller",
                  language),
         policy.keepDisplayAwake},
        {&WakePowerPolicy::keepSystemAwake, wakeText(u"Keep System Awake", u"Sistemi Uyanık Tut", language),
         wakeText(u"Keeps CPU, network & background tasks running",
                  u"CPU, ağ ve arka plan işlerini canlı tutar", language),
         policy.keepSystemAwake},
        {&WakePowerPolicy::preventScreensaver,
         wakeText(u"Prevent Screensaver", u"Ekran Koruyucuyu Engelle", language),
         wakeText(u"Simulated local user activity heartbeat (no cursor move)",
                  u"İmleci kıpırdatmadan sanal kullanıcı aktivitesi", language),
         policy.preventScreensaver},
        {&WakePowerPolicy::keepDisksAwake,
         wakeText(u"Keep External Disks Awake", u"Harici Diskleri Uyanık Tut", language),
         wakeText(u"Prevents HDD/NAS spin-down during session",
                  u"Oturum boyunca harici disklerin durmasını önler", language),
         policy.keepDisksAwake},
    }};
}

std::optional<WakeClosedDisplayRowUIState> closedDisplayRow(const WakeStudioViewModel& vm) {
    const BatteryPowerState& power = vm.environment().power;
    if (!power.hasBattery) {
        return std::nullopt;
    }
    const bool isAuthorized = vm.clamshellAuthorizationStatus().isAuthorized();
    return WakeClosedDisplayRowUIState{
        wakeText(u"Closed-Display Mode (AC Only)", u"Kapalı Kapak Modu (Sadece Şarjda)", vm.language()),
        wakeClosedDisplaySubtitle(vm.clamshellGuardState(), vm.isClamshellPreferenceEnabled(),
                                  power.isPluggedIn, isAuthorized, vm.language()),
        vm.isClamshellToggleOn(),
        isWakeClosedDisplaySwitchEnabled(vm.clamshellGuardState(), vm.clamshellEligibility(),
                                         vm.isClamshellToggleOn(), isAuthorized)};
}

}  // namespace

QString wakeClosedDisplaySubtitle(const ClamshellGuardState& guard, bool isPreferenceEnabled,
                                  bool isPluggedIn, bool isAuthorized, QuorLanguage language) {
    if (guard == ClamshellGuardState::activating()) {
        return wakeText(u"Authorizing & enabling...", u"Yetkilendiriliyor ve etkinleştiriliyor...", language);
    }
    if (std::holds_alternative<ClamshellGuardState::Active>(guard.value)) {
        return wakeText(u"Active · Cancels & sleeps instantly if charger unplugs",
                        u"Aktif · Şarj çıkarılınca parolasız anında iptal olur ve uyur", language);
    }
    if (isPreferenceEnabled) {
        return isPluggedIn
                   ? wakeText(u"Remembered · Auto-activates whenever you start an awake session on AC",
                              u"Hatırlandı · Şarjda her uyanıklık oturumunda otomatik aktif olur", language)
                   : wakeText(u"Remembered (Paused on battery) · Auto-activates when AC charger connects",
                              u"Hatırlandı (Pilde kapalı) · Şarj kablosu takılınca otomatik devreye girer",
                              language);
    }
    if (!isPluggedIn) {
        return wakeText(u"Locked on battery (connect AC charger to enable)",
                        u"Pilde kilitli — açmak için şarj kablosunu takın", language);
    }
    return isAuthorized
               ? wakeText(u"Permission remembered (passwordless) · Runs with lid closed",
                          u"Yetki hatırlandı (parolasız) · Harici ekransız kapak kapalı çalışır", language)
               : wakeText(u"Keep working with lid closed (1-time admin approval — remembered)",
                          u"Harici ekransız kapak kapalıyken çalıştırır (1 kez onay — hatırlanır)", language);
}

bool isWakeClosedDisplaySwitchEnabled(const ClamshellGuardState& guard, ClamshellEligibility eligibility,
                                      bool isToggleOn, bool isAuthorized) {
    if (guard == ClamshellGuardState::activating()) {
        return false;
    }
    return eligibility == ClamshellEligibility::eligible || isToggleOn || isAuthorized;
}

WakePolicyCardUIState makeWakePolicyCardUIState(const WakeStudioViewModel& vm) {
    const WakePowerPolicy& policy =
        vm.activeSession() ? vm.activeSession()->policy : vm.settings().defaultPolicy;
    return {wakeText(u"Sleep Prevention Policy", u"Uyku Engelleme Politikası", vm.language()),
            policySwitches(policy, vm.language()), closedDisplayRow(vm)};
}

}  // namespace tavigo
