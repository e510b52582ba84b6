#include <gtest/gtest.h>

#include "InspectorScreen.h"

namespace tavigo::testing {
namespace {

// A laptop on its charger with the closed-display permission remembered, one inhibitor, one drive
// (pulsed once), the cursor nudge chosen without pointer input, and a guard's lid lock left behind.
void fixedState(InspectorScreen& screen) {
    ControllerRig& rig = screen.rig.controller;
    rig.assertions->entries = {
        SystemAssertionEntry::make(900, QStringLiteral("firefox"), QStringLiteral("idle"),
                                   QStringLiteral("Playing video"), true, true, false)};
    rig.environment->machine.mountedExternalVolumes = {
        {QStringLiteral("Backup"), QStringLiteral("/media/u/Backup"), true, 1000, 500}};
    rig.environment->machine.userIdleSeconds = 42.7;
    rig.guard->kernelSleepDisabled = true;
    rig.writeSettings([](WakeSettings& settings) {
        settings.activityPulseMode = ActivityPulseMode::microCursorJiggle;
        settings.activityPulseIdleThresholdSeconds = 120;
        settings.diskKeepAlive = DiskKeepAliveConfig::make(true, 60, {QStringLiteral("/media/u/Backup")});
    });
}

TEST(WakeInspectorTextsTest, TheVisibleTextsInEnglishAndTurkish) {
    const QStringList english{
        "Who's Keeping My Computer Awake? (Live logind Inhibitors)",
        "1",
        "Reads every process's sleep inhibitors directly from logind (`ListInhibitors`) and the session "
        "manager "
        "with zero root privileges.",
        "Filter process...",
        "Refresh",
        "firefox",
        "PID 900",
        "Playing video",
        "Display",
        "System",
        "Drive Keep-Alive (Anti Spin-Down)",
        "Sends safe, non-destructive metadata read pulses (`statfs`/`readdir`) to selected external "
        "HDD/SSD/NAS "
        "volumes during active sessions so drives never spin down.",
        "Interval: 60s",
        "Backup",
        "/media/u/Backup",
        "Total pulses: 1",
        "Pulse Now",
        "Smart Idle-Reset (Anti-Away Pulse)",
        "Optional: only triggers while an Tavigo session is active AND you have been idle longer than the "
        "threshold. Never interrupts while you type or move the mouse.",
        "Off",
        "Simulated Activity (No Cursor)",
        "Micro ±1px Cursor",
        "Idle threshold: 120s",
        "X11 session with XTEST needed for ±1px cursor return (falling back to simulated activity).",
        "Check Again",
        "Current idle time: 42s",
        "Closed-Display Guard & Display Action",
        "Fail-safe Closed-Display Mode only runs on AC power. Admin permission is remembered after the first "
        "approval; unplugging the charger cancels it in <1s and sleeps immediately if the lid is closed.",
        "Lid: Open",
        "Lid-switch inhibitor: 1 (ON)",
        "Admin permission remembered (passwordless)",
        "Revoke",
        "Enable Closed-Display (AC)",
        "Sleep Display Now",
        "A lid-switch inhibitor from another Tavigo guard is active.",
        "Restore Sleep",
    };
    const QStringList turkish{
        "Bilgisayarımı Kim Uyanık Tutuyor? (Canlı logind İnceleyici)",
        "1",
        "Tüm süreçlerin uyku engelleyicilerini root yetkisi olmadan doğrudan logind ve oturum yöneticisi "
        "üzerinden "
        "canlı okur.",
        "Süreç filtrele...",
        "Yenile",
        "firefox",
        "PID 900",
        "Playing video",
        "Ekran",
        "Sistem",
        "Harici Disk Uyanık Tutucu",
        "Aktif oturumlarda seçili harici HDD/SSD/NAS disklerine çöp dosya yazmadan güvenli metadata okuma "
        "nabzı "
        "gönderir; disk uyumasını önler.",
        "Aralık: 60 sn",
        "Backup",
        "/media/u/Backup",
        "Toplam nabız: 1",
        "Şimdi Nabız Gönder",
        "Akıllı Aktivite Nabzı (Uzakta Koruyucu)",
        "Opsiyonel: yalnızca Tavigo aktifken VE belirlenen süredir hareketsizseniz devreye girer. Çalışırken "
        "asla "
        "müdahale etmez.",
        "Kapalı",
        "Sanal Aktivite Nabzı (İmleçsiz)",
        "Mikro ±1px İmleç",
        "Hareketsizlik eşiği: 120 sn",
        "±1px imleç için XTEST destekli X11 oturumu gerekli (şimdilik sanal aktivite nabzı kullanılıyor).",
        "Yeniden Denetle",
        "Anlık hareketsizlik: 42 sn",
        "Kapalı Kapak Koruması & Ekran İşlemi",
        "Güvenlik korumalı Kapalı Kapak Modu yalnızca şarjda çalışır. İlk onaydan sonra yönetici yetkisi "
        "hatırlanır; şarj kablosu çıkarıldığında <1 sn içinde iptal edilir ve kapak kapalıysa dizüstü "
        "bilgisayarı "
        "anında uyutur.",
        "Kapak: Açık",
        "Lid-switch inhibitor: 1 (ON)",
        "Yönetici yetkisi hatırlandı (parolasız)",
        "Yetkiyi Kaldır",
        "Kapalı Kapak Başlat (Şarjda)",
        "Ekranı Hemen Uyut",
        "Sistemde başka bir Tavigo korumasına ait kapak anahtarı engelleyicisi aktif görünüyor.",
        "Uykuyu Geri Yükle",
    };
    InspectorScreen screen;
    fixedState(screen);
    screen.show();
    screen.rig.vm().triggerDiskPulseNow();
    EXPECT_EQ(screen.visibleTexts(), english);
    screen.rig.vm().setLanguage(QuorLanguage::tr);
    EXPECT_EQ(screen.visibleTexts(), turkish);
}

}  // namespace
}  // namespace tavigo::testing
