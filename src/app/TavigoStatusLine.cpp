#include "app/TavigoStatusLine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "controller/WakeStudioTexts.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

namespace {

QString cssClassOf(const TavigoStatus& status) {
    if (!status.active) {
        return QStringLiteral("idle");
    }
    if (!status.awake) {
        return QStringLiteral("paused");
    }
    return status.closedDisplay ? QStringLiteral("closed-display") : QStringLiteral("awake");
}

QString textOf(const TavigoStatus& status, const QDateTime& now, QuorLanguage language) {
    if (!status.active) {
        return quorText(QStringLiteral("Idle"), QStringLiteral("Boşta"), language);
    }
    if (!status.awake) {
        return quorText(QStringLiteral("Paused"), QStringLiteral("Duraklatıldı"), language);
    }
    const std::optional<QString> label =
        status.mode ? compactSessionLabel(*status.mode, status.endsAt, now, language) : std::nullopt;
    return label.value_or(quorText(QStringLiteral("Awake"), QStringLiteral("Uyanık"), language));
}

QString tooltipOf(const TavigoStatus& status, QuorLanguage language) {
    const auto text = [language](const char* en, const char* tr) {
        return quorText(QString::fromUtf8(en), QString::fromUtf8(tr), language);
    };
    if (!status.active) {
        return text("Tavigo: no session, the computer sleeps as usual",
                    "Tavigo: oturum yok, bilgisayar her zamanki gibi uyur");
    }
    QString tooltip = !status.awake ? text("Tavigo: paused while the screen is locked",
                                           "Tavigo: ekran kilitliyken duraklatıldı")
                      : status.closedDisplay
                          ? text("Tavigo: keeping the computer awake with the lid closed",
                                 "Tavigo: bilgisayar kapağı kapalıyken uyanık tutuluyor")
                          : text("Tavigo: keeping the computer awake", "Tavigo: bilgisayar uyanık tutuluyor");
    if (status.mode) {
        tooltip += QStringLiteral(" · ") + describeMode(*status.mode, language);
    }
    if (status.endsAt) {
        const QString clock = status.endsAt->toLocalTime().toString(QStringLiteral("HH:mm"));
        tooltip += QStringLiteral(" · ") + quorText(QStringLiteral("ends at ") + clock,
                                                    clock + QStringLiteral("'de biter"), language);
    }
    return tooltip;
}

int percentageOf(const TavigoStatus& status, const QDateTime& now) {
    if (!status.active || !status.startedAt || !status.endsAt) {
        return 0;
    }
    const qint64 span = status.startedAt->msecsTo(*status.endsAt);
    if (span <= 0) {
        return 100;
    }
    return static_cast<int>(std::clamp<qint64>(status.startedAt->msecsTo(now) * 100 / span, 0, 100));
}

QString i3blocksColour(const QString& cssClass) {
    if (cssClass == u"awake") {
        return QStringLiteral("#4CC38A");
    }
    if (cssClass == u"paused") {
        return QStringLiteral("#E5A50A");
    }
    // Idle keeps the bar's own colour: the key is left out.
    return cssClass == u"closed-display" ? QStringLiteral("#62A0EA") : QString();
}

QString oneLineJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace

TavigoStatusLine makeTavigoStatusLine(const TavigoStatus& status, const QDateTime& now,
                                      QuorLanguage language) {
    return {textOf(status, now, language), tooltipOf(status, language), cssClassOf(status),
            percentageOf(status, now)};
}

QString formatTavigoStatusLine(const TavigoStatus& status, const QDateTime& now, TavigoStatusFormat format,
                               QuorLanguage language) {
    if (format == TavigoStatusFormat::json) {
        // The time left as of `now`, not as of the instance's answer.
        TavigoStatus current = status;
        if (current.endsAt) {
            current.remainingSeconds = std::max<qint64>(0, (now.msecsTo(*current.endsAt) + 999) / 1000);
        }
        return oneLineJson(toJson(current).toObject()) + u'\n';
    }
    const TavigoStatusLine line = makeTavigoStatusLine(status, now, language);
    switch (format) {
        case TavigoStatusFormat::waybar:
            return oneLineJson({{"text", line.text},
                                {"tooltip", line.tooltip},
                                {"class", line.cssClass},
                                {"percentage", line.percentage}}) +
                   u'\n';
        case TavigoStatusFormat::i3blocks: {
            QJsonObject block{{"full_text", line.text}, {"short_text", line.text}};
            if (const QString colour = i3blocksColour(line.cssClass); !colour.isEmpty()) {
                block.insert("color", colour);
            }
            return oneLineJson(block) + u'\n';
        }
        default:
            return line.text + u'\n';
    }
}

}  // namespace tavigo
