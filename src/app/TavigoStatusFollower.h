#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/TavigoControlClient.h"
#include "app/TavigoStatusLine.h"

namespace tavigo {

// `tavigo status --follow`: writes the running instance's state once at the start and again on each
// StatusChanged, and, while a timed session runs, at each second its countdown moves; a line equal to
// the last one written is left out, so an idle instance costs no output and no wake-up at all. The
// bus is never polled: the state comes with the signal, and the instance's end is the bus daemon's
// NameOwnerChanged.
class TavigoStatusFollower final : public QObject {
    Q_OBJECT

  public:
    using Writer = std::function<void(const QString& line)>;

    TavigoStatusFollower(QDBusConnection sessionBus, TavigoStatusFormat format, QuorLanguage language,
                         Writer write, QObject* parent = nullptr);

    // Subscribes to the instance's signals and asks for its state; the outcome to exit with when
    // there is no instance to follow.
    std::optional<TavigoClientOutcome> start();

  signals:
    // The instance has left the bus (or did not answer the first question).
    void instanceGone();

  private Q_SLOTS:
    void statusChanged(const QString& json);

  private:
    void show(const TavigoStatus& status);
    void writeIfChanged();
    void planCountdown();

    QDBusConnection bus_;
    TavigoStatusFormat format_;
    QuorLanguage language_;
    Writer write_;
    QDBusServiceWatcher instanceWatcher_;
    QTimer countdown_;
    std::optional<TavigoStatus> status_;
    QString lastLine_;
};

}  // namespace tavigo
