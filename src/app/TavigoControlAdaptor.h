#pragma once

#include <QDBusAbstractAdaptor>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavigo {

// A request to keep the computer awake while a process runs: its id, the name the session shows
// (the command line, or the user's reason) and, when given, whether the display stays awake too.
struct TavigoProcessRequest {
    int processID{};
    QString commandName;
    std::optional<bool> keepDisplayAwake;
    bool operator==(const TavigoProcessRequest&) const = default;
};

// com.kelvane.tavigo.Control1 on the app's object, for `tavigo status` and scripts. The URL grammar is
// its one command language: Run takes a "tavigo://" URL as text. RunWhile keeps the computer awake
// while a process runs, which no URL can say: a process id means nothing outside this machine. Only the
// session's own user can reach it, as with everything on the session bus.
class TavigoControlAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.kelvane.tavigo.Control1")

  public:
    struct Handlers {
        // The status JSON of the moment.
        std::function<QString()> status;
        // Carries out a URL; false when it is not a command.
        std::function<bool(const QString& url)> run;
        // Starts a session that follows the process; false when it did not start or ended at once.
        std::function<bool(const TavigoProcessRequest& request)> runWhile;
    };

    explicit TavigoControlAdaptor(QObject* object);
    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    // Announces StatusChanged with the status of the moment, once per turn of the event loop however
    // often it is called in that turn. Call it on state changes, never per tick: clients count down
    // from `endsAt` themselves.
    void announceStatusChange();

  public Q_SLOTS:
    QString GetStatus();
    bool Run(const QString& url);
    // `options` may hold "keepDisplayAwake" (a boolean); other keys are ignored, so later callers
    // can add some without breaking this one.
    bool RunWhile(int processID, const QString& commandName, const QVariantMap& options);

  Q_SIGNALS:
    void StatusChanged(const QString& status);

  private:
    Handlers handlers_;
    QTimer pendingAnnouncement_;
};

}  // namespace tavigo
