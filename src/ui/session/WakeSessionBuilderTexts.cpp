#include "ui/session/WakeSessionBuilderTexts.h"

#include <cmath>

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

QString t(const char16_t* en, const char16_t* tr, QuorLanguage language) {
    return quorText(QString::fromUtf16(en), QString::fromUtf16(tr), language);
}

}  // namespace

WakeBuilderModeTexts wakeBuilderModeTexts(CustomModeSelection mode, QuorLanguage language) {
    switch (mode) {
        case CustomModeSelection::duration:
            return {t(u"Duration", u"Süre", language), QStringLiteral("timer"),
                    t(u"Choose exact hours and minutes to keep your computer awake.",
                      u"Bilgisayarın uyanık kalacağı tam saat ve dakikayı belirleyin.", language),
                    t(u"Start Timed Session", u"Süreli Oturumu Başlat", language)};
        case CustomModeSelection::untilTime:
            return {
                t(u"Until Time", u"Saate Kadar", language), QStringLiteral("clock"),
                t(u"Stay awake until a specific wall-clock time (automatically wraps to tomorrow if already "
                  u"passed today).",
                  u"Belirli bir saate kadar uyanık kal (saat bugün geçtiyse otomatik yarına sarar).",
                  language),
                t(u"Keep Awake Until Time", u"Bu Saate Kadar Uyanık Tut", language)};
        case CustomModeSelection::whileApp:
            return {t(u"While App", u"Uygulama", language), QStringLiteral("app.dashed"),
                    t(u"Keep the computer awake as long as the chosen app is running. Ends automatically the "
                      u"moment it quits.",
                      u"Seçilen uygulama açık kaldığı sürece bilgisayar uyanık kalır; uygulama kapandığında "
                      u"oturum "
                      u"otomatik biter.",
                      language),
                    t(u"Watch App", u"Uygulamayı İzle", language)};
        case CustomModeSelection::whileFile:
            return {
                t(u"While File", u"Dosya", language), QStringLiteral("doc.badge.clock"),
                t(u"Ideal for large downloads, video renders, or backups: stays awake while the file keeps "
                  u"changing, and ends once it settles.",
                  u"Büyük indirmeler, video render veya yedeklemeler için ideal: dosya büyüdüğü/değiştiği "
                  u"sürece uyanık tutar, durunca bitirir.",
                  language),
                t(u"Watch File", u"Dosyayı İzle", language)};
        case CustomModeSelection::untilBattery:
            break;
    }
    return {t(u"Battery %", u"Pil %", language), QStringLiteral("battery.50percent"),
            t(u"Stay awake while on battery until charge reaches your target threshold.",
              u"Pil modundayken şarj belirlediğiniz yüzdeye inene kadar uyanık kalın.", language),
            t(u"Start Battery-Bounded", u"Pil Sınırlı Başlat", language)};
}

WakeBuilderInputTexts wakeBuilderInputTexts(QuorLanguage language) {
    return {
        .title = t(u"Custom Session Builder", u"Özel Oturum Oluşturucu", language),
        .hoursPrefix = t(u"Hours: ", u"Saat: ", language),
        .minutesPrefix = t(u"Minutes: ", u"Dakika: ", language),
        .targetTime = t(u"Target Time", u"Hedef Saat", language),
        .runningApplication = t(u"Running Application", u"Çalışan Uygulama", language),
        .selectAnApp = t(u"Select an app...", u"Bir uygulama seçin...", language),
        .pathPlaceholder = t(u"Path to file...", u"İzlenecek dosya yolu...", language),
        .chooseFile = t(u"Choose File", u"Dosya Seç", language),
        // English puts the value between "Stop at ≤ " and "%"; Turkish between "Pil ≤ %" and " olunca dur".
        .batteryPrefix = t(u"Stop at ≤ ", u"Pil ≤ %", language),
        .batterySuffix = t(u"%", u" olunca dur", language),
    };
}

QString wakeSettleTimeoutText(double seconds, QuorLanguage language) {
    return t(u"Settle timeout: ", u"Değişim durma süresi: ", language) +
           QString::number(std::lround(seconds)) + t(u"s", u" sn", language);
}

}  // namespace tavigo
