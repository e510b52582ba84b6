#include "ui/session/WakeHeroCardUIState.h"

#include <QFileInfo>
#include <algorithm>

#include "controller/WakeStudioTexts.h"
#include "core/Overloaded.h"
#include "kit/localization/QuorLocalizationStore.h"
#include "ui/session/WakeText.h"

namespace tavigo {
namespace {

constexpr double minimumArcLength = 0.06;

QString statusLine(bool isAwake, QuorLanguage language) {
    return isAwake ? wakeText(u"COMPUTER IS KEPT AWAKE", u"BİLGİSAYAR UYANIK TUTULUYOR", language)
                   : wakeText(u"COMPUTER CAN SLEEP NORMALLY", u"BİLGİSAYAR NORMAL UYKU MODUNDA", language);
}

std::optional<QString> statusBadge(const WakeStudioViewModel& vm) {
    if (vm.isClamshellGuardActive()) {
        return wakeText(u"CLOSED-DISPLAY · AC ONLY", u"KAPALI KAPAK · SADECE ŞARJDA", vm.language());
    }
    if (vm.activeSession() && vm.activeSession()->origin.isTriggerDriven()) {
        return wakeText(u"AUTO TRIGGER", u"OTO TETİKLEYİCİ", vm.language());
    }
    return std::nullopt;
}

std::vector<WakeAssertionBadgeUIState> assertionBadges(const WakeStudioViewModel& vm) {
    if (!vm.activeSession()) {
        return {};
    }
    const QuorLanguage language = vm.language();
    const WakePowerPolicy& policy = vm.activeSession()->policy;
    const HeldAssertionStatus& held = vm.assertionStatus();
    std::vector<WakeAssertionBadgeUIState> badges{
        {wakeText(u"Display", u"Ekran", language), policy.keepDisplayAwake && held.displayAssertionActive},
        {wakeText(u"System", u"Sistem", language), held.systemAssertionActive},
    };
    if (policy.preventScreensaver) {
        badges.push_back({wakeText(u"No Screensaver", u"Koruyucu Yok", language), true});
    }
    if (policy.keepDisksAwake || vm.settings().diskKeepAlive.isEnabled) {
        badges.push_back({wakeText(u"Disk Keep-Alive", u"Disk Uyanık", language), true});
    }
    return badges;
}

WakeHeroButtonUIState heroButton(QString title, QString symbol) {
    WakeHeroButtonUIState button;
    button.title = std::move(title);
    button.symbol = std::move(symbol);
    return button;
}

WakeHeroButtonUIState extendButton(QString title, double seconds) {
    WakeHeroButtonUIState button = heroButton(std::move(title), {});
    button.extendSeconds = seconds;
    return button;
}

WakeHeroButtonUIState startButton(QString title, QString symbol, WakeSessionMode mode) {
    WakeHeroButtonUIState button = heroButton(std::move(title), std::move(symbol));
    button.startMode = std::move(mode);
    return button;
}

WakeHeroButtonUIState mainButton(const WakeStudioViewModel& vm) {
    if (vm.activeSession()) {
        return heroButton(wakeText(u"Stop Session", u"Oturumu Durdur", vm.language()),
                          QStringLiteral("power"));
    }
    return heroButton(wakeText(u"Wake Now", u"Uyanık Tut", vm.language()),
                      activeSymbol(vm.settings().menuBarIconTheme));
}

std::vector<WakeHeroButtonUIState> secondaryButtons(const WakeStudioViewModel& vm) {
    if (vm.activeSession()) {
        return {extendButton(QStringLiteral("+15m"), 900), extendButton(QStringLiteral("+30m"), 1800),
                extendButton(QStringLiteral("+1h"), 3600)};
    }
    if (vm.settings().defaultQuickDurationSeconds <= 0) {
        return {startButton(wakeText(u"1 Hour (1h)", u"1 Saat Başlat (1h)", vm.language()),
                            QStringLiteral("timer"), WakeSessionMode::duration(3600))};
    }
    return {startButton(wakeText(u"Indefinitely (∞)", u"Süresiz Başlat (∞)", vm.language()),
                        QStringLiteral("infinity"), WakeSessionMode::indefinitely())};
}

std::vector<WakeHeroButtonUIState> presetButtons(const WakeStudioViewModel& vm) {
    std::vector<WakeHeroButtonUIState> buttons;
    for (const QuickDurationPreset& preset : vm.quickPresets()) {
        WakeHeroButtonUIState button =
            heroButton(quorText(preset.titleEN, preset.titleTR, vm.language()), {});
        button.isSelected = vm.activeSession() && vm.activeSession()->mode == preset.mode;
        buttons.push_back(std::move(button));
    }
    return buttons;
}

int enabledRuleCount(const std::vector<WakeTriggerRule>& rules) {
    return static_cast<int>(std::count_if(rules.begin(), rules.end(),
                                          [](const WakeTriggerRule& rule) { return rule.isEnabled; }));
}

QString waitedFor(const WakeSessionMode& mode) {
    const QString separator = QStringLiteral(" · ");
    return std::visit(
        Overloaded{
            [&](const WakeSessionMode::WhileAppRunning& app) -> QString { return app.appName + separator; },
            [&](const WakeSessionMode::WhileProcessRunning& process) -> QString {
                return process.commandName + separator;
            },
            [&](const WakeSessionMode::WhileFileActive& file) -> QString {
                return QFileInfo(file.path).fileName() + separator;
            },
            [&](const WakeSessionMode::UntilBatteryPercent& battery) -> QString {
                return QStringLiteral("≥ %1%").arg(battery.minimumPercent) + separator;
            },
            [&](const WakeSessionMode::Indefinitely&) -> QString { return u'∞' + separator; },
            [](const auto&) { return QString(); },
        },
        mode.value);
}

}  // namespace

std::optional<double> wakeRingArcLength(bool isAwake, const std::optional<ActiveWakeSession>& session,
                                        const QDateTime& now) {
    if (!isAwake || !session) {
        return std::nullopt;
    }
    if (!session->endsAt) {
        return 1.0;
    }
    const double planned = secondsBetween(session->startedAt, *session->endsAt);
    const double progress =
        planned <= 0 ? 1.0 : std::clamp(secondsBetween(session->startedAt, now) / planned, 0.0, 1.0);
    return std::max(1.0 - progress, minimumArcLength);
}

QString wakeHeadline(const std::optional<ActiveWakeSession>& session, const QDateTime& now,
                     QuorLanguage language) {
    if (!session) {
        return wakeText(u"Standby · Ready", u"Beklemede · Hazır", language);
    }
    if (session->endsAt) {
        return WakeSessionEngine::formatClockDuration(std::max(0.0, secondsBetween(now, *session->endsAt)));
    }
    return waitedFor(session->mode) + WakeSessionEngine::formatClockDuration(session->elapsedSeconds(now));
}

QString wakeSubtitle(const std::optional<ActiveWakeSession>& session, int enabledRuleCount,
                     const QTimeZone& zone, QuorLanguage language) {
    if (!session) {
        return QString::number(enabledRuleCount) +
               wakeText(u" smart trigger(s) armed · Press Ctrl+Alt+W anywhere to toggle.",
                        u" akıllı tetikleyici hazır · Her yerden Ctrl+Alt+W ile aç/kapat.", language);
    }
    QString subtitle = describeMode(session->mode, language);
    if (session->endsAt) {
        subtitle +=
            wakeText(u" · Ends at ", u" · Bitiş: ", language) +
            quorLocale(language).toString(session->endsAt->toTimeZone(zone).time(), QLocale::ShortFormat);
    }
    return subtitle + wakeText(u" · Origin: ", u" · Kaynak: ", language) +
           WakeSessionEngine::originLabel(session->origin);
}

WakeHeroCardUIState makeWakeHeroCardUIState(const WakeStudioViewModel& vm) {
    const MenuBarIconTheme theme = vm.settings().menuBarIconTheme;
    return {
        .isAwake = vm.isAwake(),
        .ringSymbol = vm.isAwake() ? activeSymbol(theme) : idleSymbol(theme),
        .statusLine = statusLine(vm.isAwake(), vm.language()),
        .statusBadge = statusBadge(vm),
        .subtitle = wakeSubtitle(vm.activeSession(), enabledRuleCount(vm.triggers()), vm.calendar().zone(),
                                 vm.language()),
        .assertionBadges = assertionBadges(vm),
        .mainButton = mainButton(vm),
        .secondaryButtons = secondaryButtons(vm),
        .quickStartTitle = wakeText(u"Quick Start:", u"Hızlı Başlat:", vm.language()),
        .presets = presetButtons(vm),
    };
}

WakeHeroClockUIState makeWakeHeroClockUIState(const WakeStudioViewModel& vm) {
    return {wakeHeadline(vm.activeSession(), vm.now(), vm.language()),
            wakeRingArcLength(vm.isAwake(), vm.activeSession(), vm.now())};
}

}  // namespace tavigo
