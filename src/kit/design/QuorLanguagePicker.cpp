#include "kit/design/QuorLanguagePicker.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "kit/localization/QuorLanguagePreference.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

namespace {

constexpr int systemIndex = 0;
// The system item and the divider come before the languages.
constexpr int firstLanguageIndex = 2;

}  // namespace

QuorLanguagePicker::QuorLanguagePicker(QuorLanguagePreference& preference, QuorLanguage language,
                                       QWidget* parent)
    : QWidget(parent),
      preference_(preference),
      language_(language),
      isFollowingSystem_(preference.isFollowingSystem()),
      titleLabel_(new QLabel(this)),
      menu_(new QComboBox(this)) {
    menu_->setObjectName(QStringLiteral("languageMenu"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(titleLabel_);
    row->addWidget(menu_, 1);
    menu_->addItem(QString(), QString::fromLatin1(QuorLanguagePreference::systemPreferenceCode));
    menu_->insertSeparator(firstLanguageIndex - 1);
    for (const QuorLanguage each : quorSortedLanguages()) {
        menu_->addItem(quorDisplayName(each), quorLanguageCode(each));
    }
    connect(menu_, &QComboBox::activated, this, &QuorLanguagePicker::choose);
    refresh();
}

void QuorLanguagePicker::setTitle(std::optional<QString> title) {
    title_ = std::move(title);
    refresh();
}

void QuorLanguagePicker::setShowTitle(bool showTitle) {
    titleLabel_->setVisible(showTitle);
}

void QuorLanguagePicker::setLanguage(QuorLanguage language) {
    language_ = language;
    refresh();
}

void QuorLanguagePicker::showEvent(QShowEvent* event) {
    // Another window may have changed the stored choice since this one was last shown.
    isFollowingSystem_ = preference_.isFollowingSystem();
    refresh();
    QWidget::showEvent(event);
}

void QuorLanguagePicker::choose(int index) {
    if (index == systemIndex) {
        chooseSystem();
        return;
    }
    if (const auto language = quorLanguageFromCode(menu_->itemData(index).toString())) {
        chooseLanguage(*language);
    }
}

void QuorLanguagePicker::chooseSystem() {
    isFollowingSystem_ = true;
    // The owner mirrors the language into its own state; that must not store the code over "system".
    preference_.applyFollowSystem([this] {
        language_ = quorSystemResolvedLanguage();
        emit languageChosen(language_);
    });
    refresh();
}

void QuorLanguagePicker::chooseLanguage(QuorLanguage language) {
    preference_.setCurrent(language);
    isFollowingSystem_ = false;
    language_ = language;
    emit languageChosen(language);
    refresh();
}

void QuorLanguagePicker::refresh() {
    titleLabel_->setText(
        title_.value_or(quorText(QStringLiteral("Language"), QStringLiteral("Dil"), language_)));
    const QString systemName =
        quorText(QStringLiteral("System Language"), QStringLiteral("Sistem Dili"), language_) +
        QStringLiteral(" (") + quorNativeName(quorSystemResolvedLanguage()) + u')';
    menu_->setItemText(systemIndex, systemName);
    const QSignalBlocker blocker(menu_);
    menu_->setCurrentIndex(isFollowingSystem_ ? systemIndex : menu_->findData(quorLanguageCode(language_)));
}

}  // namespace tavigo
