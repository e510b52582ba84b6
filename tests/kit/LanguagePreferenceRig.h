#pragma once

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "ScopedEnvironmentVariable.h"
#include "kit/localization/QuorLanguagePreference.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo::testing {

// A language preference stored in a temporary settings file, on a machine whose system language is
// Korean; with the raw stored text to write and read.
class LanguagePreferenceRig {
  protected:
    void storeRaw(const QString& value) {
        QSettings settings(settingsFile_, QSettings::IniFormat);
        settings.setValue(QLatin1StringView(QuorLanguagePreference::defaultsKey), value);
    }

    QString storedRaw() const {
        return QSettings(settingsFile_, QSettings::IniFormat)
            .value(QLatin1StringView(QuorLanguagePreference::defaultsKey))
            .toString();
    }

    ScopedEnvironmentVariable language_{"LANGUAGE", ""};
    ScopedEnvironmentVariable locale_{"LC_ALL", "ko_KR.UTF-8"};
    QTemporaryDir folder_;
    QString settingsFile_ = QDir(folder_.path()).filePath(QStringLiteral("Tavigo.conf"));
    QuorLocalizationStore store_{{}, QuorCatalogFolders{folder_.path(), {}, {}}};
    QuorLanguagePreference preference_{store_, settingsFile_};
};

}  // namespace tavigo::testing
