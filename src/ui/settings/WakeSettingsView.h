#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/model/WakeSettings.h"
#include "kit/design/QuorVersionAndLogsSheet.h"
#include "ui/settings/WakeSettingsUIState.h"

class QComboBox;
class QVBoxLayout;

namespace tavigo {

class QuorButton;
class QuorGlassCard;
class QuorLanguagePicker;
class QuorSwitch;
class QuorSymbolView;
class WakeSettingsStepper;
class WakeStudioViewModel;

// The studio's Settings tab: the tray and startup options, the safety guards with the
// closed-display permission, the global shortcuts and URL commands, and the version and logs sheet.
// Every control shows the controller's state and writes through it, so the tray, the popover and
// the other screens follow at once; the only state of its own is whether the sheet is open.
class WakeSettingsView : public QWidget {
    Q_OBJECT

  public:
    static constexpr QSize versionLogsSheetSize{680, 560};

    explicit WakeSettingsView(WakeStudioViewModel& vm, QWidget* parent = nullptr);

    // What the screen shows now.
    [[nodiscard]] const WakeSettingsUIState& state() const { return state_; }
    // Opens or closes the version and logs sheet.
    void setShowVersionLogs(bool show);
    [[nodiscard]] bool showVersionLogs() const { return sheet_ != nullptr; }
    [[nodiscard]] QuorVersionAndLogsSheet* versionLogsSheet() const { return sheet_; }

  private:
    // A switch row and how its state is read and written.
    struct ToggleRow {
        QLabel* title;
        QuorSwitch* toggle;
        WakeSettingsToggle WakeSettingsUIState::*field;
    };

    // A glass card whose first row is `symbol` and the text of `title`, then `trailing` at the end.
    [[nodiscard]] QuorGlassCard* titledCard(const QString& symbol, QString WakeSettingsUIState::*title,
                                            int spacing, QWidget* trailing = nullptr);
    [[nodiscard]] QWidget* buildStartupCard();
    [[nodiscard]] QWidget* buildSafetyCard();
    [[nodiscard]] QWidget* buildPermissionBlock();
    [[nodiscard]] QWidget* buildShortcutsCard();
    [[nodiscard]] QWidget* buildThemeRow();
    [[nodiscard]] QWidget* buildDurationRow();
    // Adds a switch row for `field` that hands a change to `write`.
    QWidget* addToggle(const QString& name, WakeSettingsToggle WakeSettingsUIState::*field,
                       std::function<void(bool)> write, QWidget* extra = nullptr);
    // A switch row for a plain settings field.
    QWidget* addSettingToggle(const QString& name, WakeSettingsToggle WakeSettingsUIState::*field,
                              bool WakeSettings::*setting, QWidget* extra = nullptr);
    void render();
    void renderShortcuts();

    WakeStudioViewModel& vm_;
    QColor accent_;
    WakeSettingsUIState state_;
    QPointer<QuorVersionAndLogsSheet> sheet_;

    std::vector<ToggleRow> toggles_;
    std::vector<std::pair<QLabel*, QString WakeSettingsUIState::*>> labels_;
    std::vector<QuorButton*> themeButtons_;
    QComboBox* rightClick_{};
    QComboBox* duration_{};
    QuorLanguagePicker* languagePicker_{};
    WakeSettingsStepper* batteryStepper_{};
    WakeSettingsStepper* snoozeStepper_{};
    QuorSymbolView* permissionSymbol_{};
    QLabel* permissionTitle_{};
    QLabel* permissionDescription_{};
    QuorButton* permissionButton_{};
    QuorButton* versionLogsButton_{};
    std::vector<std::pair<QLabel*, QLabel*>> shortcutRows_;
    QLabel* shortcutsUnavailable_{};
};

}  // namespace tavigo
