#include "app/TavigoControlAdaptor.h"

namespace tavigo {

TavigoControlAdaptor::TavigoControlAdaptor(QObject* object) : QDBusAbstractAdaptor(object) {
    pendingAnnouncement_.setSingleShot(true);
    pendingAnnouncement_.setInterval(0);
    connect(&pendingAnnouncement_, &QTimer::timeout, this, [this] { emit StatusChanged(GetStatus()); });
}

void TavigoControlAdaptor::announceStatusChange() {
    if (!pendingAnnouncement_.isActive()) {
        pendingAnnouncement_.start();
    }
}

QString TavigoControlAdaptor::GetStatus() {
    return handlers_.status ? handlers_.status() : QString();
}

bool TavigoControlAdaptor::Run(const QString& url) {
    return handlers_.run && handlers_.run(url);
}

bool TavigoControlAdaptor::RunWhile(int processID, const QString& commandName, const QVariantMap& options) {
    if (!handlers_.runWhile) {
        return false;
    }
    TavigoProcessRequest request{processID, commandName, std::nullopt};
    const QVariant display = options.value(QStringLiteral("keepDisplayAwake"));
    if (display.typeId() == QMetaType::Bool) {
        request.keepDisplayAwake = display.toBool();
    }
    return handlers_.runWhile(request);
}

}  // namespace tavigo
