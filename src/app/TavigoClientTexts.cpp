#include "app/TavigoClientTexts.h"

#include "kit/localization/QuorLocalizationStore.h"
#include "kit/logging/QuorAppVersion.h"

namespace tavigo::clienttext {

namespace {

QString withHelpPointer(const QString& message, QuorLanguage language) {
    return message + u'\n' +
           quorText(QStringLiteral("Try “tavigo --help”."), QStringLiteral("Yardım için: “tavigo --help”."),
                    language);
}

// A usage error in `language`, `value` (when given) in place of its "%1".
QString usageText(const QString& en, const QString& tr, QuorLanguage language, const QString& value = {}) {
    const QString text = quorText(en, tr, language);
    return withHelpPointer(value.isNull() ? text : text.arg(value), language);
}

}  // namespace

QString help(QuorLanguage language) {
    return quorText(
        QStringLiteral("Usage: tavigo [URL…]\n"
                       "       tavigo --headless [URL…]\n"
                       "       tavigo COMMAND [OPTIONS]\n"
                       "\n"
                       "Keeps the computer awake. Without a command, starts Tavigo, or hands the URLs\n"
                       "(tavigo://…) to the Tavigo that is already running.\n"
                       "\n"
                       "Commands:\n"
                       "  status [--json]           show the running session\n"
                       "  status --follow [--format json|waybar|i3blocks|plain]\n"
                       "                            write a line now and on every change, for status bars\n"
                       "  start [--minutes N | --hours N | --indefinite] [--display yes|no]\n"
                       "                            start a session (until stopped when no span is given)\n"
                       "  start --while-pid PID [--display yes|no]\n"
                       "                            keep awake while the process PID runs\n"
                       "  run [--display yes|no] [--reason TEXT] -- COMMAND [ARG…]\n"
                       "                            run COMMAND and keep awake while it runs; exits\n"
                       "                            with its status (128 + signal when it was killed)\n"
                       "  stop                      stop the running session\n"
                       "  extend --minutes N | --hours N\n"
                       "                            extend the session, or start one that long\n"
                       "  toggle                    start or stop the quick session\n"
                       "  sleep-display             put the display to sleep, keep the system awake\n"
                       "  studio                    open the studio window\n"
                       "\n"
                       "Options:\n"
                       "  --headless                run without tray icon or windows\n"
                       "  --help                    show this help\n"
                       "  --version                 show the version\n"
                       "\n"
                       "Exit status: 0 done, 1 refused, 2 usage error, 3 nothing running,\n"
                       "4 no running Tavigo.\n"),
        QStringLiteral(
            "Kullanım: tavigo [URL…]\n"
            "          tavigo --headless [URL…]\n"
            "          tavigo KOMUT [SEÇENEKLER]\n"
            "\n"
            "Bilgisayarı uyanık tutar. Komut verilmezse Tavigo'yu başlatır ya da URL'leri\n"
            "(tavigo://…) zaten çalışan Tavigo'ya iletir.\n"
            "\n"
            "Komutlar:\n"
            "  status [--json]           çalışan oturumu gösterir\n"
            "  status --follow [--format json|waybar|i3blocks|plain]\n"
            "                            durum çubukları için şimdi ve her değişiklikte bir satır yazar\n"
            "  start [--minutes N | --hours N | --indefinite] [--display yes|no]\n"
            "                            oturum başlatır (süre verilmezse durdurulana kadar)\n"
            "  start --while-pid PID [--display yes|no]\n"
            "                            PID numaralı süreç çalıştıkça uyanık tutar\n"
            "  run [--display yes|no] [--reason METİN] -- KOMUT [ARGÜMAN…]\n"
            "                            KOMUT'u çalıştırır, o çalıştıkça uyanık tutar; onun\n"
            "                            durumuyla çıkar (sonlandırıldıysa 128 + sinyal)\n"
            "  stop                      çalışan oturumu durdurur\n"
            "  extend --minutes N | --hours N\n"
            "                            oturumu uzatır ya da bu uzunlukta bir oturum başlatır\n"
            "  toggle                    hızlı oturumu başlatır ya da durdurur\n"
            "  sleep-display             ekranı uyutur, sistemi uyanık tutar\n"
            "  studio                    stüdyo penceresini açar\n"
            "\n"
            "Seçenekler:\n"
            "  --headless                tepsi simgesi ve pencere olmadan çalışır\n"
            "  --help                    bu yardımı gösterir\n"
            "  --version                 sürümü gösterir\n"
            "\n"
            "Çıkış durumu: 0 tamam, 1 reddedildi, 2 kullanım hatası, 3 çalışan oturum yok,\n"
            "4 çalışan Tavigo yok.\n"),
        language);
}

QString version() {
    return QStringLiteral("Tavigo ") + QuorAppVersion::current().detailedDisplay() + u'\n';
}

QString unknownArgument(const QString& argument, QuorLanguage language) {
    return withHelpPointer(quorText(QStringLiteral("Unknown command or option: %1"),
                                    QStringLiteral("Bilinmeyen komut ya da seçenek: %1"), language)
                               .arg(argument),
                           language);
}

QString missingValue(const QString& option, QuorLanguage language) {
    return withHelpPointer(
        quorText(QStringLiteral("%1 needs a value."), QStringLiteral("%1 bir değer ister."), language)
            .arg(option),
        language);
}

QString notACount(const QString& option, const QString& value, QuorLanguage language) {
    return withHelpPointer(quorText(QStringLiteral("%1 needs a whole number, not “%2”."),
                                    QStringLiteral("%1 bir tam sayı ister, “%2” değil."), language)
                               .arg(option, value),
                           language);
}

QString notYesOrNo(const QString& value, QuorLanguage language) {
    return withHelpPointer(quorText(QStringLiteral("--display takes yes or no, not “%1”."),
                                    QStringLiteral("--display yes ya da no alır, “%1” değil."), language)
                               .arg(value),
                           language);
}

QString oneSpanOnly(QuorLanguage language) {
    return withHelpPointer(
        quorText(QStringLiteral("Give only one of --minutes, --hours and --indefinite."),
                 QStringLiteral("--minutes, --hours ve --indefinite seçeneklerinden yalnızca birini verin."),
                 language),
        language);
}

QString extendNeedsSpan(QuorLanguage language) {
    return withHelpPointer(
        quorText(QStringLiteral("extend needs --minutes N or --hours N."),
                 QStringLiteral("extend için --minutes N ya da --hours N gerekir."), language),
        language);
}

QString whilePidTakesNoSpan(QuorLanguage language) {
    return usageText(
        QStringLiteral("--while-pid does not go with --minutes, --hours or --indefinite."),
        QStringLiteral("--while-pid, --minutes, --hours ya da --indefinite ile birlikte verilemez."),
        language);
}

QString notAProcessID(const QString& value, QuorLanguage language) {
    return usageText(QStringLiteral("--while-pid needs a process id, not “%1”."),
                     QStringLiteral("--while-pid bir süreç numarası ister, “%1” değil."), language, value);
}

QString formatNeedsFollow(QuorLanguage language) {
    return usageText(QStringLiteral("--format goes with --follow."),
                     QStringLiteral("--format, --follow ile birlikte verilir."), language);
}

QString jsonOrFormat(QuorLanguage language) {
    return usageText(QStringLiteral("Give either --json or --format."),
                     QStringLiteral("--json ya da --format seçeneklerinden yalnızca birini verin."),
                     language);
}

QString notAFormat(const QString& value, QuorLanguage language) {
    return usageText(QStringLiteral("--format takes json, waybar, i3blocks or plain, not “%1”."),
                     QStringLiteral("--format json, waybar, i3blocks ya da plain alır, “%1” değil."),
                     language, value);
}

QString runNeedsCommand(QuorLanguage language) {
    return usageText(QStringLiteral("run needs a command: tavigo run -- COMMAND [ARG…]"),
                     QStringLiteral("run bir komut ister: tavigo run -- KOMUT [ARGÜMAN…]"), language);
}

QString startBelowAMinute(QuorLanguage language) {
    return quorText(
        QStringLiteral("A session shorter than a minute is refused; use --indefinite to keep the "
                       "computer awake until you stop it."),
        QStringLiteral("Bir dakikadan kısa oturum reddedildi; bilgisayarı siz durdurana kadar uyanık "
                       "tutmak için --indefinite kullanın."),
        language);
}

QString extendBelowAMinute(QuorLanguage language) {
    return quorText(QStringLiteral("An extension shorter than a minute is refused."),
                    QStringLiteral("Bir dakikadan kısa uzatma reddedildi."), language);
}

QString commandRefused(QuorLanguage language) {
    return quorText(QStringLiteral("Tavigo refused the command."), QStringLiteral("Tavigo komutu reddetti."),
                    language);
}

QString processNotRunning(int processID, QuorLanguage language) {
    return quorText(QStringLiteral("No process with id %1 is running."),
                    QStringLiteral("%1 numaralı çalışan bir süreç yok."), language)
        .arg(processID);
}

QString processNotFollowed(int processID, QuorLanguage language) {
    return quorText(QStringLiteral("Tavigo could not follow process %1: it has ended or cannot be watched."),
                    QStringLiteral("Tavigo %1 numaralı süreci izleyemedi: süreç bitti ya da izlenemiyor."),
                    language)
        .arg(processID);
}

QString commandNotFound(const QString& program, QuorLanguage language) {
    return quorText(QStringLiteral("%1: command not found"), QStringLiteral("%1: komut bulunamadı"), language)
        .arg(program);
}

QString commandNotStarted(const QString& program, const QString& error, QuorLanguage language) {
    return quorText(QStringLiteral("%1 could not be started: %2"), QStringLiteral("%1 başlatılamadı: %2"),
                    language)
        .arg(program, error);
}

QString runsWithoutKeepingAwake(const QString& error, QuorLanguage language) {
    return quorText(QStringLiteral("The command runs, but Tavigo does not keep the computer awake: %1"),
                    QStringLiteral("Komut çalışıyor ama Tavigo bilgisayarı uyanık tutmuyor: %1"), language)
        .arg(error);
}

QString noSessionBus(QuorLanguage language) {
    return quorText(QStringLiteral("Controlling Tavigo needs a session bus (D-Bus), and none is reachable."),
                    QStringLiteral("Tavigo'yu denetlemek için bir oturum veri yolu (D-Bus) gerekir; "
                                   "erişilebilen yok."),
                    language);
}

QString notRunning(QuorLanguage language) {
    return quorText(QStringLiteral("Tavigo is not running."), QStringLiteral("Tavigo çalışmıyor."), language);
}

QString noAnswer(const QString& error, QuorLanguage language) {
    return quorText(QStringLiteral("Tavigo did not answer: %1"), QStringLiteral("Tavigo yanıt vermedi: %1"),
                    language)
        .arg(error);
}

QString nothingRunning(QuorLanguage language) {
    return quorText(QStringLiteral("No session is running."), QStringLiteral("Çalışan oturum yok."),
                    language);
}

QString instanceWentAway(QuorLanguage language) {
    return quorText(QStringLiteral("Tavigo has quit."), QStringLiteral("Tavigo kapandı."), language);
}

QString handOverFailed(const QString& error, QuorLanguage language) {
    return quorText(QStringLiteral("Tavigo is already running but did not take the request: %1"),
                    QStringLiteral("Tavigo zaten çalışıyor ama isteği almadı: %1"), language)
        .arg(error);
}

QString alreadyRunningWithoutSessionBus(QuorLanguage language) {
    return quorText(
        QStringLiteral("Tavigo is already running. Handing it URLs needs a session bus (D-Bus), "
                       "and none is reachable."),
        QStringLiteral("Tavigo zaten çalışıyor. Ona URL iletmek için bir oturum veri yolu (D-Bus) "
                       "gerekir; erişilebilen yok."),
        language);
}

}  // namespace tavigo::clienttext
