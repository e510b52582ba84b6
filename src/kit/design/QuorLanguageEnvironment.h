#pragma once

#include <QWidget>

#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// Right to left for Arabic, Persian and Hebrew, else left to right.
Qt::LayoutDirection quorLayoutDirection(QuorLanguage language);

// Gives `widget` and its children the language's locale (named by its code) and layout direction.
void quorApplyLanguageEnvironment(QWidget& widget, QuorLanguage language);

}  // namespace tavigo
