#include "ui/history/WakeHistoryClearDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorGroundBackground.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

WakeHistoryClearDialog::WakeHistoryClearDialog(QuorLanguage language, QWidget* parent)
    : QDialog(parent),
      cancel_(new QuorButton(QuorButtonKind::glass,
                             quorText(QStringLiteral("Cancel"), QStringLiteral("Vazgeç"), language))),
      confirm_(new QuorButton(QuorButtonKind::primary,
                              quorText(QStringLiteral("Clear"), QStringLiteral("Temizle"), language))) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const auto text = [language](const QString& en, const QString& tr) { return quorText(en, tr, language); };
    setWindowTitle(text(QStringLiteral("Clear History"), QStringLiteral("Geçmişi Temizle")));
    setFixedWidth(width);
    cancel_->setObjectName(QStringLiteral("cancelClearButton"));
    confirm_->setObjectName(QStringLiteral("confirmClearButton"));
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(confirm_, &QAbstractButton::clicked, this, &QDialog::accept);

    auto* card = new QuorGlassCard(18, 14);
    QVBoxLayout* content = card->contentLayout();
    content->setSpacing(10);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(new QuorSymbolView(QStringLiteral("trash"), tokens.danger, 20), 0, Qt::AlignTop);
    QLabel* question = quorTextLabel(
        text(QStringLiteral("Clear all session history?"), QStringLiteral("Tüm oturum geçmişi silinsin mi?")),
        quorFont(14, QFont::Bold), tokens.textPrimary);
    question->setWordWrap(true);
    heading->addWidget(question, 1);
    content->addLayout(heading);
    QLabel* detail =
        quorTextLabel(text(QStringLiteral("Every finished session is deleted. This cannot be undone."),
                           QStringLiteral("Tamamlanan tüm oturumlar silinir. Bu işlem geri alınamaz.")),
                      quorFont(12), tokens.textSecondary);
    detail->setWordWrap(true);
    content->addWidget(detail);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(confirm_);
    content->addSpacing(4);
    content->addLayout(buttons);

    auto* ground = new QuorGroundBackground(QuorProductPalette::deepAmber);
    auto* groundLayout = new QVBoxLayout(ground);
    groundLayout->setContentsMargins(14, 14, 14, 14);
    groundLayout->addWidget(card);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ground);
    cancel_->setFocus();
}

}  // namespace tavigo
