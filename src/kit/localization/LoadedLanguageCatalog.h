#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "kit/localization/CompiledTemplate.h"
#include "kit/localization/QuorLocalizationPack.h"

namespace tavigo {

// The translations of one language as resolution uses them: plain strings by key or English text,
// and templates indexed by the first (or else the last) 2 or 3 characters of their English side,
// most specific first. Immutable once built.
struct LoadedLanguageCatalog {
    QHash<QString, QString> strings;
    QHash<QString, std::vector<CompiledTemplate>> byPrefix;
    QHash<QString, std::vector<CompiledTemplate>> bySuffix;

    // Templates with an empty translation, or that do not compile, are dropped; so are strings
    // with an empty translation.
    static LoadedLanguageCatalog build(const QuorStringMap& strings, const QuorStringMap& templates);

    [[nodiscard]] bool isEmpty() const {
        return strings.isEmpty() && byPrefix.isEmpty() && bySuffix.isEmpty();
    }

    // The translation of `english` (looked up first under `key` when one is given), or none.
    [[nodiscard]] std::optional<QString> lookup(const QString& key, const QString& english) const;

    bool operator==(const LoadedLanguageCatalog&) const = default;
};

}  // namespace tavigo
