#include "kit/localization/QuorLanguagePreference.h"

#include <QSettings>
#include <algorithm>

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

QuorLanguagePreference::QuorLanguagePreference(QuorLocalizationStore& store, QString settingsFile,
                                               QObject* parent)
    : QObject(parent), localizationStore_(store), settingsFile_(std::move(settingsFile)) {}

QString QuorLanguagePreference::standardSettingsFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvane"),
                     QStringLiteral("Tavigo"))
        .fileName();
}

QuorLanguage QuorLanguagePreference::current() const {
    const QString stored = storedPreferenceCode();
    if (stored.compare(QLatin1StringView(systemPreferenceCode), Qt::CaseInsensitive) != 0) {
        if (const auto language = quorMatchLanguage(stored)) {
            return *language;
        }
    }
    return quorSystemResolvedLanguage();
}

QuorLanguageSelection QuorLanguagePreference::currentSelection() const {
    return isFollowingSystem() ? QuorLanguageSelection::system()
                               : QuorLanguageSelection::explicitLanguage(current());
}

bool QuorLanguagePreference::isFollowingSystem() const {
    return storedPreferenceCode().compare(QLatin1StringView(systemPreferenceCode), Qt::CaseInsensitive) == 0;
}

QString QuorLanguagePreference::storedPreferenceCode() const {
    // A settings object per call: QSettings objects are not shared between threads, and a fresh one
    // sees what other objects of the process (or another process) stored.
    const QSettings settings(settingsFile_, QSettings::IniFormat);
    const QString stored = settings.value(QLatin1StringView(defaultsKey)).toString().trimmed();
    return stored.isEmpty() ? QString::fromLatin1(systemPreferenceCode) : stored;
}

void QuorLanguagePreference::setCurrent(QuorLanguage language) {
    bool suppressed = false;
    {
        const std::lock_guard lock(guard_.mutex);
        suppressed = guard_.suppressDepth >= 1;
    }
    if (!suppressed) {
        store(quorLanguageCode(language));
    }
    announce(language);
}

void QuorLanguagePreference::setFollowSystem() {
    store(QString::fromLatin1(systemPreferenceCode));
    announce(quorSystemResolvedLanguage());
}

void QuorLanguagePreference::applyFollowSystem(const std::function<void()>& body) {
    setFollowSystem();
    {
        const std::lock_guard lock(guard_.mutex);
        ++guard_.suppressDepth;
    }
    body();
    const std::lock_guard lock(guard_.mutex);
    guard_.suppressDepth = std::max(guard_.suppressDepth - 1, 0);
}

void QuorLanguagePreference::store(const QString& code) const {
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.setValue(QLatin1StringView(defaultsKey), code);
    settings.sync();
}

void QuorLanguagePreference::announce(QuorLanguage language) {
    localizationStore_.preloadIfNeeded(language);
    emit languageDidChange(language);
}

}  // namespace tavigo
