#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

#include "app/TavigoActivation.h"

namespace tavigo {

// org.freedesktop.Application on the app's object: how launchers, the desktop file's `tavigo %U`
// and a second `tavigo` reach the running instance. Each call goes to its handler on the GUI thread;
// a call without a handler does nothing. URLs stay text all the way.
class FreedesktopApplicationAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

  public:
    struct Handlers {
        std::function<void(const TavigoActivation&)> activate;
        // The URLs in the order the caller gave them.
        std::function<void(const QStringList& urls, const TavigoActivation&)> open;
        std::function<void(const QString& action, const QVariantList& parameter, const TavigoActivation&)>
            activateAction;
    };

    explicit FreedesktopApplicationAdaptor(QObject* object);
    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter,
                        const QVariantMap& platformData);

  private:
    Handlers handlers_;
};

}  // namespace tavigo
