#include "ui/triggers/ConditionKindOption.h"

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

QString conditionKindLabel(ConditionKindOption kind, QuorLanguage language) {
    const auto text = [language](const char* en, const char* tr) {
        return quorText(QString::fromUtf8(en), QString::fromUtf8(tr), language);
    };
    switch (kind) {
        case ConditionKindOption::powerAC:
            return text("AC Power Connected", "Priz Gücü Bağlı");
        case ConditionKindOption::powerBattery:
            return text("On Battery Power", "Pil Gücünde");
        case ConditionKindOption::batteryAbove:
            return text("Battery Level ≥ %", "Pil Düzeyi ≥ %");
        case ConditionKindOption::appRunning:
            return text("App is Running", "Uygulama Çalışıyor");
        case ConditionKindOption::appFrontmost:
            return text("App is Frontmost", "Uygulama Ön Planda");
        case ConditionKindOption::externalDisplay:
            return text("External Display Connected", "Harici Monitör Bağlı");
        case ConditionKindOption::wifi:
            return text("Wi-Fi Connected", "Wi-Fi Bağlı");
        case ConditionKindOption::schedule:
            return text("Time Schedule Window", "Gün & Saat Aralığı");
        case ConditionKindOption::cpuUsage:
            return text("CPU Usage ≥ %", "CPU Kullanımı ≥ %");
        case ConditionKindOption::externalVolume:
            return text("External Volume Mounted", "Harici Disk Bağlı");
        case ConditionKindOption::networkThroughput:
            return text("Network Throughput ≥ KB/s", "Ağ İndirme/Yükleme ≥ KB/s");
        case ConditionKindOption::audioPlaying:
            return text("Audio Output Playing", "Ses Çıkışı Aktif (Medya/Toplantı)");
    }
    return {};
}

bool isApplicationKind(ConditionKindOption kind) {
    return kind == ConditionKindOption::appRunning || kind == ConditionKindOption::appFrontmost;
}

}  // namespace tavigo
