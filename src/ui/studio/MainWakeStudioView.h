#pragma once

#include <QLabel>
#include <QStackedWidget>
#include <QWidget>

#include "controller/WakeStudioViewModel.h"
#include "kit/design/QuorUnifiedHeaderBar.h"
#include "ui/files/WakeFileDialogHook.h"
#include "ui/studio/WakeStudioHeaderRow.h"
#include "ui/studio/WakeToastOverlay.h"

namespace tavigo {

// The studio window's content: its row in the window's header (brand, tabs, quick actions), the
// banner of a session paused by the screen lock, the selected tab's screen and the controller's
// toast over the bottom edge. It keeps no state of its own: everything is read from the controller
// and redrawn on its change signals. The window's ground shows through it.
class MainWakeStudioView : public QWidget {
    Q_OBJECT

  public:
    // `feedback` is where the header's feedback button leads.
    MainWakeStudioView(WakeStudioViewModel& vm, WakeFileDialogHook& files, QuorUnifiedHeaderBar& header,
                       QuorFeedbackSetup feedback, QWidget* parent = nullptr);

    [[nodiscard]] WakeStudioHeaderRow* headerRow() const { return headerRow_; }
    [[nodiscard]] QWidget* screen(WakeStudioTab tab) const;
    [[nodiscard]] QWidget* currentScreen() const { return screens_->currentWidget(); }
    // Hidden unless a session is paused by the screen lock.
    [[nodiscard]] QWidget* pausedBanner() const { return pausedBanner_; }
    [[nodiscard]] WakeToastOverlay* toast() const { return toast_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    [[nodiscard]] QWidget* buildScreen(WakeStudioTab tab);
    [[nodiscard]] QWidget* buildPausedBanner();
    void showShell();
    void showToast();

    WakeStudioViewModel& vm_;
    WakeFileDialogHook& files_;
    QuorUnifiedHeaderBar& header_;
    WakeStudioHeaderRow* headerRow_;
    QWidget* pausedBanner_{};
    QLabel* pausedBannerText_{};
    QStackedWidget* screens_;
    WakeToastOverlay* toast_;
};

}  // namespace tavigo
