#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorFeedbackButton.h"
#include "ui/studio/WakeStudioShellUIState.h"

namespace tavigo {

class QuorVersionBadgeButton;

// The studio's own row of the window's header: the mark with the app's name and subtitle, the version
// badge and the feedback button (hidden without a feedback page), the tab buttons and the two quick
// actions. Pressing a button calls the controller; the row changes only through `show`. Blank parts of
// the row let mouse presses through, so the header bar under it still moves the window. When the titles
// of a language do not fit the window's width, the buttons give them up one group at a time (the title
// stays the button's tooltip and accessible name): first "Sleep Display", then the tabs not selected,
// the selected tab, and the keep-awake button last.
class WakeStudioHeaderRow : public QWidget {
    Q_OBJECT

  public:
    WakeStudioHeaderRow(WakeStudioViewModel& vm, QuorFeedbackSetup feedback, QWidget* parent = nullptr);

    void show(const WakeStudioShellUIState& state);

    [[nodiscard]] QuorButton* tabButton(WakeStudioTab tab) const;
    [[nodiscard]] QuorButton* sleepDisplayButton() const { return sleepDisplayButton_; }
    [[nodiscard]] QuorButton* keepAwakeButton() const { return keepAwakeButton_; }
    [[nodiscard]] QuorVersionBadgeButton* versionBadge() const { return versionBadge_; }
    [[nodiscard]] QuorFeedbackButton* feedbackButton() const { return feedbackButton_; }
    [[nodiscard]] QLabel* subtitleLabel() const { return subtitleLabel_; }

    [[nodiscard]] QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // How many groups of buttons show no title, 0 to `titleLevels` - 1.
    static constexpr int titleLevels = 5;
    [[nodiscard]] std::vector<QuorButton*> titledButtons() const;
    [[nodiscard]] QString titleAt(int level, const QuorButton& button) const;
    [[nodiscard]] int widthAt(int level) const;
    void showTitles();
    QWidget* buildBrand(QuorFeedbackSetup feedback);
    void replaceVersionBadge(QuorLanguage language);

    WakeStudioViewModel& vm_;
    QLabel* subtitleLabel_{};
    // The version badge and the feedback button, 5 pixels apart.
    QHBoxLayout* badgeRow_{};
    QuorVersionBadgeButton* versionBadge_{};
    QuorFeedbackButton* feedbackButton_{};
    std::vector<QuorButton*> tabButtons_;
    QuorButton* sleepDisplayButton_{};
    QuorButton* keepAwakeButton_{};
    std::optional<QuorLanguage> badgeLanguage_;
    std::optional<WakeStudioShellUIState> shown_;
};

}  // namespace tavigo
