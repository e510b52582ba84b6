#include "ui/history/WakeHistoryLogUIState.h"

#include <algorithm>

#include "controller/WakeStudioTexts.h"
#include "core/engine/WakeSessionEngine.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

WakeHistoryLogRowUIState row(const WakeSessionHistoryEntry& entry, QuorLanguage language,
                             const WakeCalendar& calendar) {
    // Origin labels are stored in English whatever the language, so the prefix is English too.
    const bool byRule = entry.originLabel.startsWith(u"Trigger:");
    const QString startedAt =
        quorLocale(language).toString(calendar.local(entry.startedAt), QLocale::ShortFormat);
    return WakeHistoryLogRowUIState{
        .symbol =
            byRule ? QStringLiteral("bolt.badge.automatic.fill") : QStringLiteral("cup.and.saucer.fill"),
        .title = entry.originLabel,
        .caption = startedAt + QStringLiteral(" · ") + describeEndReason(entry.endReason, language),
        .duration =
            WakeSessionEngine::formatHumanDuration(entry.durationSeconds, language == QuorLanguage::tr),
    };
}

}  // namespace

WakeHistoryLogUIState makeWakeHistoryLogUIState(const std::vector<WakeSessionHistoryEntry>& history,
                                                QuorLanguage language, const WakeCalendar& calendar) {
    const auto text = [language](const QString& en, const QString& tr) { return quorText(en, tr, language); };
    const QString count = QString::number(history.size());
    WakeHistoryLogUIState state;
    state.title = text(QStringLiteral("Session Log (") + count + u')',
                       QStringLiteral("Oturum Geçmişi (") + count + u')');
    const auto listed = std::min<std::size_t>(history.size(), WakeHistoryLogUIState::maxRows);
    for (std::size_t index = 0; index < listed; ++index) {
        state.rows.push_back(row(history[index], language, calendar));
    }
    state.emptyText = text(QStringLiteral("Completed wake sessions will appear here automatically."),
                           QStringLiteral("Tamamlanan uyanıklık oturumları burada otomatik listelenir."));
    state.actionsEnabled = !history.empty();
    state.clearLabel = text(QStringLiteral("Clear"), QStringLiteral("Temizle"));
    return state;
}

}  // namespace tavigo
