#include "kit/localization/QuorLanguage.h"

#include <QCollator>
#include <algorithm>

namespace tavigo {

namespace {

struct LanguageNames {
    const char* nativeName;
    const char* englishName;
};

// In declaration order of QuorLanguage.
constexpr std::array<LanguageNames, EnumTraits<QuorLanguage>::names.size()> languageNames{{
    {"العربية", "Arabic"},
    {"Azərbaycanca", "Azerbaijani"},
    {"Български", "Bulgarian"},
    {"Català", "Catalan"},
    {"Čeština", "Czech"},
    {"Dansk", "Danish"},
    {"Deutsch", "German"},
    {"Ελληνικά", "Greek"},
    {"English", "English"},
    {"Español", "Spanish"},
    {"فارسی", "Persian"},
    {"Suomi", "Finnish"},
    {"Français", "French"},
    {"עברית", "Hebrew"},
    {"हिन्दी", "Hindi"},
    {"Hrvatski", "Croatian"},
    {"Magyar", "Hungarian"},
    {"Bahasa Indonesia", "Indonesian"},
    {"Italiano", "Italian"},
    {"日本語", "Japanese"},
    {"한국어", "Korean"},
    {"Bahasa Melayu", "Malay"},
    {"Norsk Bokmål", "Norwegian Bokmål"},
    {"Nederlands", "Dutch"},
    {"Polski", "Polish"},
    {"Português (Brasil)", "Portuguese (Brazil)"},
    {"Português (Portugal)", "Portuguese (Portugal)"},
    {"Română", "Romanian"},
    {"Русский", "Russian"},
    {"Slovenčina", "Slovak"},
    {"Svenska", "Swedish"},
    {"ไทย", "Thai"},
    {"Türkçe", "Turkish"},
    {"Українська", "Ukrainian"},
    {"Tiếng Việt", "Vietnamese"},
    {"简体中文", "Chinese (Simplified)"},
    {"繁體中文", "Chinese (Traditional)"},
}};

const LanguageNames& namesOf(QuorLanguage language) {
    return languageNames[static_cast<std::size_t>(language)];
}

bool isOrStartsWith(const QString& text, QLatin1StringView base) {
    return text == base || text.startsWith(base + u'-');
}

std::optional<QuorLanguage> matchLowerCasedTag(const QString& tag) {
    if (isOrStartsWith(tag, QLatin1StringView("zh"))) {
        for (const char* marker : {"hant", "-tw", "-hk", "-mo"}) {
            if (tag.contains(QLatin1StringView(marker))) {
                return QuorLanguage::zhHant;
            }
        }
        return QuorLanguage::zhHans;
    }
    if (isOrStartsWith(tag, QLatin1StringView("pt"))) {
        return tag.startsWith(QLatin1StringView("pt-pt")) ? QuorLanguage::ptPT : QuorLanguage::ptBR;
    }
    for (const char* norwegian : {"no", "nb", "nn"}) {
        if (isOrStartsWith(tag, QLatin1StringView(norwegian))) {
            return QuorLanguage::nb;
        }
    }
    const QString base = tag.section(u'-', 0, 0);
    if (base == u"iw") {
        return QuorLanguage::he;
    }
    if (base == u"in") {
        return QuorLanguage::id;
    }
    for (const QuorLanguage language : allCases<QuorLanguage>()) {
        if (quorLanguageCode(language).toLower() == base) {
            return language;
        }
    }
    return std::nullopt;
}

// "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" (with or without encoding) are no language.
QString localeLanguageTag(const QString& locale) {
    const QString tag = locale.section(u'@', 0, 0).section(u'.', 0, 0).trimmed();
    return tag == u"C" || tag == u"POSIX" ? QString() : tag;
}

}  // namespace

QString quorLanguageCode(QuorLanguage language) {
    return enumToString(language);
}

std::optional<QuorLanguage> quorLanguageFromCode(QStringView code) {
    return enumFromString<QuorLanguage>(code);
}

QString quorNativeName(QuorLanguage language) {
    return QString::fromUtf8(namesOf(language).nativeName);
}

QString quorEnglishName(QuorLanguage language) {
    return QString::fromUtf8(namesOf(language).englishName);
}

bool quorIsRTL(QuorLanguage language) {
    return language == QuorLanguage::ar || language == QuorLanguage::fa || language == QuorLanguage::he;
}

std::optional<QuorLanguage> quorFallbackParent(QuorLanguage language) {
    switch (language) {
        case QuorLanguage::ptPT:
            return QuorLanguage::ptBR;
        case QuorLanguage::zhHant:
            return QuorLanguage::zhHans;
        default:
            return std::nullopt;
    }
}

QString quorShortCode(QuorLanguage language) {
    switch (language) {
        case QuorLanguage::ptBR:
            return QStringLiteral("PT");
        case QuorLanguage::ptPT:
            return QStringLiteral("PT-PT");
        case QuorLanguage::zhHans:
            return QStringLiteral("ZH");
        case QuorLanguage::zhHant:
            return QStringLiteral("ZH-TW");
        default:
            return quorLanguageCode(language).toUpper();
    }
}

QString quorDisplayName(QuorLanguage language) {
    const QString native = quorNativeName(language);
    const QString english = quorEnglishName(language);
    if (native.compare(english, Qt::CaseInsensitive) == 0) {
        return native;
    }
    return QStringLiteral("%1 (%2)").arg(native, english);
}

QLocale quorLocale(QuorLanguage language) {
    return QLocale(quorLanguageCode(language));
}

std::vector<QuorLanguage> quorSortedLanguages() {
    const auto cases = allCases<QuorLanguage>();
    std::vector<QuorLanguage> sorted(cases.begin(), cases.end());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(sorted.begin(), sorted.end(), [&collator](QuorLanguage left, QuorLanguage right) {
        return collator.compare(quorEnglishName(left), quorEnglishName(right)) < 0;
    });
    return sorted;
}

std::optional<QuorLanguage> quorMatchLanguage(QStringView tag) {
    QString normalized = tag.trimmed().toString();
    normalized.replace(u'_', u'-');
    if (normalized.isEmpty()) {
        return std::nullopt;
    }
    for (const QuorLanguage language : allCases<QuorLanguage>()) {
        if (normalized.compare(quorLanguageCode(language), Qt::CaseInsensitive) == 0) {
            return language;
        }
    }
    return matchLowerCasedTag(normalized.toLower());
}

QuorLanguage quorResolveLanguage(const QStringList& tags) {
    for (const QString& tag : tags) {
        if (const auto language = quorMatchLanguage(tag)) {
            return *language;
        }
    }
    return QuorLanguage::en;
}

QStringList quorSystemLanguageTags(const QProcessEnvironment& environment, const QStringList& uiLanguages) {
    QString messageLocale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messageLocale = environment.value(QLatin1StringView(name));
        if (!messageLocale.isEmpty()) {
            break;
        }
    }
    const QString localeTag = localeLanguageTag(messageLocale);
    QStringList tags;
    if (!localeTag.isEmpty()) {
        for (const QString& entry :
             environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts)) {
            tags.append(localeLanguageTag(entry));
        }
        tags.append(localeTag);
    }
    tags.append(uiLanguages);
    tags.removeAll(QString());
    return tags;
}

QuorLanguage quorSystemResolvedLanguage() {
    return quorResolveLanguage(
        quorSystemLanguageTags(QProcessEnvironment::systemEnvironment(), QLocale::system().uiLanguages()));
}

JsonResult<QuorLanguage> JsonCodec<QuorLanguage>::read(const QJsonValue& json, const QString&) {
    const QString text = json.toString().trimmed();
    if (text.isEmpty() || text.compare(u"system", Qt::CaseInsensitive) == 0) {
        return quorSystemResolvedLanguage();
    }
    // Tag matching tries the exact codes first.
    if (const auto language = quorMatchLanguage(text)) {
        return *language;
    }
    return quorSystemResolvedLanguage();
}

}  // namespace tavigo
