#pragma once

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "kit/design/QuorProductPalette.h"
#include "kit/localization/QuorLanguage.h"
#include "kit/logging/QuorAppLogger.h"
#include "kit/releases/QuorReleaseLogRecord.h"

namespace tavigo {

class QuorButton;
class QuorSegmentedControl;

// The diagnostics page: the app's version and build, its release history and the newest records of
// its runtime log, with a level filter and refresh, copy, folder and clear actions. Everything is
// read when the view is shown; nothing is polled.
class QuorVersionAndLogsView : public QWidget {
    Q_OBJECT

  public:
    // The most records the list shows, and the most the copy puts on the clipboard.
    static constexpr int listLimit = 120;
    static constexpr int copyLimit = 250;

    // `fallbackReleases` are shown when the compiled-in release log has no record of `appName`.
    // With `onClose` the view gets a header with a close button that Escape also presses.
    QuorVersionAndLogsView(QString appName, QuorAppVersion version, QuorAppLogger& logger,
                           QuorProductPalette palette, QuorLanguage language,
                           std::vector<QuorReleaseLogRecord> fallbackReleases = {},
                           std::function<void()> onClose = {}, QWidget* parent = nullptr);

    // Reads the release history and the log records again.
    void reloadAll();
    // Chooses the lowest level listed and lists again.
    void selectMinimumLevel(QuorLogLevel level);
    void refreshEntries();
    // Puts the plain-text export of the filtered records, oldest first, on the clipboard.
    void copyLogs();
    // Deletes the live and rotated log files, then lists again.
    void clearLogs();

    [[nodiscard]] QuorLogLevel selectedMinLevel() const { return selectedMinLevel_; }
    [[nodiscard]] const std::vector<QuorLogEntry>& entries() const { return entries_; }
    [[nodiscard]] const std::vector<QuorReleaseLogRecord>& releases() const { return releases_; }
    [[nodiscard]] bool copiedToast() const { return copiedToast_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    [[nodiscard]] QString text(const QString& en, const QString& tr) const;
    [[nodiscard]] QWidget* buildHeader();
    [[nodiscard]] QWidget* buildVersionCard();
    [[nodiscard]] QWidget* buildReleaseCard();
    [[nodiscard]] QWidget* buildLogsCard();
    [[nodiscard]] QWidget* buildLogControls();
    [[nodiscard]] QWidget* cardHeading(const QString& symbol, const QString& title) const;
    [[nodiscard]] QWidget* releaseBlock(const QuorReleaseLogRecord& record) const;
    void showReleases();
    void showEntries();

    QString appName_;
    QuorAppVersion version_;
    QuorAppLogger& logger_;
    QuorProductPalette palette_;
    QuorLanguage language_;
    std::vector<QuorReleaseLogRecord> fallbackReleases_;
    std::function<void()> onClose_;

    QuorLogLevel selectedMinLevel_{QuorLogLevel::debug};
    std::vector<QuorLogEntry> entries_;
    std::vector<QuorReleaseLogRecord> releases_;
    bool copiedToast_{};

    QVBoxLayout* releaseList_{};
    QVBoxLayout* entryList_{};
    QuorSegmentedControl* levelFilter_{};
    QuorButton* copyButton_{};
};

}  // namespace tavigo
