#include "kit/design/QuorTitlebarPreferences.h"

namespace tavigo {

QuorTitlebarDoubleClickAction quorTitlebarDoubleClickAction(QStringView gnomeValue) {
    const QStringView value = gnomeValue.trimmed();
    if (value == u"minimize") {
        return QuorTitlebarDoubleClickAction::minimize;
    }
    if (value == u"none") {
        return QuorTitlebarDoubleClickAction::none;
    }
    return QuorTitlebarDoubleClickAction::zoom;
}

}  // namespace tavigo
