#include "core/model/MenuBarIconTheme.h"

namespace tavigo {

namespace {

struct ThemeTexts {
    const char* activeSymbol;
    const char* idleSymbol;
    const char* english;
    const char* turkish;
};

ThemeTexts textsOf(MenuBarIconTheme theme) {
    switch (theme) {
        case MenuBarIconTheme::bolt:
            return {"bolt.circle.fill", "bolt.circle", "Power Bolt", "Enerji Şimşeği"};
        case MenuBarIconTheme::eye:
            return {"eye.fill", "eye.slash", "Awake Eye", "Açık Göz"};
        case MenuBarIconTheme::sunMoon:
            return {"sun.max.fill", "moon.zzz", "Sun & Moon", "Güneş / Ay"};
        case MenuBarIconTheme::flame:
            return {"flame.fill", "flame", "Flame", "Alev"};
        case MenuBarIconTheme::coffee:
            break;
    }
    return {"cup.and.saucer.fill", "cup.and.saucer", "Coffee Cup", "Kahve Fincanı"};
}

}  // namespace

QString activeSymbol(MenuBarIconTheme theme) {
    return QString::fromUtf8(textsOf(theme).activeSymbol);
}

QString idleSymbol(MenuBarIconTheme theme) {
    return QString::fromUtf8(textsOf(theme).idleSymbol);
}

QString displayName(MenuBarIconTheme theme, bool isTurkish) {
    const ThemeTexts texts = textsOf(theme);
    return QString::fromUtf8(isTurkish ? texts.turkish : texts.english);
}

}  // namespace tavigo
