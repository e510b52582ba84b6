#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

#include "kit/design/QuorProductPalette.h"
#include "kit/localization/QuorLanguage.h"
#include "kit/logging/QuorAppLogger.h"

namespace tavigo {

class QuorVersionCapsule;

// The app's version as a compact capsule for a window's header; clicking it opens the version and
// logs page in a modal sheet of 720 × 560 points that its close button or Escape dismisses.
class QuorVersionBadgeButton : public QAbstractButton {
    Q_OBJECT

  public:
    static constexpr QSize sheetSize{720, 560};

    // Without a `logger` the app's shared logger is used. `showBuild` adds the build number.
    QuorVersionBadgeButton(QString appName, QuorAppVersion version, QuorAppLogger* logger,
                           QuorProductPalette palette, QuorLanguage language, bool showBuild,
                           QWidget* parent = nullptr);

    // The open sheet, or none.
    [[nodiscard]] QDialog* sheet() const { return sheet_; }
    [[nodiscard]] bool isPresented() const { return sheet_ != nullptr; }
    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void present();

    QString appName_;
    QuorAppVersion version_;
    QuorAppLogger& logger_;
    QuorProductPalette palette_;
    QuorLanguage language_;
    QuorVersionCapsule* capsule_;
    QPointer<QDialog> sheet_;
};

}  // namespace tavigo
