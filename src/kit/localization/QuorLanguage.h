#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/json/JsonCodec.h"

namespace tavigo {

// The interface languages. English and Turkish come from the text pairs written in the code; the
// others from translation catalogs. The stored text of each is its code ("pt-BR", "zh-Hans").
enum class QuorLanguage {
    ar,
    az,
    bg,
    ca,
    cs,
    da,
    de,
    el,
    en,
    es,
    fa,
    fi,
    fr,
    he,
    hi,
    hr,
    hu,
    id,
    it,
    ja,
    ko,
    ms,
    nb,
    nl,
    pl,
    ptBR,
    ptPT,
    ro,
    ru,
    sk,
    sv,
    th,
    tr,
    uk,
    vi,
    zhHans,
    zhHant,
};

template <>
struct EnumTraits<QuorLanguage> {
    using E = QuorLanguage;
    static constexpr std::array names{
        std::pair{E::ar, "ar"},          std::pair{E::az, "az"},      std::pair{E::bg, "bg"},
        std::pair{E::ca, "ca"},          std::pair{E::cs, "cs"},      std::pair{E::da, "da"},
        std::pair{E::de, "de"},          std::pair{E::el, "el"},      std::pair{E::en, "en"},
        std::pair{E::es, "es"},          std::pair{E::fa, "fa"},      std::pair{E::fi, "fi"},
        std::pair{E::fr, "fr"},          std::pair{E::he, "he"},      std::pair{E::hi, "hi"},
        std::pair{E::hr, "hr"},          std::pair{E::hu, "hu"},      std::pair{E::id, "id"},
        std::pair{E::it, "it"},          std::pair{E::ja, "ja"},      std::pair{E::ko, "ko"},
        std::pair{E::ms, "ms"},          std::pair{E::nb, "nb"},      std::pair{E::nl, "nl"},
        std::pair{E::pl, "pl"},          std::pair{E::ptBR, "pt-BR"}, std::pair{E::ptPT, "pt-PT"},
        std::pair{E::ro, "ro"},          std::pair{E::ru, "ru"},      std::pair{E::sk, "sk"},
        std::pair{E::sv, "sv"},          std::pair{E::th, "th"},      std::pair{E::tr, "tr"},
        std::pair{E::uk, "uk"},          std::pair{E::vi, "vi"},      std::pair{E::zhHans, "zh-Hans"},
        std::pair{E::zhHant, "zh-Hant"},
    };
};

// The code, e.g. "pt-BR".
QString quorLanguageCode(QuorLanguage language);
// Exact, case-sensitive code match.
std::optional<QuorLanguage> quorLanguageFromCode(QStringView code);

QString quorNativeName(QuorLanguage language);
QString quorEnglishName(QuorLanguage language);
bool quorIsRTL(QuorLanguage language);
// The language whose catalog is consulted when this one has no entry: pt-PT -> pt-BR, zh-Hant -> zh-Hans.
std::optional<QuorLanguage> quorFallbackParent(QuorLanguage language);
// The code in upper case, except "PT", "PT-PT", "ZH" and "ZH-TW" for the Portuguese and Chinese variants.
QString quorShortCode(QuorLanguage language);
// "English", or the native name followed by the English name in parentheses: "Türkçe (Turkish)".
QString quorDisplayName(QuorLanguage language);
QLocale quorLocale(QuorLanguage language);
// All languages by English name, compared locale-aware and ignoring case.
std::vector<QuorLanguage> quorSortedLanguages();

// The language of one language tag ("en_US", "zh-Hant-TW", "iw", "pt"), or none.
std::optional<QuorLanguage> quorMatchLanguage(QStringView tag);
// The first tag of the list that matches a language; English when none does.
QuorLanguage quorResolveLanguage(const QStringList& tags);

// The user's preferred languages, most preferred first, as a Linux program reads them: gettext's
// LANGUAGE list (honoured only when the message locale is not "C"/"POSIX"), then the message locale
// from LC_ALL, LC_MESSAGES or LANG (the first that is set), then Qt's own `uiLanguages`. Encodings and
// modifiers ("de_DE.UTF-8@euro") are stripped.
QStringList quorSystemLanguageTags(const QProcessEnvironment& environment, const QStringList& uiLanguages);
// The language resolved from this process's environment and the system locale.
QuorLanguage quorSystemResolvedLanguage();

// A language in JSON is its code. Reading is lenient and never fails: the text is trimmed; empty,
// "system" (any case) or a value that is not a string gives the system-resolved language; then an
// exact code, then tag matching, then again the system-resolved language.
template <>
struct JsonCodec<QuorLanguage> {
    static QJsonValue write(QuorLanguage language) { return quorLanguageCode(language); }
    static JsonResult<QuorLanguage> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
