#include "ui/session/WakeTelemetryChipUIState.h"

#include <algorithm>

#include "kit/design/QuorGlassTokens.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

WakeTelemetryChipUIState displaysChip(const SystemEnvironmentSnapshot& environment, QuorLanguage language) {
    const QString counts = QString::number(environment.totalDisplayCount) + QStringLiteral(" (") +
                           QString::number(environment.externalDisplayCount);
    return {QStringLiteral("display.2"),
            quorText(QStringLiteral("Displays"), QStringLiteral("Ekranlar"), language),
            quorText(counts + QStringLiteral(" ext)"), counts + QStringLiteral(" harici)"), language),
            quorGlassTokens().textPrimary};
}

WakeTelemetryChipUIState cpuChip(double percent) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    return {QStringLiteral("cpu"), QStringLiteral("CPU"), QString::asprintf("%.0f%%", percent),
            percent >= 70 ? tokens.warning : tokens.textPrimary};
}

WakeTelemetryChipUIState audioChip(bool isPlaying, QuorLanguage language) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const QString title = quorText(QStringLiteral("Audio"), QStringLiteral("Ses"), language);
    if (isPlaying) {
        return {QStringLiteral("speaker.wave.2.fill"), title,
                quorText(QStringLiteral("Playing"), QStringLiteral("Çalıyor"), language), tokens.textPrimary};
    }
    return {QStringLiteral("speaker.slash"), title,
            quorText(QStringLiteral("Silent"), QStringLiteral("Sessiz"), language), tokens.textMuted};
}

WakeTelemetryChipUIState thermalChip(WakeThermalLevel level, QuorLanguage language) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    WakeTelemetryChipUIState chip{QStringLiteral("thermometer.medium"),
                                  quorText(QStringLiteral("Thermal"), QStringLiteral("Termal"), language),
                                  {},
                                  {}};
    switch (level) {
        case WakeThermalLevel::nominal:
            chip.value = quorText(QStringLiteral("Nominal"), QStringLiteral("Normal"), language);
            chip.color = tokens.success;
            break;
        case WakeThermalLevel::fair:
            chip.value = quorText(QStringLiteral("Warm"), QStringLiteral("Ilık"), language);
            chip.color = tokens.textPrimary;
            break;
        case WakeThermalLevel::serious:
            chip.value = quorText(QStringLiteral("Hot"), QStringLiteral("Sıcak"), language);
            chip.color = tokens.warning;
            break;
        case WakeThermalLevel::critical:
            chip.value = quorText(QStringLiteral("Critical"), QStringLiteral("Kritik"), language);
            chip.color = tokens.danger;
            break;
    }
    return chip;
}

}  // namespace

WakeTelemetryChipUIState wakePowerChip(const BatteryPowerState& power, int batteryGuardMinimumPercent,
                                       QuorLanguage language) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    WakeTelemetryChipUIState chip{
        power.isPluggedIn ? QStringLiteral("bolt.batteryblock.fill") : QStringLiteral("battery.75percent"),
        quorText(QStringLiteral("Power"), QStringLiteral("Güç"), language), QStringLiteral("AC Desktop"),
        tokens.success};
    if (!power.hasBattery) {
        return chip;
    }
    chip.value = QStringLiteral("%1% · ").arg(power.chargePercent) +
                 (power.isPluggedIn ? QStringLiteral("AC")
                                    : quorText(QStringLiteral("Battery"), QStringLiteral("Pil"), language));
    if (!power.isPluggedIn && power.chargePercent <= batteryGuardMinimumPercent + 5) {
        chip.color = tokens.warning;
    }
    return chip;
}

WakeTelemetryChipUIState wakeNetworkChip(double kilobytesPerSecond, QuorLanguage language) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const double rate = std::max(0.0, kilobytesPerSecond);
    return {QStringLiteral("arrow.up.arrow.down"),
            quorText(QStringLiteral("Network"), QStringLiteral("Ağ"), language),
            rate < 1024 ? QString::asprintf("%.0f KB/s", rate) : QString::asprintf("%.1f MB/s", rate / 1024),
            rate >= 500 ? tokens.success : tokens.textPrimary};
}

std::vector<WakeTelemetryChipUIState> wakeTelemetryChips(const SystemEnvironmentSnapshot& environment,
                                                         const WakeSettings& settings,
                                                         QuorLanguage language) {
    return {wakePowerChip(environment.power, settings.batteryGuardMinimumPercent, language),
            displaysChip(environment, language),
            cpuChip(environment.cpuUsagePercent),
            wakeNetworkChip(environment.networkThroughputKBps, language),
            audioChip(environment.isAudioPlaying, language),
            thermalChip(environment.thermalLevel, language)};
}

}  // namespace tavigo
