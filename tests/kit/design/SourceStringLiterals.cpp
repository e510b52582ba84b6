#include "SourceStringLiterals.h"

namespace tavigo::testing {
namespace {

// The index just past a quoted run that opens at `open` (a `"` or a `'`), skipping escapes.
qsizetype endOfQuoted(const QString& source, qsizetype open) {
    const QChar quote = source[open];
    qsizetype index = open + 1;
    while (index < source.size() && source[index] != quote) {
        index += source[index] == u'\\' ? 2 : 1;
    }
    return std::min(index + 1, source.size());
}

// The index just past a raw string literal whose `"` is at `open`: R"delimiter( … )delimiter".
qsizetype endOfRaw(const QString& source, qsizetype open) {
    const qsizetype paren = source.indexOf(u'(', open);
    const QString closing = u')' + source.mid(open + 1, paren - open - 1) + u'"';
    const qsizetype close = source.indexOf(closing, paren);
    return close < 0 ? source.size() : close + closing.size();
}

}  // namespace

QStringList stringLiteralsOf(const QString& source) {
    QStringList literals;
    qsizetype index = 0;
    while (index < source.size()) {
        const QStringView rest = QStringView(source).mid(index);
        if (rest.startsWith(u"//")) {
            const qsizetype end = source.indexOf(u'\n', index);
            index = end < 0 ? source.size() : end;
        } else if (rest.startsWith(u"/*")) {
            const qsizetype end = source.indexOf(u"*/", index + 2);
            index = end < 0 ? source.size() : end + 2;
        } else if (source[index] == u'\'') {
            index = endOfQuoted(source, index);
        } else if (source[index] == u'"') {
            const bool raw = index > 0 && source[index - 1] == u'R';
            const qsizetype end = raw ? endOfRaw(source, index) : endOfQuoted(source, index);
            if (!raw) {
                literals << source.mid(index + 1, end - index - 2);
            }
            index = end;
        } else {
            ++index;
        }
    }
    return literals;
}

}  // namespace tavigo::testing
