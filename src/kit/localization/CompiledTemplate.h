#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tavigo {

// A catalog template ready for matching: the English side cut at its placeholders {0}, {1} ...
// (which must appear in ascending order), and the translation to fill with what the placeholders
// captured.
struct CompiledTemplate {
    QStringList sourceLiterals;  // one more than placeholderCount
    int placeholderCount{};
    QString targetTemplate;
    int literalWeight{};  // characters of all literals together; the more, the more specific

    // None when the source has no {0}, or when its literals add up to fewer than 2 characters.
    static std::optional<CompiledTemplate> compile(const QString& source, const QString& target);

    // The translation of `english` when it has this template's shape with a non-empty text at every
    // placeholder. Captured texts are inserted as they are, even when they look like placeholders.
    [[nodiscard]] std::optional<QString> apply(const QString& english) const;

    bool operator==(const CompiledTemplate&) const = default;
};

}  // namespace tavigo
