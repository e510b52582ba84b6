#pragma once

#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <optional>

#include "kit/localization/QuorLanguage.h"

namespace tavigo {

class QuorLanguagePreference;

// The interface-language menu: "System Language (<native name>)", a divider, then every language by
// display name. Choosing stores the choice in the preference ("system" for the first item) and
// reports the language the interface should now use through `languageChosen`; the owner keeps the
// bound language and hands it back with `setLanguage`.
class QuorLanguagePicker : public QWidget {
    Q_OBJECT

  public:
    QuorLanguagePicker(QuorLanguagePreference& preference, QuorLanguage language, QWidget* parent = nullptr);

    // The caption before the menu; none gives "Language" in the bound language.
    void setTitle(std::optional<QString> title);
    void setShowTitle(bool showTitle);
    // The bound language: the texts follow it, and the selected item unless the system is followed.
    void setLanguage(QuorLanguage language);
    [[nodiscard]] QuorLanguage language() const { return language_; }
    [[nodiscard]] bool isFollowingSystem() const { return isFollowingSystem_; }
    [[nodiscard]] QComboBox* menu() const { return menu_; }

  signals:
    void languageChosen(tavigo::QuorLanguage language);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void choose(int index);
    void chooseSystem();
    void chooseLanguage(QuorLanguage language);
    void refresh();

    QuorLanguagePreference& preference_;
    QuorLanguage language_;
    bool isFollowingSystem_;
    std::optional<QString> title_;
    QLabel* titleLabel_;
    QComboBox* menu_;
};

}  // namespace tavigo
