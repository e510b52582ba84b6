#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <mutex>

#include "kit/localization/QuorLanguage.h"
#include "kit/localization/QuorLanguageSelection.h"

namespace tavigo {

class QuorLocalizationStore;

// Counts the callers that keep `setCurrent` from storing its language (see `applyFollowSystem`).
struct QuorLanguagePersistenceGuard {
    std::mutex mutex;
    int suppressDepth{};
};

// The user's interface language: stored as a code or "system" under "com.kelvane.preferredLanguage"
// in the app's settings, read afresh on every call, and announced by `languageDidChange` whenever it
// is set. May be used from any thread; the signal is emitted on the caller's thread.
class QuorLanguagePreference : public QObject {
    Q_OBJECT

  public:
    static constexpr auto defaultsKey = "com.kelvane.preferredLanguage";
    static constexpr auto systemPreferenceCode = "system";
    // The name under which the maker's apps know the change (the signal carries it in this app).
    static constexpr auto languageDidChangeNotification = "com.kelvane.languageDidChange";

    // `settingsFile` is the INI file holding the preference; the store gets each newly chosen
    // language's catalog preloaded.
    QuorLanguagePreference(QuorLocalizationStore& store, QString settingsFile = standardSettingsFile(),
                           QObject* parent = nullptr);

    // The file of QSettings organisation "Kelvane", application "Tavigo", in the user's config home.
    static QString standardSettingsFile();

    // The stored language when it names one, else the system-resolved language.
    [[nodiscard]] QuorLanguage current() const;
    // `system` when the stored preference is "system" (any case), else `explicit(current())`.
    [[nodiscard]] QuorLanguageSelection currentSelection() const;
    [[nodiscard]] bool isFollowingSystem() const;
    // The stored text, trimmed; "system" when nothing (or only white space) is stored.
    [[nodiscard]] QString storedPreferenceCode() const;

    // Stores the code (unless a follow-system body is running), preloads the catalog and emits
    // `languageDidChange`.
    void setCurrent(QuorLanguage language);
    // Stores "system", preloads the system language's catalog and emits `languageDidChange` with it.
    void setFollowSystem();
    // `setFollowSystem()`, then `body` with storing suppressed: a `setCurrent` that the body causes
    // (an app property mirroring the language, say) must not overwrite "system".
    void applyFollowSystem(const std::function<void()>& body);

  signals:
    void languageDidChange(tavigo::QuorLanguage language);

  private:
    void store(const QString& code) const;
    void announce(QuorLanguage language);

    QuorLocalizationStore& localizationStore_;
    QString settingsFile_;
    QuorLanguagePersistenceGuard guard_;
};

}  // namespace tavigo
