#include "kit/design/QuorUnifiedTitlebar.h"

#include "kit/design/QuorWindowEdgeResizer.h"

namespace tavigo {

namespace {

const QString resizerName = QStringLiteral("com.kelvane.unifiedTitlebar");

}  // namespace

void quorConfigureUnifiedTitlebar(QWidget& window) {
    if (!window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        window.setWindowFlag(Qt::FramelessWindowHint);
    }
    if (window.findChild<QuorWindowEdgeResizer*>(resizerName, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* resizer = new QuorWindowEdgeResizer(window);
        resizer->setObjectName(resizerName);
    }
}

}  // namespace tavigo
