#pragma once

#include <QLabel>
#include <QWidget>
#include <vector>

#include "ui/popover/MenuBarWakePopoverUIState.h"
#include "ui/tray/MenuBarWakeActions.h"

class QGridLayout;

namespace tavigo {

class QuorButton;
class QuorSwitch;
class QuorSymbolView;
class WakeStudioViewModel;

// The tray popover's content: whether the computer is kept awake and how, the session's buttons,
// the quick presets, three everyday switches and the way to the studio window. It keeps nothing of
// its own: every value comes from the controller and every action is one of its operations.
class MenuBarWakePopoverView : public QWidget {
    Q_OBJECT

  public:
    MenuBarWakePopoverView(WakeStudioViewModel& vm, MenuBarWakeActions actions, QWidget* parent = nullptr);

    // What the popover shows now.
    [[nodiscard]] const MenuBarWakePopoverUIState& state() const { return state_; }

  private:
    [[nodiscard]] QWidget* buildHeader();
    [[nodiscard]] QWidget* buildSessionCard();
    [[nodiscard]] QWidget* buildPresets();
    [[nodiscard]] QWidget* buildOptions();
    [[nodiscard]] QWidget* buildFooter();
    // A switch row: `title` before the switch, `extra` (when given) between them.
    [[nodiscard]] QWidget* switchRow(QLabel* title, QuorSwitch* toggle, QWidget* extra = nullptr);
    void render();
    // The clock-driven part: the remaining time.
    void renderStatus();
    void renderPresets();
    void toggleTriggers(bool enabled);

    WakeStudioViewModel& vm_;
    MenuBarWakeActions actions_;
    QColor accent_;
    MenuBarWakePopoverUIState state_;

    QLabel* pill_{};
    QuorButton* mainButton_{};
    QuorSymbolView* clockSymbol_{};
    QLabel* status_{};
    QLabel* origin_{};
    QWidget* sessionButtons_{};
    std::vector<QuorButton*> extendButtons_;
    QuorButton* stopButton_{};
    QLabel* quickSessionTitle_{};
    QGridLayout* presetGrid_{};
    QLabel* keepDisplayTitle_{};
    QuorSwitch* keepDisplay_{};
    QWidget* closedDisplayRow_{};
    QLabel* closedDisplayTitle_{};
    QuorSwitch* closedDisplay_{};
    QLabel* closedDisplayStatus_{};
    QLabel* triggersTitle_{};
    QuorSwitch* triggers_{};
    QWidget* batteryBadge_{};
    QuorSymbolView* batterySymbol_{};
    QLabel* batteryText_{};
    QuorButton* sleepDisplayButton_{};
    QuorButton* openStudioButton_{};
    QuorButton* quitButton_{};
    QLabel* hint_{};
};

}  // namespace tavigo
