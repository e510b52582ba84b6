#include "app/TavigoStatusText.h"

#include <QStringList>

#include "core/engine/WakeSessionEngine.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

namespace {

QString line(const QString& en, const QString& tr, QuorLanguage language, const QString& value) {
    return quorText(en, tr, language) + QStringLiteral(": ") + value;
}

QString yesNo(bool value, QuorLanguage language) {
    return value ? quorText(QStringLiteral("yes"), QStringLiteral("evet"), language)
                 : quorText(QStringLiteral("no"), QStringLiteral("hayır"), language);
}

QString localTime(const QDateTime& date) {
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString sessionState(const TavigoStatus& status, QuorLanguage language) {
    if (!status.active) {
        return quorText(QStringLiteral("none"), QStringLiteral("yok"), language);
    }
    return status.awake ? quorText(QStringLiteral("keeping the computer awake"),
                                   QStringLiteral("bilgisayar uyanık tutuluyor"), language)
                        : quorText(QStringLiteral("paused while the screen is locked"),
                                   QStringLiteral("ekran kilitliyken duraklatıldı"), language);
}

QString heldInhibitors(const HeldAssertionStatus& held, QuorLanguage language) {
    QStringList names;
    if (held.displayAssertionActive) {
        names << quorText(QStringLiteral("display"), QStringLiteral("ekran"), language);
    }
    if (held.systemAssertionActive) {
        names << quorText(QStringLiteral("system"), QStringLiteral("sistem"), language);
    }
    if (held.closedDisplayAssertionActive) {
        names << quorText(QStringLiteral("closed display"), QStringLiteral("kapalı kapak"), language);
    }
    if (held.processActivityActive) {
        names << quorText(QStringLiteral("sleep delay"), QStringLiteral("uyku gecikmesi"), language);
    }
    return names.isEmpty() ? quorText(QStringLiteral("none"), QStringLiteral("yok"), language)
                           : names.join(QStringLiteral(", "));
}

}  // namespace

QString tavigoStatusText(const TavigoStatus& status, QuorLanguage language) {
    QStringList lines{
        line(QStringLiteral("Session"), QStringLiteral("Oturum"), language, sessionState(status, language))};
    if (status.mode) {
        lines << line(QStringLiteral("Mode"), QStringLiteral("Mod"), language, status.mode->kindKey());
    }
    if (status.origin) {
        lines << line(QStringLiteral("Started by"), QStringLiteral("Başlatan"), language,
                      WakeSessionEngine::originLabel(*status.origin));
    }
    if (status.startedAt) {
        lines << line(QStringLiteral("Started"), QStringLiteral("Başlangıç"), language,
                      localTime(*status.startedAt));
    }
    if (status.endsAt) {
        lines << line(QStringLiteral("Ends"), QStringLiteral("Bitiş"), language, localTime(*status.endsAt));
    }
    if (status.remainingSeconds) {
        lines << line(QStringLiteral("Remaining"), QStringLiteral("Kalan"), language,
                      WakeSessionEngine::formatHumanDuration(static_cast<double>(*status.remainingSeconds),
                                                             language == QuorLanguage::tr));
    }
    lines << line(QStringLiteral("Inhibitors"), QStringLiteral("Engelleyiciler"), language,
                  heldInhibitors(status.assertions, language))
          << line(QStringLiteral("Closed-display guard"), QStringLiteral("Kapalı kapak koruması"), language,
                  yesNo(status.closedDisplay, language))
          << line(QStringLiteral("Screen locked"), QStringLiteral("Ekran kilitli"), language,
                  yesNo(status.screenLocked, language))
          << line(QStringLiteral("Version"), QStringLiteral("Sürüm"), language, status.version);
    return lines.join(u'\n') + u'\n';
}

}  // namespace tavigo
