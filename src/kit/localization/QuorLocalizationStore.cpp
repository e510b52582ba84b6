#include "kit/localization/QuorLocalizationStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>

#include "kit/localization/QuorCatalogFile.h"

namespace tavigo {

namespace {

QString dataHome() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return location.isEmpty() ? QDir::home().filePath(QStringLiteral(".local/share")) : location;
}

// The first usable file of `folder` for `code`: the compressed catalog, then the plain one.
std::optional<QuorLocalizationPack> readFolder(const QDir& folder, const QString& code) {
    for (const QString& name : {code + QStringLiteral(".json.lzfse"), code + QStringLiteral(".json")}) {
        const Result<QByteArray, QString> data = readQuorCatalogFile(folder.filePath(name));
        if (!data) {
            continue;
        }
        if (auto pack = decodeQuorCatalog(*data)) {
            return pack;
        }
    }
    return std::nullopt;
}

void mergeNonEmpty(QuorStringMap& into, const QuorStringMap& from) {
    for (auto entry = from.cbegin(); entry != from.cend(); ++entry) {
        if (!entry.value().isEmpty()) {
            into.insert(entry.key(), entry.value());
        }
    }
}

}  // namespace

QuorCatalogFolders QuorCatalogFolders::standard() {
    QuorCatalogFolders folders;
    folders.sharedSuiteDirectory = QDir(dataHome()).filePath(QStringLiteral("Kelvane/Localizations"));
    if (QCoreApplication::instance() != nullptr) {
        folders.bundleDirectory = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                  QStringLiteral("/../share/tavigo/Localizations"));
    }
#ifdef TAVIGO_DEVELOPMENT_LOCALIZATIONS
    folders.developmentDirectory = QStringLiteral(TAVIGO_DEVELOPMENT_LOCALIZATIONS);
#endif
    return folders;
}

QuorLocalizationStore::QuorLocalizationStore(QStringList searchDirectories, QuorCatalogFolders folders)
    : folders_(std::move(folders)), extraSearchDirectories_(std::move(searchDirectories)) {}

QuorLocalizationStore& QuorLocalizationStore::shared() {
    // Lives for the whole process: texts may be resolved from any thread until the very end.
    static auto* store = new QuorLocalizationStore();
    return *store;
}

QString QuorLocalizationStore::resolve(const QString& en, const QString& tr, QuorLanguage language,
                                       const QString& key) {
    if (auto overridden = customOverride(key, en)) {
        return *overridden;
    }
    if (language == QuorLanguage::en) {
        return en;
    }
    if (language == QuorLanguage::tr) {
        return tr.isEmpty() ? en : tr;
    }
    if (auto translated = catalog(language)->lookup(key, en)) {
        return *translated;
    }
    if (const auto parent = quorFallbackParent(language)) {
        if (auto translated = catalog(*parent)->lookup(key, en)) {
            return *translated;
        }
    }
    return en;
}

std::shared_ptr<const LoadedLanguageCatalog> QuorLocalizationStore::catalog(QuorLanguage language) {
    const QString code = quorLanguageCode(language);
    {
        const std::lock_guard lock(mutex_);
        if (auto cached = loadedCatalogs_.value(code)) {
            return cached;
        }
    }
    auto loaded = std::make_shared<const LoadedLanguageCatalog>(loadFromDisk(code));
    const std::lock_guard lock(mutex_);
    loadedCatalogs_.insert(code, loaded);
    return loaded;
}

void QuorLocalizationStore::preloadIfNeeded(QuorLanguage language) {
    if (language != QuorLanguage::en && language != QuorLanguage::tr) {
        catalog(language);
    }
}

void QuorLocalizationStore::registerSearchDirectory(const QString& folder) {
    const std::lock_guard lock(mutex_);
    if (!extraSearchDirectories_.contains(folder)) {
        extraSearchDirectories_.prepend(folder);
    }
    loadedCatalogs_.clear();
}

void QuorLocalizationStore::reloadCatalogs() {
    const std::lock_guard lock(mutex_);
    loadedCatalogs_.clear();
}

Result<qsizetype, QString> QuorLocalizationStore::loadJSONPack(const QString& file) {
    const Result<QByteArray, QString> data = readQuorCatalogFile(file);
    if (!data) {
        return fail(data.error());
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(*data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return fail(parseError.errorString());
    }
    const QJsonValue json =
        document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    JsonResult<QuorStringMap> overrides = readQuorStringMap(json, {});
    if (!overrides) {
        JsonResult<QuorLocalizationPack> pack = fromJson<QuorLocalizationPack>(json);
        if (!pack) {
            return fail(pack.error().description());
        }
        overrides = pack->strings;
    }
    const std::lock_guard lock(mutex_);
    customOverrides_ = std::move(overrides).value();
    return customOverrides_.size();
}

void QuorLocalizationStore::clearCustomPack() {
    const std::lock_guard lock(mutex_);
    customOverrides_.clear();
}

QString QuorLocalizationStore::customLanguagePacksDirectory() const {
    return QDir(folders_.sharedSuiteDirectory).filePath(QStringLiteral("Custom"));
}

QStringList QuorLocalizationStore::candidateFolders() const {
    QStringList folders;
    {
        const std::lock_guard lock(mutex_);
        folders = extraSearchDirectories_;
    }
    folders << customLanguagePacksDirectory() << folders_.bundleDirectory << folders_.sharedSuiteDirectory
            << folders_.developmentDirectory;
    folders.removeAll(QString());
    return folders;
}

std::optional<QString> QuorLocalizationStore::customOverride(const QString& key,
                                                             const QString& english) const {
    const std::lock_guard lock(mutex_);
    if (!key.isEmpty()) {
        if (const QString hit = customOverrides_.value(key); !hit.isEmpty()) {
            return hit;
        }
    }
    if (const QString hit = customOverrides_.value(english); !hit.isEmpty()) {
        return hit;
    }
    return std::nullopt;
}

LoadedLanguageCatalog QuorLocalizationStore::loadFromDisk(const QString& code) const {
    QuorStringMap strings;
    QuorStringMap templates;
    QStringList folders = candidateFolders();
    // Lowest precedence first, so that entries of a higher folder overwrite those of a lower one.
    std::reverse(folders.begin(), folders.end());
    for (const QString& folder : folders) {
        if (const auto pack = readFolder(QDir(folder), code)) {
            mergeNonEmpty(strings, pack->strings);
            mergeNonEmpty(templates, pack->templates);
        }
    }
    return LoadedLanguageCatalog::build(strings, templates);
}

QString quorText(const QString& en, const QString& tr, QuorLanguage language, const QString& key) {
    return QuorLocalizationStore::shared().resolve(en, tr, language, key);
}

}  // namespace tavigo
