#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <memory>
#include <vector>

#include "UiRig.h"
#include "ui/history/WakeHistoryView.h"

namespace tavigo::testing {

// A finished session that started `daysAgo` days before the rig's first morning (Monday 2 March 2026)
// at 09:00 UTC.
inline WakeSessionHistoryEntry finishedSession(int daysAgo, double seconds,
                                               const QString& origin = QStringLiteral("Manual"),
                                               WakeEndReason reason = WakeEndReason::manualStop) {
    const QDateTime start(QDate(2026, 3, 2).addDays(-daysAgo), QTime(9, 0), Qt::UTC);
    return WakeSessionHistoryEntry::make(start, start.addSecs(static_cast<qint64>(seconds)), seconds,
                                         QStringLiteral("duration"), origin, reason, true, true);
}

// The history screen over a controller whose state file holds `history` (newest first).
struct HistoryScreen {
    explicit HistoryScreen(const std::vector<WakeSessionHistoryEntry>& history) {
        WakePersistedState state = WakePersistedState::defaults(false);
        state.history = history;
        rig.controller.writeState(state);
        rig.make();
        view = std::make_unique<WakeHistoryView>(rig.vm());
        view->resize(1080, 620);
    }

    [[nodiscard]] QAbstractButton* button(const QString& name) const {
        return view->findChild<QAbstractButton*>(name);
    }

    UiRig rig;
    std::unique_ptr<WakeHistoryView> view;
};

// Every text a person sees in `root`, in the order the widgets were built: labels and button titles
// of the widgets not hidden.
inline QStringList visibleTexts(const QWidget& root) {
    QStringList texts;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts.append(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts.append(button->text());
        }
    }
    return texts;
}

}  // namespace tavigo::testing
