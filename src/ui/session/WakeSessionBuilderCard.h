#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <array>

#include "controller/WakeStudioViewModel.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassCard.h"
#include "ui/files/WakeFileDialogHook.h"
#include "ui/session/WakeDashboardUIState.h"
#include "ui/session/WakeSessionBuilderTexts.h"

namespace tavigo {

// The custom session builder: a pill per mode and the selected mode's panel of inputs with its
// start button. The inputs live in the card's `WakeDashboardUIState`; a start either asks the
// controller for the session or shows the error notice through it.
class WakeSessionBuilderCard : public QuorGlassCard {
    Q_OBJECT

  public:
    WakeSessionBuilderCard(WakeStudioViewModel& vm, WakeFileDialogHook& files, QWidget* parent = nullptr);

    // Lays the card out again in the controller's language, keeping the inputs.
    void retitle();
    // Offers the running applications of the controller's environment.
    void showRunningApps();

    [[nodiscard]] const WakeDashboardUIState& uiState() const { return state_; }
    [[nodiscard]] QuorButton* pill(CustomModeSelection mode) const;
    [[nodiscard]] QuorButton* startButton(CustomModeSelection mode) const;
    [[nodiscard]] QSpinBox* hoursBox() const { return hours_; }
    [[nodiscard]] QSpinBox* minutesBox() const { return minutes_; }
    [[nodiscard]] QTimeEdit* timeEdit() const { return time_; }
    [[nodiscard]] QComboBox* appPicker() const { return apps_; }
    [[nodiscard]] QuorButton* refreshAppsButton() const { return refreshApps_; }
    [[nodiscard]] QLineEdit* pathField() const { return path_; }
    [[nodiscard]] QuorButton* chooseFileButton() const { return chooseFile_; }
    [[nodiscard]] QSlider* graceSlider() const { return grace_; }
    [[nodiscard]] QLabel* graceLabel() const { return graceLabel_; }
    [[nodiscard]] QSpinBox* batteryBox() const { return battery_; }

  private:
    [[nodiscard]] QWidget* buildContent();
    [[nodiscard]] QWidget* buildPills();
    [[nodiscard]] QWidget* buildPanel(CustomModeSelection mode, QLayout* inputs);
    [[nodiscard]] QLayout* buildDurationInputs();
    [[nodiscard]] QLayout* buildUntilTimeInputs();
    [[nodiscard]] QLayout* buildWhileAppInputs();
    [[nodiscard]] QLayout* buildWhileFileInputs();
    [[nodiscard]] QLayout* buildUntilBatteryInputs();
    [[nodiscard]] QSpinBox* stepper(int minimum, int maximum, int step, int value, const QString& prefix,
                                    const QString& suffix = {}) const;
    void select(CustomModeSelection mode);
    void chooseFile();
    void setGrace(int seconds);
    void start();

    WakeStudioViewModel& vm_;
    WakeFileDialogHook& files_;
    WakeDashboardUIState state_;
    WakeBuilderInputTexts texts_;
    QWidget* content_{};
    std::array<QuorButton*, customModeSelections.size()> pills_{};
    std::array<QuorButton*, customModeSelections.size()> startButtons_{};
    QStackedWidget* panels_{};
    QSpinBox* hours_{};
    QSpinBox* minutes_{};
    QTimeEdit* time_{};
    QComboBox* apps_{};
    QuorButton* refreshApps_{};
    QLineEdit* path_{};
    QuorButton* chooseFile_{};
    QSlider* grace_{};
    QLabel* graceLabel_{};
    QSpinBox* battery_{};
    // The apps the picker offers: identifier and name of each.
    std::vector<std::pair<QString, QString>> offeredApps_;
};

}  // namespace tavigo
