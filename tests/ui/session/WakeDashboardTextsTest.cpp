#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include "DashboardRig.h"

namespace tavigo::testing {
namespace {

// What a widget shows as text: a label's or a button's text, a field's text or its placeholder,
// a stepper's or a picker's shown value.
QString shownText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* box = qobject_cast<QAbstractSpinBox*>(widget)) {
        return box->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentText();
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        if (qobject_cast<QAbstractSpinBox*>(field->parent()) != nullptr) {
            return {};
        }
        return field->text().isEmpty() ? field->placeholderText() : field->text();
    }
    return {};
}

// Every text the tab shows now, sorted.
QStringList visibleTexts(QWidget* root) {
    QStringList texts;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QString text = shownText(widget);
        if (!text.isEmpty() && widget->isVisibleTo(root)) {
            texts << text;
        }
    }
    texts.sort();
    return texts;
}

QStringList telemetry(bool turkish) {
    if (turkish) {
        return {"Güç", "100% · AC", "Ekranlar", "1 (0 harici)", "CPU",    "0%",
                "Ağ",  "0 KB/s",    "Ses",      "Sessiz",       "Termal", "Normal"};
    }
    return {"Power",   "100% · AC", "Displays", "1 (0 ext)", "CPU",     "0%",
            "Network", "0 KB/s",    "Audio",    "Silent",    "Thermal", "Nominal"};
}

QStringList builderAndGuide(bool turkish) {
    if (turkish) {
        return {"Özel Oturum Oluşturucu",
                "Süre",
                "Saate Kadar",
                "Uygulama",
                "Dosya",
                "Pil %",
                "Hızlı Kontroller & Tepsi Rehberi",
                "Ctrl+Alt+W",
                "Süresiz Aç/Kapa",
                "Ctrl+Alt+Shift+D",
                "Sadece Ekranı Uyut",
                "Sağ Tık",
                "Anında Aç/Kapa"};
    }
    return {"Custom Session Builder",
            "Duration",
            "Until Time",
            "While App",
            "While File",
            "Battery %",
            "Quick Controls & Tray Guide",
            "Ctrl+Alt+W",
            "Toggle Indefinite",
            "Ctrl+Alt+Shift+D",
            "Sleep Display Only",
            "Right-Click",
            "Instant Toggle"};
}

QStringList policy(bool turkish) {
    if (turkish) {
        return {"Uyku Engelleme Politikası",
                "Ekranı Uyanık Tut",
                "Ekranın kararmasını ve uyumasını engeller",
                "Sistemi Uyanık Tut",
                "CPU, ağ ve arka plan işlerini canlı tutar",
                "Ekran Koruyucuyu Engelle",
                "İmleci kıpırdatmadan sanal kullanıcı aktivitesi",
                "Harici Diskleri Uyanık Tut",
                "Oturum boyunca harici disklerin durmasını önler",
                "Kapalı Kapak Modu (Sadece Şarjda)"};
    }
    return {"Sleep Prevention Policy",
            "Keep Display Awake",
            "Prevents display dimming & sleep",
            "Keep System Awake",
            "Keeps CPU, network & background tasks running",
            "Prevent Screensaver",
            "Simulated local user activity heartbeat (no cursor move)",
            "Keep External Disks Awake",
            "Prevents HDD/NAS spin-down during session",
            "Closed-Display Mode (AC Only)"};
}

QStringList presets(bool turkish) {
    if (turkish) {
        return {"Hızlı Başlat:", "15 Dakika", "30 Dakika", "1 Saat", "2 Saat", "4 Saat", "Süresiz"};
    }
    return {"Quick Start:", "15 Minutes", "30 Minutes", "1 Hour", "2 Hours", "4 Hours", "Indefinitely"};
}

// A fixed state of the controller, the builder panel shown, and the texts of the parts that differ
// from state to state (hero card, builder panel, closed-display subtitle), English then Turkish.
struct TextCase {
    const char* name;
    std::function<void(DashboardRig&)> setUp;
    CustomModeSelection panel;
    QStringList english;
    QStringList turkish;
};

const QStringList idleHeroEnglish{"COMPUTER CAN SLEEP NORMALLY",
                                  "Standby · Ready",
                                  "1 smart trigger(s) armed · Press Ctrl+Alt+W anywhere to toggle.",
                                  "Wake Now",
                                  "1 Hour (1h)",
                                  "Permission remembered (passwordless) · Runs with lid closed"};
const QStringList idleHeroTurkish{"BİLGİSAYAR NORMAL UYKU MODUNDA",
                                  "Beklemede · Hazır",
                                  "1 akıllı tetikleyici hazır · Her yerden Ctrl+Alt+W ile aç/kapat.",
                                  "Uyanık Tut",
                                  "1 Saat Başlat (1h)",
                                  "Yetki hatırlandı (parolasız) · Harici ekransız kapak kapalı çalışır"};

void settle(DashboardRig& dashboard) {
    dashboard.rig.controller.tasks->releaseAll();
}

const TextCase textCases[] = {
    {"idle, duration panel", settle, CustomModeSelection::duration,
     idleHeroEnglish + QStringList{"Choose exact hours and minutes to keep your computer awake.", "Hours: 1",
                                   "Minutes: 30", "Start Timed Session"},
     idleHeroTurkish + QStringList{"Bilgisayarın uyanık kalacağı tam saat ve dakikayı belirleyin.", "Saat: 1",
                                   "Dakika: 30", "Süreli Oturumu Başlat"}},
    {"idle, until-time panel", settle, CustomModeSelection::untilTime,
     idleHeroEnglish +
         QStringList{"Stay awake until a specific wall-clock time (automatically wraps to tomorrow "
                     "if already passed today).",
                     "Target Time", "12:00", "Keep Awake Until Time"},
     idleHeroTurkish +
         QStringList{"Belirli bir saate kadar uyanık kal (saat bugün geçtiyse otomatik yarına sarar).",
                     "Hedef Saat", "12:00", "Bu Saate Kadar Uyanık Tut"}},
    {"idle, battery panel", settle, CustomModeSelection::untilBattery,
     idleHeroEnglish + QStringList{"Stay awake while on battery until charge reaches your target threshold.",
                                   "Stop at ≤ 25%", "Start Battery-Bounded"},
     idleHeroTurkish + QStringList{"Pil modundayken şarj belirlediğiniz yüzdeye inene kadar uyanık kalın.",
                                   "Pil ≤ %25 olunca dur", "Pil Sınırlı Başlat"}},
    {"running timed session, while-file panel",
     [](DashboardRig& dashboard) {
         settle(dashboard);
         dashboard.vm().startSession(WakeSessionMode::duration(5400), std::nullopt,
                                     WakeSessionOrigin::manual());
     },
     CustomModeSelection::whileFile,
     {"COMPUTER IS KEPT AWAKE", "01:30:00", "1h 30m · Ends at 11:30 AM · Origin: Manual", "Display", "System",
      "Stop Session", "+15m", "+30m", "+1h", "Permission remembered (passwordless) · Runs with lid closed",
      "Ideal for large downloads, video renders, or backups: stays awake while the file keeps changing, and "
      "ends "
      "once it settles.",
      "Path to file...", "Choose File", "Settle timeout: 30s", "Watch File"},
     {"BİLGİSAYAR UYANIK TUTULUYOR", "01:30:00", "1 sa 30 dk · Bitiş: 11:30 · Kaynak: Manual", "Ekran",
      "Sistem", "Oturumu Durdur", "+15m", "+30m", "+1h",
      "Yetki hatırlandı (parolasız) · Harici ekransız kapak kapalı çalışır",
      "Büyük indirmeler, video render veya yedeklemeler için ideal: dosya büyüdüğü/değiştiği sürece uyanık "
      "tutar, "
      "durunca bitirir.",
      "İzlenecek dosya yolu...", "Dosya Seç", "Değişim durma süresi: 30 sn", "Dosyayı İzle"}},
    {"rule session with closed-display mode active, while-app panel",
     [](DashboardRig& dashboard) {
         settle(dashboard);
         dashboard.vm().updateSettings(
             [](WakeSettings& settings) { settings.defaultPolicy.allowClosedDisplayMode = true; });
         dashboard.vm().evaluateTriggersNow(dashboard.vm().now());
         settle(dashboard);
     },
     CustomModeSelection::whileApp,
     {"COMPUTER IS KEPT AWAKE", "CLOSED-DISPLAY · AC ONLY", "∞ · 00:00",
      "Indefinitely · Origin: Trigger: Desk", "Display", "System", "Stop Session", "+15m", "+30m", "+1h",
      "Active · Cancels & sleeps instantly if charger unplugs",
      "Keep the computer awake as long as the chosen app is running. Ends automatically the moment it quits.",
      "Running Application", "Select an app...", "Watch App"},
     {"BİLGİSAYAR UYANIK TUTULUYOR", "KAPALI KAPAK · SADECE ŞARJDA", "∞ · 00:00",
      "Süresiz · Kaynak: Trigger: Desk", "Ekran", "Sistem", "Oturumu Durdur", "+15m", "+30m", "+1h",
      "Aktif · Şarj çıkarılınca parolasız anında iptal olur ve uyur",
      "Seçilen uygulama açık kaldığı sürece bilgisayar uyanık kalır; uygulama kapandığında oturum otomatik "
      "biter.",
      "Çalışan Uygulama", "Bir uygulama seçin...", "Uygulamayı İzle"}},
};

QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}

// The texts of `from` that `other` lacks, each as often as it is missing.
QStringList lacking(const QStringList& from, QStringList other) {
    QStringList missing;
    for (const QString& text : from) {
        if (!other.removeOne(text)) {
            missing << text;
        }
    }
    return missing;
}

TEST(WakeDashboardTextsTest, EveryVisibleTextInEnglishAndTurkish) {
    WakePowerPolicy lidClosed = WakePowerPolicy::fullAwake;
    lidClosed.allowClosedDisplayMode = true;
    for (const TextCase& c : textCases) {
        for (const QuorLanguage language : {QuorLanguage::en, QuorLanguage::tr}) {
            DashboardRig dashboard({}, {}, {onChargerRule("Desk", 0, 0, lidClosed)});
            dashboard.vm().setLanguage(language);
            c.setUp(dashboard);
            dashboard.builder().pill(c.panel)->click();
            // New widgets in a shown layout are shown on the next turn of the event loop.
            QCoreApplication::processEvents();
            const bool turkish = language == QuorLanguage::tr;
            const QStringList expected =
                sorted(telemetry(turkish) + builderAndGuide(turkish) + policy(turkish) + presets(turkish) +
                       (turkish ? c.turkish : c.english));
            const QStringList shown = visibleTexts(dashboard.view);
            EXPECT_EQ(shown, expected)
                << c.name << (turkish ? " (Turkish)" : " (English)")
                << "\nmissing: " << lacking(expected, shown).join(" | ").toStdString()
                << "\nunexpected: " << lacking(shown, expected).join(" | ").toStdString();
        }
    }
}

}  // namespace
}  // namespace tavigo::testing
