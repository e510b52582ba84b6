#pragma once

#include <QString>

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

// A text pair of the Session tab in `language`; the pair is written as UTF-16 literals.
inline QString wakeText(const char16_t* en, const char16_t* tr, QuorLanguage language) {
    return quorText(QString::fromUtf16(en), QString::fromUtf16(tr), language);
}

}  // namespace tavigo
