#include "kit/design/QuorVersionAndLogsView.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QShortcut>
#include <QShowEvent>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorClearScrollArea.h"
#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorLogEntryRow.h"
#include "kit/design/QuorProductMark.h"
#include "kit/design/QuorSegmentedControl.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "kit/design/QuorVersionCapsule.h"
#include "kit/localization/QuorLocalizationStore.h"
#include "kit/releases/QuorReleaseLogReader.h"

namespace tavigo {
namespace {

constexpr double cardPadding = 16;
constexpr double cardRadius = 14;
constexpr std::array filterLevels{QuorLogLevel::debug, QuorLogLevel::info, QuorLogLevel::warn,
                                  QuorLogLevel::error};

// Replaces the list's widgets with `widgets`, or with `emptyText` in muted type when there are none.
void fillList(QVBoxLayout* list, const std::vector<QWidget*>& widgets, const QString& emptyText) {
    while (QLayoutItem* item = list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (widgets.empty()) {
        list->addWidget(quorTextLabel(emptyText, quorFont(12), quorGlassTokens().textMuted));
    }
    for (QWidget* widget : widgets) {
        list->addWidget(widget);
    }
}

QWidget* row(std::initializer_list<QWidget*> widgets, int spacing) {
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    layout->addStretch();
    return container;
}

QWidget* infoChip(const QString& title, const QString& value) {
    auto* chip = new QuorGlassCard(8, 8);
    chip->contentLayout()->setSpacing(2);
    chip->contentLayout()->addWidget(
        quorTextLabel(title, quorFont(10, QFont::Medium), quorGlassTokens().textMuted));
    chip->contentLayout()->addWidget(
        quorTextLabel(value, quorMonospacedFont(13, QFont::DemiBold), quorGlassTokens().textPrimary));
    return chip;
}

QuorButton* glassButton(const QString& symbol, const QString& label) {
    auto* button = new QuorButton(QuorButtonKind::glass, label);
    button->setSymbol(symbol);
    return button;
}

}  // namespace

QuorVersionAndLogsView::QuorVersionAndLogsView(QString appName, QuorAppVersion version, QuorAppLogger& logger,
                                               QuorProductPalette palette, QuorLanguage language,
                                               std::vector<QuorReleaseLogRecord> fallbackReleases,
                                               std::function<void()> onClose, QWidget* parent)
    : QWidget(parent),
      appName_(std::move(appName)),
      version_(std::move(version)),
      logger_(logger),
      palette_(palette),
      language_(language),
      fallbackReleases_(std::move(fallbackReleases)),
      onClose_(std::move(onClose)) {
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(20, 20, 20, 20);
    columnLayout->setSpacing(16);
    if (onClose_) {
        columnLayout->addWidget(buildHeader());
    }
    columnLayout->addWidget(buildVersionCard());
    columnLayout->addWidget(buildReleaseCard());
    columnLayout->addWidget(buildLogsCard());
    columnLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(quorClearScrollArea(column));
}

QString QuorVersionAndLogsView::text(const QString& en, const QString& tr) const {
    return quorText(en, tr, language_);
}

QWidget* QuorVersionAndLogsView::buildHeader() {
    auto* close = new QuorButton(QuorButtonKind::glass);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setSymbol(QStringLiteral("xmark.circle.fill"));
    close->setAccessibleName(text(QStringLiteral("Close"), QStringLiteral("Kapat")));
    connect(close, &QAbstractButton::clicked, this, [this] { onClose_(); });
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, close, &QAbstractButton::click);
    auto* header =
        row({new QuorProductMark(palette_, 28),
             quorTextLabel(text(QStringLiteral("Version & Logs"), QStringLiteral("Sürüm & Loglar")),
                           quorFont(24, QFont::Bold), quorGlassTokens().textPrimary)},
            10);
    header->layout()->addWidget(close);
    return header;
}

QWidget* QuorVersionAndLogsView::cardHeading(const QString& symbol, const QString& title) const {
    return row({new QuorSymbolView(symbol, quorAccentColor(palette_), 16),
                quorTextLabel(title, quorFont(14, QFont::DemiBold), quorGlassTokens().textPrimary)},
               8);
}

QWidget* QuorVersionAndLogsView::buildVersionCard() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    QVBoxLayout* content = card->contentLayout();
    content->setSpacing(10);
    QLabel* caption = quorTextLabel(
        text(QStringLiteral(
                 "Application version details, full release changelog from initial release to latest, "
                 "and runtime logs."),
             QStringLiteral(
                 "Uygulama sürüm bilgileri, ilk sürümden son sürüme kadar tüm değişiklik geçmişi ve "
                 "çalışma logları.")),
        quorFont(11.5), tokens.textSecondary);
    caption->setWordWrap(true);
    content->addWidget(caption);
    content->addWidget(cardHeading(QStringLiteral("tag.fill"), text(QStringLiteral("Version & Release Info"),
                                                                    QStringLiteral("Sürüm Bilgileri"))));
    auto* badge = new QuorVersionCapsule(version_.detailedDisplay());
    auto* chips = row({infoChip(text(QStringLiteral("Version"), QStringLiteral("Sürüm")), version_.tag()),
                       infoChip(QStringLiteral("Build"), QLatin1Char('#') + version_.buildNumber), badge},
                      10);
    content->addWidget(chips);
    QLabel* file = quorTextLabel(QFileInfo(logger_.currentLogFile()).fileName(), quorMonospacedFont(10),
                                 tokens.textMuted);
    file->setObjectName(QStringLiteral("logFileName"));
    content->addWidget(file);
    return card;
}

QWidget* QuorVersionAndLogsView::buildReleaseCard() {
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    card->contentLayout()->setSpacing(10);
    card->contentLayout()->addWidget(cardHeading(QStringLiteral("clock.arrow.circlepath"),
                                                 text(QStringLiteral("Release History (CHANGELOG)"),
                                                      QStringLiteral("Sürüm Geçmişi (Değişiklik Logu)"))));
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("releaseList"));
    releaseList_ = new QVBoxLayout(list);
    releaseList_->setContentsMargins(0, 0, 0, 0);
    releaseList_->setSpacing(14);
    card->contentLayout()->addWidget(list);
    return card;
}

QWidget* QuorVersionAndLogsView::releaseBlock(const QuorReleaseLogRecord& record) const {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(quorTextLabel(QLatin1Char('v') + record.toVersion, quorMonospacedFont(13, QFont::Bold),
                                    quorAccentColor(palette_)));
    layout->addWidget(quorTextLabel(
        QStringLiteral("Build %1 · %2/%3").arg(record.toBuild).arg(record.bumpKind, record.section),
        quorMonospacedFont(10), tokens.textSecondary));
    layout->addWidget(quorTextLabel(record.shortDate(), quorMonospacedFont(10), tokens.textMuted));
    QLabel* summary =
        quorTextLabel(record.localizedSummary(language_), quorFont(12.5, QFont::Medium), tokens.textPrimary);
    summary->setWordWrap(true);
    layout->addWidget(summary);
    for (const QString& detail : record.localizedDetails(language_)) {
        QLabel* line = quorTextLabel(QStringLiteral("• ") + detail, quorFont(11.5), tokens.textSecondary);
        line->setWordWrap(true);
        layout->addWidget(line);
    }
    return block;
}

QWidget* QuorVersionAndLogsView::buildLogsCard() {
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    card->contentLayout()->setSpacing(10);
    card->contentLayout()->addWidget(cardHeading(
        QStringLiteral("doc.text.magnifyingglass"),
        text(QStringLiteral("Rotating Runtime Logs"), QStringLiteral("Uygulama Çalışma Logları"))));
    card->contentLayout()->addWidget(buildLogControls());
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("entryList"));
    entryList_ = new QVBoxLayout(list);
    entryList_->setContentsMargins(0, 0, 0, 0);
    entryList_->setSpacing(0);
    card->contentLayout()->addWidget(list);
    return card;
}

QWidget* QuorVersionAndLogsView::buildLogControls() {
    levelFilter_ =
        new QuorSegmentedControl({text(QStringLiteral("All"), QStringLiteral("Tümü")),
                                  QStringLiteral("INFO+"), QStringLiteral("WARN+"), QStringLiteral("ERROR")});
    levelFilter_->setFixedWidth(230);
    connect(levelFilter_, &QuorSegmentedControl::selected, this,
            [this](int index) { selectMinimumLevel(filterLevels.at(static_cast<std::size_t>(index))); });

    QuorButton* refresh = glassButton(QStringLiteral("arrow.clockwise"), {});
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setToolTip(text(QStringLiteral("Refresh logs"), QStringLiteral("Logları yenile")));
    refresh->setAccessibleName(refresh->toolTip());
    connect(refresh, &QAbstractButton::clicked, this, &QuorVersionAndLogsView::refreshEntries);
    copyButton_ =
        glassButton(QStringLiteral("doc.on.doc"), text(QStringLiteral("Copy"), QStringLiteral("Kopyala")));
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    connect(copyButton_, &QAbstractButton::clicked, this, &QuorVersionAndLogsView::copyLogs);
    QuorButton* folder =
        glassButton(QStringLiteral("folder"), text(QStringLiteral("Folder"), QStringLiteral("Klasör")));
    folder->setObjectName(QStringLiteral("folderButton"));
    connect(folder, &QAbstractButton::clicked, this, [this] { logger_.revealInFinder(); });
    QuorButton* clear =
        glassButton(QStringLiteral("trash"), text(QStringLiteral("Clear"), QStringLiteral("Temizle")));
    clear->setObjectName(QStringLiteral("clearButton"));
    connect(clear, &QAbstractButton::clicked, this, &QuorVersionAndLogsView::clearLogs);
    return row({levelFilter_, refresh, copyButton_, folder, clear}, 8);
}

void QuorVersionAndLogsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        reloadAll();
    }
}

void QuorVersionAndLogsView::reloadAll() {
    releases_ = QuorReleaseLogReader::loadBundled(appName_);
    if (releases_.empty()) {
        releases_ = fallbackReleases_;
    }
    showReleases();
    refreshEntries();
}

void QuorVersionAndLogsView::selectMinimumLevel(QuorLogLevel level) {
    selectedMinLevel_ = level;
    levelFilter_->setSelectedIndex(
        static_cast<int>(std::ranges::find(filterLevels, level) - filterLevels.begin()));
    refreshEntries();
}

void QuorVersionAndLogsView::refreshEntries() {
    entries_ = logger_.recentEntries(listLimit, selectedMinLevel_);
    showEntries();
}

void QuorVersionAndLogsView::copyLogs() {
    QGuiApplication::clipboard()->setText(logger_.exportPlainText(copyLimit, selectedMinLevel_));
    copiedToast_ = true;
    copyButton_->setText(text(QStringLiteral("Copied"), QStringLiteral("Kopyalandı")));
}

void QuorVersionAndLogsView::clearLogs() {
    logger_.clear();
    refreshEntries();
}

void QuorVersionAndLogsView::showReleases() {
    std::vector<QWidget*> blocks;
    for (const QuorReleaseLogRecord& record : releases_) {
        blocks.push_back(releaseBlock(record));
    }
    fillList(releaseList_, blocks,
             text(QStringLiteral("No release log records found for this build."),
                  QStringLiteral("Bu derleme için sürüm geçmişi kaydı bulunamadı.")));
}

void QuorVersionAndLogsView::showEntries() {
    std::vector<QWidget*> rows;
    for (const QuorLogEntry& entry : entries_) {
        rows.push_back(new QuorLogEntryRow(entry, palette_));
    }
    fillList(entryList_, rows,
             text(QStringLiteral("No runtime log entries match the filter yet."),
                  QStringLiteral("Filtreye uyan çalışma logu henüz yok.")));
}

}  // namespace tavigo
