#include "ui/studio/WakeStudioTabInfo.h"

namespace tavigo {

const std::array<WakeStudioTabInfo, 5>& wakeStudioTabs() {
    static const std::array<WakeStudioTabInfo, 5> tabs{{
        {WakeStudioTab::dashboard, QStringLiteral("Session"), QStringLiteral("Oturum"),
         QStringLiteral("cup.and.saucer.fill")},
        {WakeStudioTab::triggers, QStringLiteral("Triggers"), QStringLiteral("Tetikleyiciler"),
         QStringLiteral("bolt.badge.automatic.fill")},
        {WakeStudioTab::inspector, QStringLiteral("Inspector"), QStringLiteral("İnceleyici"),
         QStringLiteral("waveform.path.ecg")},
        {WakeStudioTab::history, QStringLiteral("History"), QStringLiteral("Geçmiş"),
         QStringLiteral("chart.bar.fill")},
        {WakeStudioTab::settings, QStringLiteral("Settings"), QStringLiteral("Ayarlar"),
         QStringLiteral("slider.horizontal.3")},
    }};
    return tabs;
}

}  // namespace tavigo
