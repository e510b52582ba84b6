#pragma once

#include <QLatin1StringView>
#include <QString>
#include <optional>

namespace tavigo {

// One item of a URL's query: "name=value", or "name" alone (no value).
struct UrlQueryItem {
    QString name;
    std::optional<QString> value;

    bool operator==(const UrlQueryItem&) const = default;
};

// A URL text split into the parts that commands read, the way RFC 3986 splits it. Built by one pass
// over the text, so a hostile URL of many megabytes costs time in proportion to its length.
struct UrlComponents {
    // As written (letter case kept).
    QString scheme;
    // Percent-decoded, without user info and port; empty when the URL has no authority ("//").
    QString host;
    // As written, between "?" and "#"; empty without a query.
    QString query;

    // Absent when the text does not begin with a scheme and ":".
    static std::optional<UrlComponents> parse(QStringView text);

    // The first query item whose percent-decoded name, in lower case, is `lowerName`, decoded; later
    // items of that name are never looked at. "+" stays "+".
    [[nodiscard]] std::optional<UrlQueryItem> queryItem(QLatin1StringView lowerName) const;

    bool operator==(const UrlComponents&) const = default;
};

}  // namespace tavigo
