#include <gtest/gtest.h>

#include <QFile>

#include "UiRig.h"
#include "core/report/WakeReportExporter.h"

namespace tavigo::testing {
namespace {

TEST(WakeFileDialogHookTest, HistoryExportAsksTheHookAndWritesWhereItAnswers) {
    UiRig rig;
    WakePersistedState state = WakePersistedState::defaults(false);
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    state.history = {WakeSessionHistoryEntry::make(start, start.addSecs(90), 90, QStringLiteral("duration"),
                                                   QStringLiteral("Manual"), WakeEndReason::manualStop, true,
                                                   true)};
    rig.controller.writeState(state);
    auto& vm = rig.make();

    vm.exportHistory(QStringLiteral("csv"));
    EXPECT_EQ(rig.files.suggestedNames, QStringList{QStringLiteral("tavigo-history.csv")});
    EXPECT_FALSE(vm.toastMessage()) << "a cancelled dialog exports nothing";

    rig.files.answer(rig.controller.path(QStringLiteral("report.csv")));
    vm.exportHistory(QStringLiteral("csv"));
    QFile csv(rig.controller.path(QStringLiteral("report.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(csv.readAll()), WakeReportExporter::exportCSV(state.history));
}

}  // namespace
}  // namespace tavigo::testing
