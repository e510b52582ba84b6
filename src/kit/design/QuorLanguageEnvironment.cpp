#include "kit/design/QuorLanguageEnvironment.h"

namespace tavigo {

Qt::LayoutDirection quorLayoutDirection(QuorLanguage language) {
    return quorIsRTL(language) ? Qt::RightToLeft : Qt::LeftToRight;
}

void quorApplyLanguageEnvironment(QWidget& widget, QuorLanguage language) {
    widget.setLocale(quorLocale(language));
    widget.setLayoutDirection(quorLayoutDirection(language));
}

}  // namespace tavigo
