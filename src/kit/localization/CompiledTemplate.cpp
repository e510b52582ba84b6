#include "kit/localization/CompiledTemplate.h"

#include <QRegularExpression>

namespace tavigo {

namespace {

QString placeholder(int index) {
    return u'{' + QString::number(index) + u'}';
}

// The texts at the placeholders of `inner` (the part of the English text between the first and the
// last literal), split at the middle literals, each found at its first occurrence.
std::optional<QStringList> captureInner(QStringView inner, const QStringList& middleLiterals) {
    QStringList captures;
    qsizetype position = 0;
    for (const QString& literal : middleLiterals) {
        if (literal.isEmpty()) {
            return std::nullopt;
        }
        const qsizetype found = inner.indexOf(literal, position);
        if (found < 0 || found == position) {
            return std::nullopt;
        }
        captures.append(inner.sliced(position, found - position).toString());
        position = found + literal.size();
    }
    if (position >= inner.size()) {
        return std::nullopt;
    }
    captures.append(inner.sliced(position).toString());
    return captures;
}

// Replaces every {j} with captures[j] in one pass over the target, so that a captured text is never
// itself taken for a placeholder.
QString fill(const QString& target, const QStringList& captures) {
    // Per thread: resolution runs on any thread, and a compiled pattern is not shared between them.
    thread_local const QRegularExpression token(QStringLiteral(R"(\{(0|[1-9][0-9]*)\})"));
    QString result;
    qsizetype position = 0;
    for (auto match = token.globalMatch(target); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        bool isNumber = false;
        const int index = next.captured(1).toInt(&isNumber);
        if (!isNumber || index >= captures.size()) {
            continue;
        }
        result += QStringView(target).sliced(position, next.capturedStart() - position);
        result += captures.at(index);
        position = next.capturedEnd();
    }
    result += QStringView(target).sliced(position);
    return result;
}

}  // namespace

std::optional<CompiledTemplate> CompiledTemplate::compile(const QString& source, const QString& target) {
    CompiledTemplate compiled;
    compiled.targetTemplate = target;
    qsizetype position = 0;
    for (;;) {
        const QString token = placeholder(compiled.placeholderCount);
        const qsizetype found = source.indexOf(token, position);
        if (found < 0) {
            break;
        }
        compiled.sourceLiterals.append(source.sliced(position, found - position));
        ++compiled.placeholderCount;
        position = found + token.size();
    }
    if (compiled.placeholderCount == 0) {
        return std::nullopt;
    }
    compiled.sourceLiterals.append(source.sliced(position));
    for (const QString& literal : compiled.sourceLiterals) {
        compiled.literalWeight += static_cast<int>(literal.size());
    }
    if (compiled.literalWeight < 2) {
        return std::nullopt;
    }
    return compiled;
}

std::optional<QString> CompiledTemplate::apply(const QString& english) const {
    const QString& first = sourceLiterals.first();
    const QString& last = sourceLiterals.last();
    if (english.size() < literalWeight || !english.startsWith(first) || !english.endsWith(last)) {
        return std::nullopt;
    }
    const qsizetype innerLength = english.size() - first.size() - last.size();
    if (innerLength < 0) {
        return std::nullopt;
    }
    const QStringList middle = sourceLiterals.mid(1, placeholderCount - 1);
    const auto captures = captureInner(QStringView(english).sliced(first.size(), innerLength), middle);
    if (!captures) {
        return std::nullopt;
    }
    return fill(targetTemplate, *captures);
}

}  // namespace tavigo
