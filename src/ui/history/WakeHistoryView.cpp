#include "ui/history/WakeHistoryView.h"

#include <QHBoxLayout>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorClearScrollArea.h"
#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "ui/history/WakeHistoryChart.h"

namespace tavigo {
namespace {

constexpr int outerPadding = 22;
constexpr int summarySpacing = 12;
constexpr double cardPadding = 16;
constexpr double cardRadius = 14;

QColor accent() {
    return quorAccentColor(QuorProductPalette::deepAmber);
}

// A card's header: its symbol and bold title at the left; what the caller adds goes to the right.
QHBoxLayout* cardHeader(const QString& symbol, QLabel* title) {
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new QuorSymbolView(symbol, accent(), 16), 0, Qt::AlignVCenter);
    header->addWidget(title, 0, Qt::AlignVCenter);
    header->addStretch();
    return header;
}

QuorButton* actionButton(const QString& name, const QString& text) {
    auto* button = new QuorButton(QuorButtonKind::glass, text);
    button->setObjectName(name);
    return button;
}

QWidget* logRow(const WakeHistoryLogRowUIState& state) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    layout->addWidget(new QuorSymbolView(state.symbol, accent(), 18));
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(quorTextLabel(state.title, quorFont(12.5, QFont::DemiBold), tokens.textPrimary));
    text->addWidget(quorTextLabel(state.caption, quorFont(11), tokens.textMuted));
    layout->addLayout(text, 1);
    layout->addWidget(quorTextLabel(state.duration, quorFont(13, QFont::Bold), tokens.textPrimary), 0,
                      Qt::AlignVCenter);
    return row;
}

}  // namespace

WakeHistoryView::WakeHistoryView(WakeStudioViewModel& viewModel, QWidget* parent)
    : QWidget(parent), vm_(viewModel) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(outerPadding, outerPadding, outerPadding, outerPadding);
    layout->setSpacing(16);
    layout->addWidget(buildSummaryRow(makeWakeHistorySummaryUIState(vm_.statistics(), vm_.language())));
    layout->addWidget(buildChartCard());
    layout->addWidget(buildLogCard(), 1);

    const auto showAll = [this] {
        showSummary();
        showLog();
    };
    connect(&vm_, &WakeStudioViewModel::historyChanged, this, showAll);
    connect(&vm_, &WakeStudioViewModel::languageChanged, this, showAll);
    // The running session's time and the day window move with the clock; the log does not. Summing
    // the whole history on every tick is worth it only while someone can see the figures, so a hidden
    // screen catches up when it is shown.
    connect(&vm_, &WakeStudioViewModel::activeSessionChanged, this, &WakeHistoryView::showSummary);
    connect(&vm_, &WakeStudioViewModel::nowChanged, this, [this] {
        if (isVisible()) {
            showSummary();
        }
    });
    connect(csvButton_, &QAbstractButton::clicked, this,
            [this] { vm_.exportHistory(QStringLiteral("csv")); });
    connect(jsonButton_, &QAbstractButton::clicked, this,
            [this] { vm_.exportHistory(QStringLiteral("json")); });
    connect(clearButton_, &QAbstractButton::clicked, this, &WakeHistoryView::askToClear);

    // The empty states held so far differ from every real one, so this fills every widget.
    showAll();
}

void WakeHistoryView::showEvent(QShowEvent* event) {
    showSummary();
    QWidget::showEvent(event);
}

QWidget* WakeHistoryView::buildSummaryRow(const WakeHistorySummaryUIState& first) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(summarySpacing);
    for (const WakeHistorySummaryCardUIState& state : first.cards) {
        auto* card = new QuorGlassCard(14, cardRadius);
        card->contentLayout()->setSpacing(8);
        QLabel* title = quorTextLabel(state.title, quorFont(11.5, QFont::Medium), tokens.textSecondary);
        auto* heading = new QHBoxLayout;
        heading->setSpacing(6);
        heading->addWidget(new QuorSymbolView(state.symbol, accent(), 14));
        heading->addWidget(title, 1);
        card->contentLayout()->addLayout(heading);
        QLabel* value = quorTextLabel(state.value, quorFont(20, QFont::Bold), tokens.textPrimary);
        card->contentLayout()->addWidget(value);
        cardTitles_.push_back(title);
        cardValues_.push_back(value);
        layout->addWidget(card, 1);
    }
    return row;
}

QWidget* WakeHistoryView::buildChartCard() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    card->contentLayout()->setSpacing(14);
    chartTitle_ = quorTextLabel({}, quorFont(14, QFont::Bold), tokens.textPrimary);
    allTime_ = quorTextLabel({}, quorFont(12, QFont::Medium), tokens.textSecondary);
    QHBoxLayout* header = cardHeader(QStringLiteral("chart.bar.fill"), chartTitle_);
    header->addWidget(allTime_, 0, Qt::AlignVCenter);
    card->contentLayout()->addLayout(header);
    chart_ = new WakeHistoryChart;
    chart_->setObjectName(QStringLiteral("historyChart"));
    card->contentLayout()->addWidget(chart_);
    return card;
}

QWidget* WakeHistoryView::buildLogCard() {
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    card->contentLayout()->setSpacing(12);
    logTitle_ = quorTextLabel({}, quorFont(14, QFont::Bold), quorGlassTokens().textPrimary);
    logTitle_->setObjectName(QStringLiteral("sessionLogTitle"));
    csvButton_ = actionButton(QStringLiteral("csvButton"), QStringLiteral("CSV"));
    jsonButton_ = actionButton(QStringLiteral("jsonButton"), QStringLiteral("JSON"));
    clearButton_ = actionButton(QStringLiteral("clearButton"), {});
    clearButton_->setSymbol(QStringLiteral("trash"));
    QHBoxLayout* header = cardHeader(QStringLiteral("clock.arrow.circlepath"), logTitle_);
    header->addWidget(csvButton_);
    header->addWidget(jsonButton_);
    header->addWidget(clearButton_);
    card->contentLayout()->addLayout(header);

    auto* list = new QWidget;
    rows_ = new QVBoxLayout(list);
    rows_->setContentsMargins(0, 0, 10, 0);
    rows_->setSpacing(6);
    card->contentLayout()->addWidget(quorClearScrollArea(list), 1);
    return card;
}

void WakeHistoryView::showSummary() {
    WakeHistorySummaryUIState state = makeWakeHistorySummaryUIState(vm_.statistics(), vm_.language());
    if (state == summary_) {
        return;
    }
    summary_ = std::move(state);
    for (std::size_t index = 0; index < summary_.cards.size(); ++index) {
        cardTitles_[index]->setText(summary_.cards[index].title);
        cardValues_[index]->setText(summary_.cards[index].value);
    }
    chartTitle_->setText(summary_.chartTitle);
    allTime_->setText(summary_.allTimeText);
    chart_->setBars(summary_.bars);
}

void WakeHistoryView::showLog() {
    WakeHistoryLogUIState state = makeWakeHistoryLogUIState(vm_.history(), vm_.language(), vm_.calendar());
    if (state == log_) {
        return;
    }
    log_ = std::move(state);
    logTitle_->setText(log_.title);
    clearButton_->setText(log_.clearLabel);
    for (QuorButton* button : {csvButton_, jsonButton_, clearButton_}) {
        button->setEnabled(log_.actionsEnabled);
    }
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (log_.rows.empty()) {
        QLabel* empty = quorTextLabel(log_.emptyText, quorFont(12), quorGlassTokens().textMuted);
        empty->setObjectName(QStringLiteral("emptyLogText"));
        empty->setWordWrap(true);
        rows_->addWidget(empty);
    }
    for (const WakeHistoryLogRowUIState& row : log_.rows) {
        rows_->addWidget(logRow(row));
    }
    rows_->addStretch();
}

void WakeHistoryView::askToClear() {
    if (clearDialog_) {
        return;
    }
    clearDialog_ = new WakeHistoryClearDialog(vm_.language(), this);
    clearDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(clearDialog_, &QDialog::accepted, this, [this] { vm_.clearHistory(); });
    clearDialog_->open();
}

}  // namespace tavigo
