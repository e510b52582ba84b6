#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>

#include "core/Result.h"
#include "kit/localization/LoadedLanguageCatalog.h"
#include "kit/localization/QuorLanguage.h"
#include "kit/localization/QuorLocalizationPack.h"

namespace tavigo {

// The fixed places where catalogs are searched, besides the folders registered with the store.
struct QuorCatalogFolders {
    // `<XDG data home>/Kelvane/Localizations`, shared by the maker's apps; its "Custom" sub-folder
    // ranks above the app's own catalogs, the folder itself below them.
    QString sharedSuiteDirectory;
    // The installed app's catalogs (`<prefix>/share/tavigo/Localizations`); empty when unknown.
    QString bundleDirectory;
    // The source tree's catalogs in development builds; empty otherwise.
    QString developmentDirectory;

    // The folders of this installation; the bundle folder is found from the running application.
    static QuorCatalogFolders standard();

    bool operator==(const QuorCatalogFolders&) const = default;
};

// Turns English/Turkish text pairs into the text of any interface language, from catalogs named
// `<code>.json.lzfse` or `<code>.json` in the candidate folders, plus in-memory custom overrides.
// Every operation may be called from any thread; the mutex guards the cache, the overrides and the
// registered folders and is never held across disk access or a catalog lookup.
class QuorLocalizationStore {
  public:
    explicit QuorLocalizationStore(QStringList searchDirectories = {},
                                   QuorCatalogFolders folders = QuorCatalogFolders::standard());

    QuorLocalizationStore(const QuorLocalizationStore&) = delete;
    QuorLocalizationStore& operator=(const QuorLocalizationStore&) = delete;

    // The store behind `quorText`, with the standard folders and no registered ones.
    static QuorLocalizationStore& shared();

    // The text to show for the pair in `language`; never fails. A custom override (by key, then by
    // English text) wins in every language; English and Turkish then come from the pair (an empty
    // Turkish text gives the English one); other languages from their catalog, then their fallback
    // parent's catalog, then English.
    QString resolve(const QString& en, const QString& tr, QuorLanguage language, const QString& key = {});

    // The cached catalog of `language`, loaded from disk on first use (an empty catalog when there
    // is no usable file; that is cached too).
    std::shared_ptr<const LoadedLanguageCatalog> catalog(QuorLanguage language);

    // Loads the catalog now unless the language is English or Turkish.
    void preloadIfNeeded(QuorLanguage language);
    // Puts `folder` first among the registered folders (unless it is there already) and empties the cache.
    void registerSearchDirectory(const QString& folder);
    void reloadCatalogs();

    // Replaces the custom overrides with a flat JSON object of text to text, or else with the strings
    // of a pack, read from `file` (decompressed when it ends in ".lzfse"). Returns the number of
    // overrides; on failure the overrides in effect stay unchanged.
    Result<qsizetype, QString> loadJSONPack(const QString& file);
    void clearCustomPack();

    [[nodiscard]] QString sharedSuiteLocalizationsDirectory() const { return folders_.sharedSuiteDirectory; }
    [[nodiscard]] QString customLanguagePacksDirectory() const;
    // Highest precedence first: registered folders (latest first), Custom, bundle, shared, development.
    [[nodiscard]] QStringList candidateFolders() const;

  private:
    std::optional<QString> customOverride(const QString& key, const QString& english) const;
    [[nodiscard]] LoadedLanguageCatalog loadFromDisk(const QString& code) const;

    const QuorCatalogFolders folders_;
    mutable std::mutex mutex_;
    QuorStringMap customOverrides_;
    QHash<QString, std::shared_ptr<const LoadedLanguageCatalog>> loadedCatalogs_;
    QStringList extraSearchDirectories_;
};

// `QuorLocalizationStore::shared().resolve(...)`: how every user-visible text is written,
// `quorText("Awake", "Uyanık", language)`.
QString quorText(const QString& en, const QString& tr, QuorLanguage language, const QString& key = {});

}  // namespace tavigo
