#include "app/TavigoInvocation.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <optional>

#include "app/TavigoClientTexts.h"
#include "core/url/UrlComponents.h"
#include "core/url/WakeURLCommand.h"

namespace tavigo {

namespace {

using Reply = TavigoInvocation::Reply;
// Option name (without "--") to its value; empty for a flag. A repeated option keeps its last value.
using Options = QHash<QString, QString>;

struct OptionNames {
    QStringList flags;
    QStringList valued;
};

// The caps of a span in each unit, taken from the URL grammar's caps in seconds.
struct SpanCaps {
    qint64 maxSeconds;
    [[nodiscard]] qint64 minutes() const { return maxSeconds / 60; }
    [[nodiscard]] qint64 hours() const { return maxSeconds / 3600; }
};

Reply usageError(QString text) {
    return {TavigoExitCode::usage, std::move(text)};
}

Reply refusal(QString text) {
    return {TavigoExitCode::refused, std::move(text)};
}

std::variant<Options, Reply> readOptions(const QStringList& arguments, const OptionNames& names,
                                         QuorLanguage language) {
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!argument.startsWith(QStringLiteral("--"))) {
            return usageError(clienttext::unknownArgument(argument, language));
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        if (equals < 0 && names.flags.contains(name)) {
            options.insert(name, {});
        } else if (!names.valued.contains(name)) {
            return usageError(clienttext::unknownArgument(argument, language));
        } else if (equals >= 0) {
            options.insert(name, argument.mid(equals + 1));
        } else if (i + 1 < arguments.size()) {
            options.insert(name, arguments.at(++i));
        } else {
            return usageError(clienttext::missingValue(argument, language));
        }
    }
    return options;
}

// A count of decimal digits only, capped at `cap` (so a number of any length reads as the cap).
std::optional<qint64> readCount(const QString& text, qint64 cap) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9') {
            return std::nullopt;
        }
        value = std::min(cap, value * 10 + digit.digitValue());
    }
    return value;
}

// The "minutes=N" or "hours=N" query item of the options, capped; empty when no span was given.
// A span of zero is refused with `belowAMinute`.
std::variant<QString, Reply> readSpan(const Options& options, SpanCaps caps, const QString& belowAMinute,
                                      QuorLanguage language) {
    const bool minutes = options.contains(QStringLiteral("minutes"));
    const bool hours = options.contains(QStringLiteral("hours"));
    if (minutes && hours) {
        return usageError(clienttext::oneSpanOnly(language));
    }
    if (!minutes && !hours) {
        return QString();
    }
    const QString unit = minutes ? QStringLiteral("minutes") : QStringLiteral("hours");
    const QString text = options.value(unit);
    const std::optional<qint64> count = readCount(text, minutes ? caps.minutes() : caps.hours());
    if (!count) {
        return usageError(clienttext::notACount(QStringLiteral("--") + unit, text, language));
    }
    if (*count == 0) {
        return refusal(belowAMinute);
    }
    return QStringLiteral("%1=%2").arg(unit).arg(*count);
}

TavigoInvocation commandURL(const QStringList& items, const QString& word, bool needsSession = false) {
    QString url = QStringLiteral("tavigo://") + word;
    if (!items.isEmpty()) {
        url += u'?' + items.join(u'&');
    }
    return {TavigoInvocation::RunCommand{url, needsSession}};
}

// "--display yes|no" (letter case ignored) when given.
std::variant<std::optional<bool>, Reply> readDisplay(const Options& options, QuorLanguage language) {
    if (!options.contains(QStringLiteral("display"))) {
        return std::optional<bool>();
    }
    const QString display = options.value(QStringLiteral("display"));
    const QString lowered = display.toLower();
    if (lowered != u"yes" && lowered != u"no") {
        return usageError(clienttext::notYesOrNo(display, language));
    }
    return std::optional<bool>(lowered == u"yes");
}

// `start --while-pid PID`: a span does not go with it.
TavigoInvocation followProcess(const Options& options, std::optional<bool> display, QuorLanguage language) {
    for (const char* span : {"minutes", "hours", "indefinite"}) {
        if (options.contains(QLatin1StringView(span))) {
            return {usageError(clienttext::whilePidTakesNoSpan(language))};
        }
    }
    const QString text = options.value(QStringLiteral("while-pid"));
    constexpr qint64 beyondAnyPid = qint64(std::numeric_limits<int>::max()) + 1;
    const std::optional<qint64> processID = readCount(text, beyondAnyPid);
    if (!processID || *processID == 0 || *processID == beyondAnyPid) {
        return {usageError(clienttext::notAProcessID(text, language))};
    }
    return {TavigoInvocation::FollowProcess{static_cast<int>(*processID), display}};
}

TavigoInvocation start(const Options& options, QuorLanguage language) {
    const std::variant<std::optional<bool>, Reply> display = readDisplay(options, language);
    if (const Reply* reply = std::get_if<Reply>(&display)) {
        return {*reply};
    }
    const std::optional<bool> keepDisplayAwake = std::get<std::optional<bool>>(display);
    if (options.contains(QStringLiteral("while-pid"))) {
        return followProcess(options, keepDisplayAwake, language);
    }
    QStringList items;
    const std::variant<QString, Reply> span = readSpan(options, {WakeURLCommand::maximumStartSeconds},
                                                       clienttext::startBelowAMinute(language), language);
    if (const Reply* reply = std::get_if<Reply>(&span)) {
        return {*reply};
    }
    const QString& spanItem = std::get<QString>(span);
    if (options.contains(QStringLiteral("indefinite"))) {
        if (!spanItem.isEmpty()) {
            return {usageError(clienttext::oneSpanOnly(language))};
        }
        items << QStringLiteral("indefinite=yes");
    } else if (!spanItem.isEmpty()) {
        items << spanItem;
    }
    if (keepDisplayAwake) {
        items << (*keepDisplayAwake ? QStringLiteral("display=yes") : QStringLiteral("display=no"));
    }
    return commandURL(items, QStringLiteral("start"));
}

// `status [--json]`, or `status --follow [--json | --format NAME]`.
TavigoInvocation status(const Options& options, QuorLanguage language) {
    const bool json = options.contains(QStringLiteral("json"));
    const bool follow = options.contains(QStringLiteral("follow"));
    if (!options.contains(QStringLiteral("format"))) {
        if (follow) {
            return {
                TavigoInvocation::FollowStatus{json ? TavigoStatusFormat::json : TavigoStatusFormat::plain}};
        }
        return {TavigoInvocation::QueryStatus{json}};
    }
    if (!follow) {
        return {usageError(clienttext::formatNeedsFollow(language))};
    }
    if (json) {
        return {usageError(clienttext::jsonOrFormat(language))};
    }
    static const QHash<QString, TavigoStatusFormat> formats{
        {QStringLiteral("json"), TavigoStatusFormat::json},
        {QStringLiteral("waybar"), TavigoStatusFormat::waybar},
        {QStringLiteral("i3blocks"), TavigoStatusFormat::i3blocks},
        {QStringLiteral("plain"), TavigoStatusFormat::plain},
    };
    const QString name = options.value(QStringLiteral("format"));
    const auto format = formats.constFind(name);
    if (format == formats.constEnd()) {
        return {usageError(clienttext::notAFormat(name, language))};
    }
    return {TavigoInvocation::FollowStatus{*format}};
}

// `run [OPTIONS] [--] COMMAND [ARG…]`: the options end at "--" or at the first word that is not an
// option, so the command's own options ("--help" too) stay the command's.
TavigoInvocation run(const QStringList& arguments, QuorLanguage language) {
    static const OptionNames names{{}, {QStringLiteral("display"), QStringLiteral("reason")}};
    qsizetype index = 0;
    while (index < arguments.size() && arguments.at(index) != u"--" &&
           arguments.at(index).startsWith(QStringLiteral("--"))) {
        const QString& argument = arguments.at(index);
        if (argument == u"--help") {
            return {Reply{TavigoExitCode::done, clienttext::help(language)}};
        }
        const bool valueFollows = !argument.contains(u'=') && names.valued.contains(argument.mid(2));
        index += valueFollows ? 2 : 1;
    }
    const std::variant<Options, Reply> read = readOptions(arguments.mid(0, index), names, language);
    if (const Reply* reply = std::get_if<Reply>(&read)) {
        return {*reply};
    }
    const bool marked = index < arguments.size() && arguments.at(index) == u"--";
    const QStringList command = arguments.mid(marked ? index + 1 : index);
    if (command.isEmpty()) {
        return {usageError(clienttext::runNeedsCommand(language))};
    }
    const Options& options = std::get<Options>(read);
    const std::variant<std::optional<bool>, Reply> display = readDisplay(options, language);
    if (const Reply* reply = std::get_if<Reply>(&display)) {
        return {*reply};
    }
    return {TavigoInvocation::RunProcess{command, options.value(QStringLiteral("reason")),
                                         std::get<std::optional<bool>>(display)}};
}

TavigoInvocation extend(const Options& options, QuorLanguage language) {
    const std::variant<QString, Reply> span = readSpan(options, {WakeURLCommand::maximumExtendSeconds},
                                                       clienttext::extendBelowAMinute(language), language);
    if (const Reply* reply = std::get_if<Reply>(&span)) {
        return {*reply};
    }
    if (std::get<QString>(span).isEmpty()) {
        return {usageError(clienttext::extendNeedsSpan(language))};
    }
    return commandURL({std::get<QString>(span)}, QStringLiteral("extend"));
}

// A client command: its word, then its options.
std::optional<TavigoInvocation> clientCommand(const QString& word, const QStringList& rest,
                                              QuorLanguage language) {
    static const QHash<QString, OptionNames> commands{
        {QStringLiteral("status"),
         {{QStringLiteral("json"), QStringLiteral("follow")}, {QStringLiteral("format")}}},
        {QStringLiteral("start"),
         {{QStringLiteral("indefinite")},
          {QStringLiteral("minutes"), QStringLiteral("hours"), QStringLiteral("display"),
           QStringLiteral("while-pid")}}},
        {QStringLiteral("extend"), {{}, {QStringLiteral("minutes"), QStringLiteral("hours")}}},
        {QStringLiteral("stop"), {}},
        {QStringLiteral("toggle"), {}},
        {QStringLiteral("sleep-display"), {}},
        {QStringLiteral("studio"), {}},
    };
    const auto names = commands.constFind(word);
    if (names == commands.constEnd()) {
        return std::nullopt;
    }
    const std::variant<Options, Reply> read = readOptions(rest, *names, language);
    if (const Reply* reply = std::get_if<Reply>(&read)) {
        return TavigoInvocation{*reply};
    }
    const Options& options = std::get<Options>(read);
    if (word == u"status") {
        return status(options, language);
    }
    if (word == u"start") {
        return start(options, language);
    }
    if (word == u"extend") {
        return extend(options, language);
    }
    return commandURL({}, word, word == u"stop");
}

// `tavigo [--headless] [URL…]`: anything else is a usage error.
TavigoInvocation launch(const QStringList& arguments, QuorLanguage language) {
    TavigoInvocation::LaunchApp launch;
    for (const QString& argument : arguments) {
        if (argument == u"--headless") {
            launch.headless = true;
        } else if (UrlComponents::parse(argument)) {
            launch.urls << argument;
        } else {
            return {usageError(clienttext::unknownArgument(argument, language))};
        }
    }
    return {launch};
}

}  // namespace

TavigoInvocation parseTavigoCommandLine(const QStringList& arguments, QuorLanguage language) {
    // Before the look for "--help": the command's own arguments may hold one.
    if (!arguments.isEmpty() && arguments.first() == u"run") {
        return run(arguments.mid(1), language);
    }
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        return {Reply{TavigoExitCode::done, clienttext::help(language)}};
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        return {Reply{TavigoExitCode::done, clienttext::version()}};
    }
    if (!arguments.isEmpty()) {
        if (std::optional<TavigoInvocation> command =
                clientCommand(arguments.first(), arguments.mid(1), language)) {
            return *command;
        }
    }
    return launch(arguments, language);
}

}  // namespace tavigo
