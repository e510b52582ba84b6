#include "controller/WakeStudioTexts.h"

#include <QFileInfo>
#include <algorithm>

#include "core/Overloaded.h"
#include "core/engine/WakeSessionEngine.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

namespace {

QString clockText(int hour, int minute) {
    return QString::asprintf("%02d:%02d", hour, minute);
}

}  // namespace

QString describeMode(const WakeSessionMode& mode, QuorLanguage language) {
    const auto pair = [language](const QString& en, const QString& tr) { return quorText(en, tr, language); };
    return std::visit(Overloaded{
                          [&](const WakeSessionMode::Duration& m) {
                              return pair(WakeSessionEngine::formatHumanDuration(m.seconds, false),
                                          WakeSessionEngine::formatHumanDuration(m.seconds, true));
                          },
                          [&](const WakeSessionMode::UntilTime& m) {
                              const QString time = clockText(m.hour, m.minute);
                              return pair(QStringLiteral("Until ") + time, time + QStringLiteral("'a kadar"));
                          },
                          [&](const WakeSessionMode::WhileAppRunning& m) {
                              return pair(QStringLiteral("While ") + m.appName + QStringLiteral(" runs"),
                                          m.appName + QStringLiteral(" açıkken"));
                          },
                          [&](const WakeSessionMode::WhileFileActive& m) {
                              const QString name = QFileInfo(m.path).fileName();
                              return pair(QStringLiteral("While ") + name + QStringLiteral(" updates"),
                                          name + QStringLiteral(" güncellenirken"));
                          },
                          [&](const WakeSessionMode::UntilBatteryPercent& m) {
                              const QString percent = QString::number(m.minimumPercent);
                              return pair(
                                  QStringLiteral("Until battery ≤ ") + percent + u'%',
                                  QStringLiteral("Pil ≤ %") + percent + QStringLiteral(" olana kadar"));
                          },
                          [&](const WakeSessionMode::WhileProcessRunning& m) {
                              return pair(QStringLiteral("While ") + m.commandName + QStringLiteral(" runs"),
                                          m.commandName + QStringLiteral(" çalışırken"));
                          },
                          [&](const WakeSessionMode::Indefinitely&) {
                              return pair(QStringLiteral("Indefinitely"), QStringLiteral("Süresiz"));
                          },
                      },
                      mode.value);
}

std::optional<QString> compactSessionLabel(const WakeSessionMode& mode,
                                           const std::optional<QDateTime>& endsAt, const QDateTime& now,
                                           QuorLanguage language) {
    if (endsAt) {
        return WakeSessionEngine::formatCompactCountdown(std::max(0.0, secondsBetween(now, *endsAt)));
    }
    return std::visit(Overloaded{
                          [](const WakeSessionMode::WhileAppRunning& m) -> std::optional<QString> {
                              return m.appName.left(8);
                          },
                          [](const WakeSessionMode::WhileProcessRunning& m) -> std::optional<QString> {
                              return m.commandName.left(8);
                          },
                          [language](const WakeSessionMode::WhileFileActive&) -> std::optional<QString> {
                              return quorText(QStringLiteral("File"), QStringLiteral("Dosya"), language);
                          },
                          [](const WakeSessionMode::UntilBatteryPercent& m) -> std::optional<QString> {
                              return QString::number(m.minimumPercent) + u'%';
                          },
                          [](const WakeSessionMode::Indefinitely&) -> std::optional<QString> {
                              return QStringLiteral("∞");
                          },
                          [](const auto&) -> std::optional<QString> { return std::nullopt; },
                      },
                      mode.value);
}

QString describeEndReason(WakeEndReason reason, QuorLanguage language) {
    const auto pair = [language](const char* en, const char* tr) {
        return quorText(QString::fromUtf8(en), QString::fromUtf8(tr), language);
    };
    switch (reason) {
        case WakeEndReason::manualStop:
            return pair("Stopped manually", "Elle durduruldu");
        case WakeEndReason::durationElapsed:
            return pair("Timer finished — computer can sleep normally",
                        "Süre doldu — bilgisayar artık normal uyuyabilir");
        case WakeEndReason::targetTimeReached:
            return pair("Target clock time reached", "Hedef saate ulaşıldı");
        case WakeEndReason::watchedAppExited:
            return pair("Watched app exited — session ended", "İzlenen uygulama kapandı — oturum sonlandı");
        case WakeEndReason::watchedFileSettled:
            return pair("Watched file finished updating", "İzlenen dosya güncellemesi tamamlandı");
        case WakeEndReason::batteryGuardrail:
            return pair("Battery safety cutoff reached — sleep restored",
                        "Düşük pil koruması devrede — uyku izni açıldı");
        case WakeEndReason::thermalGuardrail:
            return pair("Critical thermal state — sleep restored for safety",
                        "Kritik sıcaklık algılandı — güvenlik için kapatıldı");
        case WakeEndReason::chargerDisconnectedClamshell:
            return pair(
                "Charger unplugged — Closed-Display Mode cancelled immediately for bag/thermal safety",
                "Şarj kablosu çıkarıldı — Kapalı Kapak Modu çanta/ısınma güvenliği için anında iptal edildi");
        case WakeEndReason::triggerDeactivated:
            return pair("Trigger conditions no longer match", "Tetikleyici koşulları artık sağlanmıyor");
        case WakeEndReason::replacedByNewSession:
            return pair("Replaced by new session", "Yeni oturumla değiştirildi");
        case WakeEndReason::appTerminating:
            return pair("Application closed", "Uygulama kapatıldı");
    }
    return {};
}

}  // namespace tavigo
