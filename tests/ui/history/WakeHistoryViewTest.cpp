#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QPointer>
#include <QTest>
#include <QToolTip>

#include "HistoryScreen.h"
#include "core/report/WakeReportExporter.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSymbolView.h"
#include "ui/history/WakeHistoryChart.h"

namespace tavigo::testing {
namespace {

std::vector<double> barHeights(const WakeHistoryChart& chart) {
    std::vector<double> heights;
    for (std::size_t column = 0; column < chart.bars().size(); ++column) {
        heights.push_back(chart.barRect(column).height());
    }
    return heights;
}

// Fourteen stubs, with the given columns (0 = thirteen days ago, 13 = today) at other heights.
std::vector<double> stubsExcept(std::initializer_list<std::pair<std::size_t, double>> columns) {
    std::vector<double> heights(14, 6.0);
    for (const auto& [column, height] : columns) {
        heights[column] = height;
    }
    return heights;
}

QString toolTipOver(WakeHistoryChart& chart, std::size_t column) {
    const QPoint centre = chart.barRect(column).center().toPoint();
    QHelpEvent help(QEvent::ToolTip, centre, chart.mapToGlobal(centre));
    QCoreApplication::sendEvent(&chart, &help);
    return QToolTip::text();
}

void deliverDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WakeHistoryViewTest, EmptyHistoryShowsZerosStubsTheEmptyTextAndDisabledActions) {
    HistoryScreen screen({});
    const auto& cards = screen.view->summaryState().cards;
    ASSERT_EQ(cards.size(), 4U);
    EXPECT_EQ(cards[0].value, u"0s");
    EXPECT_EQ(cards[1].value, u"0s");
    EXPECT_EQ(cards[2].value, u"0 (0 auto)");
    EXPECT_EQ(cards[3].value, u"0s");

    WakeHistoryChart& chart = *screen.view->chart();
    EXPECT_EQ(barHeights(chart), stubsExcept({}));
    for (const WakeHistoryBarUIState& bar : chart.bars()) {
        EXPECT_EQ(bar.fillTop, quorGlassTokens().surface2) << "an empty day is a glass stub";
        EXPECT_EQ(bar.fillBottom, quorGlassTokens().surface1);
    }

    const auto* empty = screen.view->findChild<QLabel*>(QStringLiteral("emptyLogText"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisibleTo(screen.view.get()));
    for (const char* name : {"csvButton", "jsonButton", "clearButton"}) {
        EXPECT_FALSE(screen.button(QString::fromLatin1(name))->isEnabled()) << name;
    }
}

TEST(WakeHistoryViewTest, RunningSessionCountsInTheSummaryAndTodayButNotInTheLog) {
    HistoryScreen screen({finishedSession(3, 1800)});
    WakeStudioViewModel& vm = screen.rig.vm();
    screen.view->show();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, WakeSessionOrigin::manual());
    screen.rig.controller.advance(3600);

    const auto& cards = screen.view->summaryState().cards;
    EXPECT_EQ(cards[0].value, u"1h");
    EXPECT_EQ(cards[1].value, u"1h 30m");
    EXPECT_EQ(cards[2].value, u"1 (0 auto)") << "a running session is not counted as a session";
    EXPECT_EQ(cards[3].value, u"1h");
    EXPECT_EQ(barHeights(*screen.view->chart()), stubsExcept({{10, 55}, {13, 110}}));
    EXPECT_EQ(screen.view->chart()->bars().back().fillTop, quorAccentColor(QuorProductPalette::deepAmber));
    EXPECT_EQ(screen.view->logState().title, u"Session Log (1)");
    EXPECT_EQ(screen.view->logState().rows.size(), 1U);

    // The clock alone moves the figures and leaves the log's widgets as they are.
    QPointer<QLabel> rowTitle;
    for (QLabel* label : screen.view->findChildren<QLabel*>()) {
        if (label->text() == u"Manual") {
            rowTitle = label;
        }
    }
    ASSERT_TRUE(rowTitle);
    screen.rig.controller.advance(1800);
    EXPECT_EQ(screen.view->summaryState().cards[0].value, u"1h 30m");
    EXPECT_EQ(visibleTexts(*screen.view).mid(0, 2), (QStringList{"Today Awake", "1h 30m"}));
    deliverDeletions();
    EXPECT_TRUE(rowTitle) << "the log was not rebuilt";

    // Out of sight the figures wait for the next showing.
    screen.view->hide();
    screen.rig.controller.advance(1800);
    EXPECT_EQ(screen.view->summaryState().cards[0].value, u"1h 30m");
    screen.view->show();
    EXPECT_EQ(screen.view->summaryState().cards[0].value, u"2h");
}

TEST(WakeHistoryViewTest, OneDayOfTwoHoursFillsTheChartAndShowsItsTotalOverItsColumn) {
    HistoryScreen screen({finishedSession(4, 7200)});
    WakeHistoryChart& chart = *screen.view->chart();
    EXPECT_EQ(barHeights(chart), stubsExcept({{9, 110}}));
    EXPECT_EQ(chart.bars()[9].dayLabel, u"26") << "26 February";
    EXPECT_EQ(chart.bars()[13].dayLabel, u"02");
    for (std::size_t column = 0; column < 14; ++column) {
        EXPECT_DOUBLE_EQ(chart.barRect(column).bottom(), chart.barRect(9).bottom()) << "one base line";
    }

    screen.view->show();
    EXPECT_EQ(toolTipOver(chart, 9), u"2h");
    EXPECT_EQ(toolTipOver(chart, 3), u"0s");
    EXPECT_EQ(chart.columnAt(QPoint(chart.width() - 1, 10)), 13U);
    QToolTip::hideText();
}

TEST(WakeHistoryViewTest, BarsAreSharesOfTheBusiestDayWithAStubFloor) {
    HistoryScreen screen({finishedSession(2, 100), finishedSession(5, 30), finishedSession(7, 1)});
    EXPECT_EQ(barHeights(*screen.view->chart()), stubsExcept({{11, 110}, {8, 33}, {6, 6}}));
}

TEST(WakeHistoryViewTest, LogListsTheSixtyNewestUnderTheFullCount) {
    std::vector<WakeSessionHistoryEntry> history;
    for (int index = 1; index <= 75; ++index) {
        history.push_back(finishedSession(
            index / 10, 60, QStringLiteral("Trigger: Rule %1").arg(index, 2, 10, QLatin1Char('0'))));
    }
    HistoryScreen screen(history);
    EXPECT_EQ(screen.view->logState().rows.size(), 60U);
    EXPECT_EQ(screen.view->summaryState().cards[2].value, u"75 (75 auto)");
    const QStringList texts = visibleTexts(*screen.view);
    EXPECT_TRUE(texts.contains(u"Session Log (75)"));
    EXPECT_TRUE(texts.contains(u"Trigger: Rule 01"));
    EXPECT_TRUE(texts.contains(u"Trigger: Rule 60"));
    EXPECT_FALSE(texts.contains(u"Trigger: Rule 61"));
    EXPECT_EQ(screen.view->findChildren<QuorSymbolView*>(QString()).size(), 4 + 2 + 60U)
        << "a symbol per card, per card header and per row";
}

TEST(WakeHistoryViewTest, RowSymbolFollowsTheOriginPrefix) {
    HistoryScreen screen({finishedSession(0, 60, QStringLiteral("Trigger: Office")),
                          finishedSession(0, 60, QStringLiteral("Manual")),
                          finishedSession(0, 60, QStringLiteral("Preset: Trigger: Focus")),
                          finishedSession(0, 60, QStringLiteral("Launch"))});
    QStringList symbols;
    for (const WakeHistoryLogRowUIState& row : screen.view->logState().rows) {
        symbols.append(row.symbol);
    }
    EXPECT_EQ(symbols,
              (QStringList{QStringLiteral("bolt.badge.automatic.fill"), QStringLiteral("cup.and.saucer.fill"),
                           QStringLiteral("cup.and.saucer.fill"), QStringLiteral("cup.and.saucer.fill")}));
    EXPECT_EQ(screen.view->summaryState().cards[2].value, u"4 (1 auto)");
}

TEST(WakeHistoryViewTest, ExportButtonsWriteTheExportersBytesWhereTheDialogAnswers) {
    const std::vector<WakeSessionHistoryEntry> history{
        finishedSession(0, 90, QStringLiteral("Trigger: Desk, \"A\"")), finishedSession(1, 5400)};
    HistoryScreen screen(history);
    const QString csvPath = screen.rig.controller.path(QStringLiteral("history.csv"));
    const QString jsonPath = screen.rig.controller.path(QStringLiteral("history.json"));
    screen.rig.files.answer(csvPath);
    screen.rig.files.answer(jsonPath);
    QTest::mouseClick(screen.button(QStringLiteral("csvButton")), Qt::LeftButton);
    QTest::mouseClick(screen.button(QStringLiteral("jsonButton")), Qt::LeftButton);

    EXPECT_EQ(screen.rig.files.suggestedNames,
              (QStringList{QStringLiteral("tavigo-history.csv"), QStringLiteral("tavigo-history.json")}));
    QFile csv(csvPath);
    QFile json(jsonPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(csv.readAll()), WakeReportExporter::exportCSV(history));
    EXPECT_EQ(QString::fromUtf8(json.readAll()), WakeReportExporter::exportJSON(history).value());
}

TEST(WakeHistoryViewTest, ClearAsksFirstAndOnlyConfirmingEmptiesTheHistory) {
    HistoryScreen screen({finishedSession(0, 60), finishedSession(1, 60), finishedSession(2, 60)});
    screen.view->show();
    QAbstractButton* clear = screen.button(QStringLiteral("clearButton"));

    QTest::mouseClick(clear, Qt::LeftButton);
    QPointer<WakeHistoryClearDialog> dialog = screen.view->clearDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(screen.view->clearDialog(), dialog) << "one question at a time";
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    deliverDeletions();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(screen.rig.vm().history().size(), 3U);

    QTest::mouseClick(clear, Qt::LeftButton);
    dialog = screen.view->clearDialog();
    ASSERT_TRUE(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    deliverDeletions();
    EXPECT_FALSE(dialog) << "Escape cancels";
    EXPECT_EQ(screen.rig.vm().history().size(), 3U);

    QTest::mouseClick(clear, Qt::LeftButton);
    dialog = screen.view->clearDialog();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    deliverDeletions();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(screen.rig.vm().history().empty());
    EXPECT_TRUE(screen.rig.controller.storedState().history.empty());
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_NE(screen.view->findChild<QLabel*>(QStringLiteral("emptyLogText")), nullptr);
}

}  // namespace
}  // namespace tavigo::testing
