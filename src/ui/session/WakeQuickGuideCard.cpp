#include "ui/session/WakeQuickGuideCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "kit/localization/QuorLocalizationStore.h"
#include "ui/session/WakeDashboardPieces.h"

namespace tavigo {
namespace {

// A key caption and what it does.
QWidget* guidePill(const QString& keys, const QString& text) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* pill = new QWidget;
    auto* row = new QHBoxLayout(pill);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(wakeCapsule(keys, quorMonospacedFont(11, QFont::DemiBold), tokens.textPrimary,
                               tokens.surface2, tokens.borderStrong));
    QLabel* label = quorTextLabel(text, quorFont(12), tokens.textSecondary);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(label, 1);
    return pill;
}

QWidget* guideContent(QuorLanguage language) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(wakeCardHeading(
        QStringLiteral("command"), quorText(QStringLiteral("Quick Controls & Tray Guide"),
                                            QStringLiteral("Hızlı Kontroller & Tepsi Rehberi"), language)));
    column->addWidget(guidePill(
        QStringLiteral("Ctrl+Alt+W"),
        quorText(QStringLiteral("Toggle Indefinite"), QStringLiteral("Süresiz Aç/Kapa"), language)));
    column->addWidget(guidePill(
        QStringLiteral("Ctrl+Alt+Shift+D"),
        quorText(QStringLiteral("Sleep Display Only"), QStringLiteral("Sadece Ekranı Uyut"), language)));
    column->addWidget(
        guidePill(quorText(QStringLiteral("Right-Click"), QStringLiteral("Sağ Tık"), language),
                  quorText(QStringLiteral("Instant Toggle"), QStringLiteral("Anında Aç/Kapa"), language)));
    return content;
}

}  // namespace

WakeQuickGuideCard::WakeQuickGuideCard(QuorLanguage language, QWidget* parent)
    : QuorGlassCard(18, 16, parent) {
    retitle(language);
}

void WakeQuickGuideCard::retitle(QuorLanguage language) {
    if (content_ != nullptr) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = guideContent(language);
    contentLayout()->addWidget(content_);
}

}  // namespace tavigo
