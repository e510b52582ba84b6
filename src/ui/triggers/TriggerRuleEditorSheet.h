#pragma once

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "controller/WakeStudioViewModel.h"
#include "ui/triggers/TriggerEditorFormState.h"
#include "ui/triggers/TriggerSlider.h"
#include "ui/triggers/TriggerStepper.h"

namespace tavigo {

class QuorButton;

// The modal sheet that creates a rule or edits one: name, logic and priority, a composer that adds
// conditions of every kind, the list of added conditions, and the session policy with its grace
// delay. "Save Rule" hands the rule to `save` and closes; "Cancel" and Escape close without saving.
class TriggerRuleEditorSheet : public QDialog {
    Q_OBJECT

  public:
    static constexpr QSize sheetSize{580, 610};
    using SaveAction = std::function<void(const WakeTriggerRule&)>;

    // Without `rule` the sheet creates a new rule.
    TriggerRuleEditorSheet(WakeStudioViewModel& viewModel, std::optional<WakeTriggerRule> rule,
                           SaveAction save, QWidget* parent = nullptr);

    [[nodiscard]] const TriggerEditorFormState& form() const { return form_; }
    // "+ Add": the composed condition, unless there is none or it is listed already.
    void addComposedCondition();
    // "Save Rule": does nothing while the name is blank or there is no condition.
    void saveRule();

  private:
    [[nodiscard]] QString text(const QString& en, const QString& tr) const;
    void build();
    [[nodiscard]] QWidget* buildHeader();
    [[nodiscard]] QWidget* buildRuleFields();
    [[nodiscard]] QWidget* buildComposer();
    [[nodiscard]] QWidget* buildConditionsCard();
    [[nodiscard]] QWidget* buildPolicyCard();
    [[nodiscard]] QWidget* policySwitch(const QString& objectName, const QString& label,
                                        bool WakePowerPolicy::*flag);
    void showParameters();
    [[nodiscard]] TriggerStepper* parameterStepper(const QString& objectName, TriggerStepper::Label label,
                                                   int& field, int minimum, int maximum, int step);
    void addParameterSlider(const QString& objectName, TriggerSlider::Label label, double& field,
                            double minimum, double maximum, double step);
    void addParameterField(const QString& objectName, const QString& placeholder, QString& field);
    void showApplicationPicker();
    void showScheduleParameters();
    void showConditions();
    void showApplicationChoices();
    void updateSaveButton();

    WakeStudioViewModel& viewModel_;
    std::optional<WakeTriggerRule> rule_;
    SaveAction save_;
    TriggerEditorFormState form_;
    QColor accent_;

    QVBoxLayout* content_{};
    QuorButton* saveButton_{};
    QVBoxLayout* parameters_{};
    QVBoxLayout* conditionList_{};
    QLabel* conditionsTitle_{};
};

}  // namespace tavigo
