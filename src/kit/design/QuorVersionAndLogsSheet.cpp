#include "kit/design/QuorVersionAndLogsSheet.h"

#include <QVBoxLayout>

#include "kit/design/QuorGroundBackground.h"
#include "kit/design/QuorVersionAndLogsView.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

QuorVersionAndLogsSheet::QuorVersionAndLogsSheet(QSize size, const QString& appName,
                                                 const QuorAppVersion& version, QuorAppLogger& logger,
                                                 QuorProductPalette palette, QuorLanguage language,
                                                 QWidget* parent)
    : QDialog(parent != nullptr ? parent->window() : nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(size);
    setWindowTitle(quorText(QStringLiteral("Version & Logs"), QStringLiteral("Sürüm & Loglar"), language));
    auto* ground = new QuorGroundBackground(palette, this);
    view_ = new QuorVersionAndLogsView(
        appName, version, logger, palette, language, {}, [this] { accept(); }, ground);
    auto* groundLayout = new QVBoxLayout(ground);
    groundLayout->setContentsMargins(0, 0, 0, 0);
    groundLayout->addWidget(view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ground);
}

}  // namespace tavigo
