#pragma once

#include <QString>
#include <QUuid>
#include <array>
#include <optional>
#include <variant>

#include "core/json/JsonCodec.h"

namespace tavigo {

// Who started a session.
struct WakeSessionOrigin {
    struct Manual {
        bool operator==(const Manual&) const = default;
    };
    struct QuickPreset {
        QString label;
        bool operator==(const QuickPreset&) const = default;
    };
    struct Trigger {
        QUuid ruleID;
        QString ruleName;
        bool operator==(const Trigger&) const = default;
    };
    struct LaunchDefault {
        bool operator==(const LaunchDefault&) const = default;
    };

    using Value = std::variant<Manual, QuickPreset, Trigger, LaunchDefault>;
    static constexpr std::array<const char*, 4> caseNames{"manual", "quickPreset", "trigger", "launchDefault"};

    Value value;

    static WakeSessionOrigin manual() { return {Manual{}}; }
    static WakeSessionOrigin quickPreset(QString label) { return {QuickPreset{std::move(label)}}; }
    static WakeSessionOrigin trigger(QUuid ruleID, QString ruleName) { return {Trigger{ruleID, std::move(ruleName)}}; }
    static WakeSessionOrigin launchDefault() { return {LaunchDefault{}}; }

    [[nodiscard]] bool isTriggerDriven() const { return std::holds_alternative<Trigger>(value); }
    [[nodiscard]] std::optional<QUuid> triggerRuleID() const;

    template <class Case>
    [[nodiscard]] const Case* as() const {
        return std::get_if<Case>(&value);
    }

    bool operator==(const WakeSessionOrigin&) const = default;
};

template <>
struct JsonCodec<WakeSessionOrigin> {
    static QJsonValue write(const WakeSessionOrigin& origin);
    static JsonResult<WakeSessionOrigin> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
