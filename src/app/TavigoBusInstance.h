#pragma once

#include <QDBusConnection>
#include <QObject>
#include <memory>

#include "app/FreedesktopApplicationAdaptor.h"
#include "app/TavigoControlAdaptor.h"

namespace tavigo {

// The running instance on the session bus: it owns "com.kelvane.tavigo" and serves
// org.freedesktop.Application and com.kelvane.tavigo.Control1 at "/com/kelvane/tavigo". Owning the
// name is what makes an instance the only one: the name is requested without queueing, so a second
// launch finds it taken and hands over instead. Releases both when destroyed.
class TavigoBusInstance final {
  public:
    static constexpr auto serviceName = "com.kelvane.tavigo";
    static constexpr auto objectPath = "/com/kelvane/tavigo";

    // Serves the object and takes the name; nothing (and nothing left on the bus) when another
    // process owns the name or the bus refuses.
    static std::unique_ptr<TavigoBusInstance> claim(QDBusConnection sessionBus);

    ~TavigoBusInstance();
    TavigoBusInstance(const TavigoBusInstance&) = delete;
    TavigoBusInstance& operator=(const TavigoBusInstance&) = delete;

    FreedesktopApplicationAdaptor& application() { return *application_; }
    TavigoControlAdaptor& control() { return *control_; }

  private:
    explicit TavigoBusInstance(QDBusConnection sessionBus);

    QDBusConnection bus_;
    QObject object_;
    // Owned by `object_`, as adaptors must be.
    FreedesktopApplicationAdaptor* application_;
    TavigoControlAdaptor* control_;
    bool servesObject_{};
    bool ownsName_{};
};

}  // namespace tavigo
