#include "kit/design/QuorVersionBadgeButton.h"

#include "kit/design/QuorVersionAndLogsSheet.h"
#include "kit/design/QuorVersionCapsule.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

QuorVersionBadgeButton::QuorVersionBadgeButton(QString appName, QuorAppVersion version, QuorAppLogger* logger,
                                               QuorProductPalette palette, QuorLanguage language,
                                               bool showBuild, QWidget* parent)
    : QAbstractButton(parent),
      appName_(std::move(appName)),
      version_(std::move(version)),
      logger_(logger != nullptr ? *logger : QuorAppLogger::shared(appName_)),
      palette_(palette),
      language_(language),
      capsule_(new QuorVersionCapsule(showBuild ? version_.detailedDisplay() : version_.tag(), this)) {
    capsule_->setAttribute(Qt::WA_TransparentForMouseEvents);
    capsule_->resize(capsule_->sizeHint());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setToolTip(quorText(QStringLiteral("Version %1 — Click to view Release History & Logs"),
                        QStringLiteral("Sürüm %1 — Sürüm Geçmişi ve Logları görmek için tıklayın"), language_)
                   .arg(version_.detailedDisplay()));
    setAccessibleName(capsule_->text());
    connect(this, &QAbstractButton::clicked, this, &QuorVersionBadgeButton::present);
}

QSize QuorVersionBadgeButton::sizeHint() const {
    return capsule_->sizeHint();
}

void QuorVersionBadgeButton::paintEvent(QPaintEvent*) {
    // The capsule child draws the badge.
}

void QuorVersionBadgeButton::present() {
    if (sheet_) {
        return;
    }
    sheet_ = new QuorVersionAndLogsSheet(sheetSize, appName_, version_, logger_, palette_, language_, this);
    sheet_->open();
}

}  // namespace tavigo
