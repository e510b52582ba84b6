#pragma once

#include <QDialog>

#include "kit/design/QuorProductPalette.h"
#include "kit/localization/QuorLanguage.h"
#include "kit/logging/QuorAppLogger.h"

namespace tavigo {

class QuorVersionAndLogsView;

// The version and logs page in a modal sheet of a fixed size over the window of `parent`, on the
// palette's ground. The page's close button, Escape and the window's own close dismiss it; it
// deletes itself once closed.
class QuorVersionAndLogsSheet : public QDialog {
    Q_OBJECT

  public:
    QuorVersionAndLogsSheet(QSize size, const QString& appName, const QuorAppVersion& version,
                            QuorAppLogger& logger, QuorProductPalette palette, QuorLanguage language,
                            QWidget* parent);

    [[nodiscard]] QuorVersionAndLogsView* view() const { return view_; }

  private:
    QuorVersionAndLogsView* view_;
};

}  // namespace tavigo
