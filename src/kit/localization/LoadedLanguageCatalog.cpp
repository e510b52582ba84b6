#include "kit/localization/LoadedLanguageCatalog.h"

#include <algorithm>

namespace tavigo {

namespace {

using TemplateIndex = QHash<QString, std::vector<CompiledTemplate>>;

// The 3-character edge of a literal, or the 2-character one when the literal has exactly 2.
QString indexKey(const QString& literal, bool fromStart) {
    const qsizetype length = std::min<qsizetype>(literal.size(), 3);
    return fromStart ? literal.first(length) : literal.last(length);
}

std::optional<QString> applyFirst(const TemplateIndex& index, const QString& key, const QString& english) {
    const auto list = index.constFind(key);
    if (list == index.cend()) {
        return std::nullopt;
    }
    for (const CompiledTemplate& candidate : *list) {
        if (auto translated = candidate.apply(english)) {
            return translated;
        }
    }
    return std::nullopt;
}

// Tries the list under the 3-character edge of the text, then the one under the 2-character edge.
std::optional<QString> lookupTemplates(const TemplateIndex& index, const QString& english, bool fromStart) {
    if (index.isEmpty() || english.size() <= 2) {
        return std::nullopt;
    }
    for (const qsizetype length : {3, 2}) {
        const QString key = fromStart ? english.first(length) : english.last(length);
        if (auto translated = applyFirst(index, key, english)) {
            return translated;
        }
    }
    return std::nullopt;
}

}  // namespace

LoadedLanguageCatalog LoadedLanguageCatalog::build(const QuorStringMap& strings,
                                                   const QuorStringMap& templates) {
    LoadedLanguageCatalog catalog;
    for (auto entry = strings.cbegin(); entry != strings.cend(); ++entry) {
        if (!entry.value().isEmpty()) {
            catalog.strings.insert(entry.key(), entry.value());
        }
    }
    for (auto entry = templates.cbegin(); entry != templates.cend(); ++entry) {
        if (entry.value().isEmpty()) {
            continue;
        }
        std::optional<CompiledTemplate> compiled = CompiledTemplate::compile(entry.key(), entry.value());
        if (!compiled) {
            continue;
        }
        const QString& first = compiled->sourceLiterals.first();
        const QString& last = compiled->sourceLiterals.last();
        if (first.size() >= 2) {
            catalog.byPrefix[indexKey(first, true)].push_back(std::move(*compiled));
        } else if (last.size() >= 2) {
            catalog.bySuffix[indexKey(last, false)].push_back(std::move(*compiled));
        }
    }
    for (TemplateIndex* index : {&catalog.byPrefix, &catalog.bySuffix}) {
        for (std::vector<CompiledTemplate>& list : *index) {
            std::stable_sort(list.begin(), list.end(),
                             [](const CompiledTemplate& a, const CompiledTemplate& b) {
                                 return a.literalWeight > b.literalWeight;
                             });
        }
    }
    return catalog;
}

std::optional<QString> LoadedLanguageCatalog::lookup(const QString& key, const QString& english) const {
    if (!key.isEmpty()) {
        if (const QString hit = strings.value(key); !hit.isEmpty()) {
            return hit;
        }
    }
    if (const QString hit = strings.value(english); !hit.isEmpty()) {
        return hit;
    }
    if (auto translated = lookupTemplates(byPrefix, english, true)) {
        return translated;
    }
    return lookupTemplates(bySuffix, english, false);
}

}  // namespace tavigo
