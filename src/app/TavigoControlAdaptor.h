#pragma once

#include <QDBusAbstractAdaptor>
#include <QString>
#include <QTimer>
#include <functional>

namespace tavigo {

// com.kelvane.tavigo.Control1 on the app's object, for `tavigo status` and scripts. The URL grammar is
// its one command language: Run takes a "tavigo://" URL as text. Only the session's own user can
// reach it, as with everything on the session bus.
class TavigoControlAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.kelvane.tavigo.Control1")

  public:
    struct Handlers {
        // The status JSON of the moment.
        std::function<QString()> status;
        // Carries out a URL; false when it is not a command.
        std::function<bool(const QString& url)> run;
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

  Q_SIGNALS:
    void StatusChanged(const QString& status);

  private:
    Handlers handlers_;
    QTimer pendingAnnouncement_;
};

}  // namespace tavigo
