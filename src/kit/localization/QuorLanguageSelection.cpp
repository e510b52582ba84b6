#include "kit/localization/QuorLanguageSelection.h"

#include <QHashFunctions>

namespace tavigo {

QuorLanguage QuorLanguageSelection::resolvedLanguage() const {
    if (const auto* chosen = std::get_if<Explicit>(&value)) {
        return chosen->language;
    }
    return quorSystemResolvedLanguage();
}

size_t qHash(const QuorLanguageSelection& selection, size_t seed) {
    const int language =
        selection.isSystem()
            ? -1
            : static_cast<int>(std::get<QuorLanguageSelection::Explicit>(selection.value).language);
    return ::qHash(language, seed);
}

}  // namespace tavigo
