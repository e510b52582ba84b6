#pragma once

#include <QWidget>

#include "kit/system/QuorPermissionCenter.h"
#include "ui/inspector/WakeInspectorUIState.h"

class QLabel;
class QLineEdit;
class QSlider;
class QVBoxLayout;

namespace tavigo {

class QuorButton;
class QuorSegmentedControl;
class QuorSwitch;
class QuorSymbolView;
class WakeStudioViewModel;

// The studio's Inspector tab: every process holding a sleep inhibitor, the drive keep-alive and
// activity pulse settings, and the closed-display controls. Each showing refreshes the environment
// and the inhibitor list; the filter is the screen's only state of its own. Whether the cursor
// nudge can work is asked of `permissions` on each showing and on "Check Again".
class WakeInspectorView : public QWidget {
    Q_OBJECT

  public:
    static constexpr int filterWidth = 210;
    static constexpr int diskIntervalStep = 15;
    static constexpr int diskIntervalMinimum = 15;
    static constexpr int diskIntervalMaximum = 180;
    static constexpr int idleThresholdMinimum = 30;
    static constexpr int idleThresholdMaximum = 300;

    explicit WakeInspectorView(WakeStudioViewModel& vm, QWidget* parent = nullptr);
    WakeInspectorView(WakeStudioViewModel& vm, QuorPermissionCenter permissions, QWidget* parent = nullptr);

    // What the screen shows now.
    [[nodiscard]] const WakeInspectorUIState& state() const { return state_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    [[nodiscard]] QWidget* buildAssertionsCard();
    [[nodiscard]] QWidget* buildDiskCard();
    [[nodiscard]] QWidget* buildPulseCard();
    [[nodiscard]] QWidget* buildClosedDisplayCard();
    [[nodiscard]] QWidget* buildClosedDisplayControls();
    void checkPointerInput(bool prompt);
    void render();
    void renderAssertions();
    void renderVolumes();
    void renderClosedDisplay();

    WakeStudioViewModel& vm_;
    QuorPermissionCenter permissions_;
    bool isPointerInputAvailable_{};
    QString searchQuery_;
    WakeInspectorUIState state_;
    bool hasRendered_{};

    // Assertions card.
    QLabel* assertionsTitle_{};
    QLabel* assertionsCount_{};
    QLabel* assertionsExplanation_{};
    QLineEdit* filter_{};
    QuorButton* refresh_{};
    QVBoxLayout* assertionRows_{};
    QWidget* assertionsEmpty_{};
    QLabel* assertionsEmptyText_{};

    // Drive keep-alive card.
    QLabel* diskTitle_{};
    QLabel* diskExplanation_{};
    QuorSwitch* diskSwitch_{};
    QLabel* diskInterval_{};
    QSlider* diskSlider_{};
    QVBoxLayout* volumeRows_{};
    QLabel* volumesEmpty_{};
    QLabel* totalPulses_{};
    QuorButton* pulseNow_{};

    // Activity pulse card.
    QLabel* pulseTitle_{};
    QLabel* pulseExplanation_{};
    QuorSegmentedControl* pulseMode_{};
    QWidget* thresholdRow_{};
    QLabel* threshold_{};
    QSlider* thresholdSlider_{};
    QWidget* pointerWarning_{};
    QLabel* pointerWarningText_{};
    QuorButton* checkAgain_{};
    QLabel* currentIdle_{};

    // Closed-display card.
    QLabel* closedDisplayTitle_{};
    QLabel* closedDisplayExplanation_{};
    QWidget* closedDisplayControls_{};
    QLabel* lid_{};
    QLabel* flag_{};
    QuorSymbolView* authorizationSymbol_{};
    QLabel* authorization_{};
    QuorButton* authorizationButton_{};
    QuorButton* modeButton_{};
    QuorButton* sleepDisplay_{};
    QWidget* leftoverWarning_{};
    QLabel* leftoverWarningText_{};
    QuorButton* restoreSleep_{};
};

}  // namespace tavigo
