#include "ui/history/WakeHistorySummaryUIState.h"

#include "core/engine/WakeSessionEngine.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/localization/QuorLocalizationStore.h"
#include "ui/history/WakeHistoryBarMetrics.h"

namespace tavigo {
namespace {

QString human(double seconds, QuorLanguage language) {
    return WakeSessionEngine::formatHumanDuration(seconds, language == QuorLanguage::tr);
}

WakeHistoryBarUIState bar(const DailyWakeTotal& bucket, double scale, QuorLanguage language) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const QColor accent = quorAccentColor(QuorProductPalette::deepAmber);
    QColor fadedAccent = accent;
    fadedAccent.setAlphaF(0.45F);
    const bool hasTime = bucket.totalSeconds > 0;
    return WakeHistoryBarUIState{
        .dayLabel = bucket.dayKey.right(2),
        .height = historyBarHeight(bucket.totalSeconds, scale),
        .fillTop = hasTime ? accent : tokens.surface2,
        .fillBottom = hasTime ? fadedAccent : tokens.surface1,
        .toolTip = human(bucket.totalSeconds, language),
    };
}

}  // namespace

WakeHistorySummaryUIState makeWakeHistorySummaryUIState(const WakeStatisticsSummary& statistics,
                                                        QuorLanguage language) {
    const auto text = [language](const QString& en, const QString& tr) { return quorText(en, tr, language); };
    WakeHistorySummaryUIState state;
    state.cards = {
        {text(QStringLiteral("Today Awake"), QStringLiteral("Bugün Uyanık")), QStringLiteral("sun.max.fill"),
         human(statistics.todaySeconds, language)},
        {text(QStringLiteral("Last 7 Days"), QStringLiteral("Son 7 Gün")), QStringLiteral("calendar"),
         human(statistics.weekSeconds, language)},
        {text(QStringLiteral("Total Sessions"), QStringLiteral("Toplam Oturum")), QStringLiteral("bolt.fill"),
         QStringLiteral("%1 (%2 auto)").arg(statistics.totalSessions).arg(statistics.triggerSessions)},
        {text(QStringLiteral("Longest Session"), QStringLiteral("En Uzun Oturum")),
         QStringLiteral("trophy.fill"), human(statistics.longestSessionSeconds, language)},
    };
    state.chartTitle =
        text(QStringLiteral("14-Day Awake Activity"), QStringLiteral("14 Günlük Uyanıklık Grafiği"));
    state.allTimeText =
        text(QStringLiteral("All-time: ") + human(statistics.totalSeconds, QuorLanguage::en),
             QStringLiteral("Tüm zamanlar: ") + human(statistics.totalSeconds, QuorLanguage::tr));
    const double scale = historyChartScale(statistics.dailyBuckets);
    for (const DailyWakeTotal& bucket : statistics.dailyBuckets) {
        state.bars.push_back(bar(bucket, scale, language));
    }
    return state;
}

}  // namespace tavigo
