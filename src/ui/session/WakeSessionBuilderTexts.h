#pragma once

#include <QString>

#include "kit/localization/QuorLanguage.h"
#include "ui/session/CustomModeSelection.h"

namespace tavigo {

// A builder mode's pill, its panel's one-line description and its start button.
struct WakeBuilderModeTexts {
    QString pill;
    QString symbol;
    QString description;
    QString startTitle;
};

WakeBuilderModeTexts wakeBuilderModeTexts(CustomModeSelection mode, QuorLanguage language);

// The labels around the builder's inputs.
struct WakeBuilderInputTexts {
    QString title;
    QString hoursPrefix;
    QString minutesPrefix;
    QString targetTime;
    QString runningApplication;
    QString selectAnApp;
    QString pathPlaceholder;
    QString chooseFile;
    QString batteryPrefix;
    QString batterySuffix;
};

WakeBuilderInputTexts wakeBuilderInputTexts(QuorLanguage language);

// "Settle timeout: 30s" / "Değişim durma süresi: 30 sn".
QString wakeSettleTimeoutText(double seconds, QuorLanguage language);

}  // namespace tavigo
