#include "core/url/WakeURLCommand.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "core/url/UrlComponents.h"

namespace tavigo {

namespace {

using namespace Qt::StringLiterals;

// An optional sign and base-10 digits only, within the 64-bit signed range.
std::optional<qint64> parseInteger(QStringView text) {
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) {
        text = text.sliced(1);
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Counted downwards, so that the most negative value fits too.
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9' || __builtin_mul_overflow(value, 10, &value) ||
            __builtin_sub_overflow(value, c.unicode() - u'0', &value)) {
            return std::nullopt;
        }
    }
    if (negative) {
        return value;
    }
    if (value == std::numeric_limits<qint64>::min()) {
        return std::nullopt;
    }
    return -value;
}

std::optional<qint64> integerParameter(const UrlComponents& url, QLatin1StringView name) {
    const std::optional<UrlQueryItem> item = url.queryItem(name);
    if (!item || !item->value) {
        return std::nullopt;
    }
    return parseInteger(*item->value);
}

std::optional<bool> booleanParameter(const UrlComponents& url, QLatin1StringView name) {
    const std::optional<UrlQueryItem> item = url.queryItem(name);
    if (!item || !item->value) {
        return std::nullopt;
    }
    const QString value = item->value->toLower();
    if (value == "1"_L1 || value == "true"_L1 || value == "yes"_L1 || value == "on"_L1) {
        return true;
    }
    if (value == "0"_L1 || value == "false"_L1 || value == "no"_L1 || value == "off"_L1) {
        return false;
    }
    return std::nullopt;
}

// A count given under a long or a short name (the long one wins when usable); negative counts are 0.
qint64 countParameter(const UrlComponents& url, QLatin1StringView name, QLatin1StringView shortName) {
    std::optional<qint64> count = integerParameter(url, name);
    if (!count) {
        count = integerParameter(url, shortName);
    }
    return std::max<qint64>(0, count.value_or(0));
}

// Whole seconds from "minutes"/"m" and "hours"/"h"; absent when the sum leaves the 64-bit range.
std::optional<qint64> requestedSpanSeconds(const UrlComponents& url) {
    qint64 minuteSeconds = 0;
    qint64 hourSeconds = 0;
    qint64 span = 0;
    if (__builtin_mul_overflow(countParameter(url, "minutes"_L1, "m"_L1), 60, &minuteSeconds) ||
        __builtin_mul_overflow(countParameter(url, "hours"_L1, "h"_L1), 3600, &hourSeconds) ||
        __builtin_add_overflow(minuteSeconds, hourSeconds, &span)) {
        return std::nullopt;
    }
    return span;
}

std::optional<WakeURLCommand> extendCommand(const UrlComponents& url) {
    const std::optional<qint64> span = requestedSpanSeconds(url);
    if (!span || *span < WakeURLCommand::minimumSpanSeconds) {
        return std::nullopt;
    }
    return WakeURLCommand::extend(static_cast<double>(std::min(*span, WakeURLCommand::maximumExtendSeconds)));
}

std::optional<WakeURLCommand> startCommand(const UrlComponents& url) {
    const std::optional<bool> keepDisplayAwake = booleanParameter(url, "display"_L1);
    if (booleanParameter(url, "indefinite"_L1) == true || booleanParameter(url, "forever"_L1) == true) {
        return WakeURLCommand::start(WakeSessionMode::indefinitely(), keepDisplayAwake);
    }
    const std::optional<qint64> span = requestedSpanSeconds(url);
    if (!span) {
        return std::nullopt;
    }
    if (*span < WakeURLCommand::minimumSpanSeconds) {
        return WakeURLCommand::start(WakeSessionMode::indefinitely(), keepDisplayAwake);
    }
    const auto seconds = static_cast<double>(std::min(*span, WakeURLCommand::maximumStartSeconds));
    return WakeURLCommand::start(WakeSessionMode::duration(seconds), keepDisplayAwake);
}

bool isOneOf(const QString& word, std::initializer_list<QLatin1StringView> choices) {
    return std::find(choices.begin(), choices.end(), word) != choices.end();
}

}  // namespace

std::optional<WakeURLCommand> WakeURLCommand::parse(const QString& url) {
    const std::optional<UrlComponents> components = UrlComponents::parse(url);
    if (!components || components->scheme.toLower() != "tavigo"_L1) {
        return std::nullopt;
    }
    const QString word = components->host.toLower().trimmed();
    if (word == "toggle"_L1) {
        return toggle();
    }
    if (isOneOf(word, {"stop"_L1, "off"_L1})) {
        return stop();
    }
    if (isOneOf(word, {"sleep-display"_L1, "sleepdisplay"_L1})) {
        return sleepDisplay();
    }
    if (isOneOf(word, {"studio"_L1, "open"_L1})) {
        return openStudio();
    }
    if (word == "extend"_L1) {
        return extendCommand(*components);
    }
    if (isOneOf(word, {"start"_L1, "on"_L1, "wake"_L1})) {
        return startCommand(*components);
    }
    return std::nullopt;
}

std::optional<WakeURLCommand> WakeURLCommand::parse(const QUrl& url) {
    return parse(url.toString(QUrl::FullyEncoded));
}

}  // namespace tavigo
