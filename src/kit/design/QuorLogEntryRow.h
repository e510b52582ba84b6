#pragma once

#include <QLabel>
#include <QWidget>

#include "kit/design/QuorProductPalette.h"
#include "kit/logging/QuorLogEntry.h"

namespace tavigo {

// One runtime log record on one line: clock time, level, category and the selectable message.
class QuorLogEntryRow : public QWidget {
    Q_OBJECT

  public:
    QuorLogEntryRow(const QuorLogEntry& entry, QuorProductPalette palette, QWidget* parent = nullptr);

    // The clock time of a log timestamp: the 8 characters after its "T", or its first 8 without one.
    static QString clockTime(const QString& timestamp);
    // The colour a level's label is drawn in.
    static QColor levelColor(QuorLogLevel level);

    [[nodiscard]] QLabel* timeLabel() const { return time_; }
    [[nodiscard]] QLabel* levelLabel() const { return level_; }
    [[nodiscard]] QLabel* categoryLabel() const { return category_; }
    [[nodiscard]] QLabel* messageLabel() const { return message_; }

  private:
    QLabel* time_;
    QLabel* level_;
    QLabel* category_;
    QLabel* message_;
};

}  // namespace tavigo
