#include "ui/triggers/TriggerConditionChip.h"

#include "core/Overloaded.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

using Condition = TriggerCondition;

QString comparisonSign(BatteryComparison comparison) {
    return comparison == BatteryComparison::atOrAbove ? QStringLiteral("≥") : QStringLiteral("≤");
}

// A filter that is absent or only white space counts as not given.
std::optional<QString> givenFilter(const std::optional<QString>& filter) {
    if (!filter || filter->trimmed().isEmpty()) {
        return std::nullopt;
    }
    return filter;
}

QString scheduleText(const Condition::ScheduleWindow& window, QuorLanguage language) {
    const QString time = QString::asprintf("%02d:%02d–%02d:%02d", window.startHour, window.startMinute,
                                           window.endHour, window.endMinute);
    const QString count = QString::number(window.weekdays.size());
    return quorText(QStringLiteral("Schedule (") + count + QStringLiteral("d) ") + time,
                    QStringLiteral("Zaman (") + count + QStringLiteral("g) ") + time, language);
}

QString wifiText(const Condition::WifiConnected& wifi, QuorLanguage language) {
    if (const auto filter = givenFilter(wifi.ssidFilter)) {
        return QStringLiteral("Wi-Fi: ") + *filter;
    }
    return quorText(QStringLiteral("Any Wi-Fi Connected"), QStringLiteral("Herhangi Bir Wi-Fi Bağlı"),
                    language);
}

QString volumeText(const Condition::ExternalVolumeMounted& volume, QuorLanguage language) {
    if (const auto filter = givenFilter(volume.volumeNameFilter)) {
        return quorText(QStringLiteral("Drive: ") + *filter, QStringLiteral("Disk: ") + *filter, language);
    }
    return quorText(QStringLiteral("Any External Drive"), QStringLiteral("Herhangi Bir Harici Disk"),
                    language);
}

}  // namespace

QString networkThresholdText(double kilobytesPerSecond, QuorLanguage language) {
    const QString amount = kilobytesPerSecond >= 1024
                               ? QString::asprintf("%.1f MB/s", kilobytesPerSecond / 1024)
                               : QString::asprintf("%.0f KB/s", kilobytesPerSecond);
    return quorText(QStringLiteral("Network ≥ ") + amount, QStringLiteral("Ağ ≥ ") + amount, language);
}

TriggerConditionChip triggerConditionChip(const TriggerCondition& condition, QuorLanguage language) {
    const auto text = [language](const QString& en, const QString& tr) { return quorText(en, tr, language); };
    return std::visit(
        Overloaded{
            [&](const Condition::PowerSource& power) {
                return TriggerConditionChip{
                    QStringLiteral("powerplug.fill"),
                    power.requirement == PowerSourceRequirement::acPower
                        ? text(QStringLiteral("Power: AC Adapter"), QStringLiteral("Güç: Prize Takılı"))
                        : text(QStringLiteral("Power: Battery"), QStringLiteral("Güç: Pil"))};
            },
            [&](const Condition::BatteryLevel& battery) {
                const QString sign = comparisonSign(battery.comparison);
                const QString percent = QString::number(battery.percent);
                return TriggerConditionChip{
                    QStringLiteral("battery.75percent"),
                    text(QStringLiteral("Battery ") + sign + QLatin1Char(' ') + percent + QLatin1Char('%'),
                         QStringLiteral("Pil ") + sign + QStringLiteral(" %") + percent)};
            },
            [&](const Condition::AppRunning& app) {
                return TriggerConditionChip{QStringLiteral("app.badge.checkmark"),
                                            text(QStringLiteral("App Running: ") + app.appName,
                                                 QStringLiteral("Açık Uygulama: ") + app.appName)};
            },
            [&](const Condition::AppFrontmost& app) {
                return TriggerConditionChip{QStringLiteral("macwindow"),
                                            text(QStringLiteral("Frontmost App: ") + app.appName,
                                                 QStringLiteral("Ön Plan Uygulaması: ") + app.appName)};
            },
            [&](const Condition::ExternalDisplayConnected& displays) {
                const QString count = QString::number(displays.minimumExternalCount);
                return TriggerConditionChip{QStringLiteral("display.2"),
                                            text(QStringLiteral("External Displays ≥ ") + count,
                                                 QStringLiteral("Harici Ekran ≥ ") + count)};
            },
            [&](const Condition::WifiConnected& wifi) {
                return TriggerConditionChip{QStringLiteral("wifi"), wifiText(wifi, language)};
            },
            [&](const Condition::ScheduleWindow& window) {
                return TriggerConditionChip{QStringLiteral("calendar.badge.clock"),
                                            scheduleText(window, language)};
            },
            [&](const Condition::CpuUsageAbove& cpu) {
                return TriggerConditionChip{QStringLiteral("cpu"),
                                            QString::asprintf("CPU ≥ %.0f%%", cpu.percent)};
            },
            [&](const Condition::ExternalVolumeMounted& volume) {
                return TriggerConditionChip{QStringLiteral("externaldrive.fill"),
                                            volumeText(volume, language)};
            },
            [&](const Condition::NetworkThroughputAbove& network) {
                return TriggerConditionChip{QStringLiteral("arrow.up.arrow.down"),
                                            networkThresholdText(network.kilobytesPerSecond, language)};
            },
            [&](const Condition::AudioPlaying&) {
                return TriggerConditionChip{
                    QStringLiteral("speaker.wave.2.fill"),
                    text(QStringLiteral("Audio Output Playing"), QStringLiteral("Ses Çıkışı Aktif"))};
            },
        },
        condition.value);
}

}  // namespace tavigo
