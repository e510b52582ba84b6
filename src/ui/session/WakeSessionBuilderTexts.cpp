#include "ui/session/WakeSessionBuilderTexts.h"

#include <cmath>

#include "kit/localization/QuorLocalizationStore.h"
#include "ui/session/WakeText.h"

namespace tavigo {

WakeBuilderModeTexts wakeBuilderModeTexts(CustomModeSelection mode, QuorLanguage language) {
    switch (mode) {
        case CustomModeSelection::duration:
            return {wakeText(u"Duration", u"Süre", language), QStringLiteral("timer"),
                    wakeText(u"Choose exact hours and minutes to keep your computer awake.",
                             u"Bilgisayarın uyanık kalacağı tam saat ve dakikayı belirleyin.", language),
                    wakeText(u"Start Timed Session", u"Süreli Oturumu Başlat", language)};
        case CustomModeSelection::untilTime:
            return {
                wakeText(u"Until Time", u"Saate Kadar", language), QStringLiteral("clock"),
                wakeText(u"Stay awake until a specific wall-clock time (automatically wraps to tomorrow if "
                         u"already "
                         u"passed today).",
                         u"Belirli bir saate kadar uyanık kal (saat bugün geçtiyse otomatik yarına sarar).",
                         language),
                wakeText(u"Keep Awake Until Time", u"Bu Saate Kadar Uyanık Tut", language)};
        case CustomModeSelection::whileApp:
            return {
                wakeText(u"While App", u"Uygulama", language), QStringLiteral("app.dashed"),
                wakeText(
                    u"Keep the computer awake as long as the chosen app is running. Ends automatically the "
                    u"moment it quits.",
                    u"Seçilen uygulama açık kaldığı sürece bilgisayar uyanık kalır; uygulama kapandığında "
                    u"oturum "
                    u"otomatik biter.",
                    language),
                wakeText(u"Watch App", u"Uygulamayı İzle", language)};
        case CustomModeSelection::whileFile:
            return {
                wakeText(u"While File", u"Dosya", language), QStringLiteral("doc.badge.clock"),
                wakeText(
                    u"Ideal for large downloads, video renders, or backups: stays awake while the file keeps "
                    u"changing, and ends once it settles.",
                    u"Büyük indirmeler, video render veya yedeklemeler için ideal: dosya büyüdüğü/değiştiği "
                    u"sürece uyanık tutar, durunca bitirir.",
                    language),
                wakeText(u"Watch File", u"Dosyayı İzle", language)};
        case CustomModeSelection::untilBattery:
            break;
    }
    return {wakeText(u"Battery %", u"Pil %", language), QStringLiteral("battery.50percent"),
            wakeText(u"Stay awake while on battery until charge reaches your target threshold.",
                     u"Pil modundayken şarj belirlediğiniz yüzdeye inene kadar uyanık kalın.", language),
            wakeText(u"Start Battery-Bounded", u"Pil Sınırlı Başlat", language)};
}

WakeBuilderInputTexts wakeBuilderInputTexts(QuorLanguage language) {
    return {
        .title = wakeText(u"Custom Session Builder", u"Özel Oturum Oluşturucu", language),
        .hoursPrefix = wakeText(u"Hours: ", u"Saat: ", language),
        .minutesPrefix = wakeText(u"Minutes: ", u"Dakika: ", language),
        .targetTime = wakeText(u"Target Time", u"Hedef Saat", language),
        .runningApplication = wakeText(u"Running Application", u"Çalışan Uygulama", language),
        .selectAnApp = wakeText(u"Select an app...", u"Bir uygulama seçin...", language),
        .pathPlaceholder = wakeText(u"Path to file...", u"İzlenecek dosya yolu...", language),
        .chooseFile = wakeText(u"Choose File", u"Dosya Seç", language),
        // English puts the value between "Stop at ≤ " and "%"; Turkish between "Pil ≤ %" and " olunca dur".
        .batteryPrefix = wakeText(u"Stop at ≤ ", u"Pil ≤ %", language),
        .batterySuffix = wakeText(u"%", u" olunca dur", language),
    };
}

QString wakeSettleTimeoutText(double seconds, QuorLanguage language) {
    const QString whole = QString::number(std::lround(seconds));
    return quorText(QStringLiteral("Settle timeout: ") + whole + u's',
                    QStringLiteral("Değişim durma süresi: ") + whole + QStringLiteral(" sn"), language);
}

}  // namespace tavigo
