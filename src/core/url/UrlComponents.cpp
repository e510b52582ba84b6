#include "core/url/UrlComponents.h"

#include <QByteArray>
#include <algorithm>

namespace tavigo {

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isSchemeText(QStringView text) {
    return !text.isEmpty() && isAsciiLetter(text.front()) &&
           std::all_of(text.begin(), text.end(), [](QChar c) {
               return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
           });
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "%41" becomes "A"; a "%" without two hex digits after it stays as written. Decoded bytes that are
// not UTF-8 become replacement characters.
QString percentDecoded(QStringView text) {
    if (!text.contains(u'%')) {
        return text.toString();
    }
    const QByteArray encoded = text.toUtf8();
    QByteArray decoded;
    decoded.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const int high = i + 2 < encoded.size() ? hexDigitValue(encoded[i + 1]) : -1;
        const int low = i + 2 < encoded.size() ? hexDigitValue(encoded[i + 2]) : -1;
        if (encoded[i] == '%' && high >= 0 && low >= 0) {
            decoded.append(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.append(encoded[i]);
        }
    }
    return QString::fromUtf8(decoded);
}

// Whether a query item's name, still encoded, decodes to `lowerName` in lower case. Plain ASCII names,
// the usual case, are compared in place: a hostile query of millions of items costs no copies.
bool nameMatches(QStringView rawName, QLatin1StringView lowerName) {
    const bool plain =
        std::all_of(rawName.begin(), rawName.end(), [](QChar c) { return c.unicode() < 0x80 && c != u'%'; });
    if (plain) {
        return rawName.compare(lowerName, Qt::CaseInsensitive) == 0;
    }
    return percentDecoded(rawName).toLower() == lowerName;
}

QStringView upTo(QStringView text, QChar stop) {
    const qsizetype index = text.indexOf(stop);
    return index < 0 ? text : text.first(index);
}

// The host of an authority "user:password@host:port".
QString hostOf(QStringView authority) {
    const QStringView hostAndPort = authority.sliced(authority.lastIndexOf(u'@') + 1);
    return percentDecoded(upTo(hostAndPort, u':'));
}

}  // namespace

std::optional<UrlComponents> UrlComponents::parse(QStringView text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0 || !isSchemeText(text.first(colon))) {
        return std::nullopt;
    }
    UrlComponents url{text.first(colon).toString(), {}, {}};
    const QStringView beforeFragment = upTo(text.sliced(colon + 1), u'#');
    const QStringView hierarchy = upTo(beforeFragment, u'?');
    if (hierarchy.size() < beforeFragment.size()) {
        url.query = beforeFragment.sliced(hierarchy.size() + 1).toString();
    }
    if (hierarchy.startsWith(u"//")) {
        url.host = hostOf(upTo(hierarchy.sliced(2), u'/'));
    }
    return url;
}

std::optional<UrlQueryItem> UrlComponents::queryItem(QLatin1StringView lowerName) const {
    const QStringView items(query);
    for (qsizetype start = 0; start <= items.size(); ++start) {
        const QStringView item = upTo(items.sliced(start), u'&');
        start += item.size();
        const QStringView rawName = upTo(item, u'=');
        if (!nameMatches(rawName, lowerName)) {
            continue;
        }
        if (rawName.size() == item.size()) {
            return UrlQueryItem{percentDecoded(rawName), std::nullopt};
        }
        return UrlQueryItem{percentDecoded(rawName), percentDecoded(item.sliced(rawName.size() + 1))};
    }
    return std::nullopt;
}

}  // namespace tavigo
