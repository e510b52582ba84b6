#include "kit/hotkeys/QuorPortalHotkeyBackend.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QTimer>

#include "kit/hotkeys/QuorKeyPosition.h"

namespace {

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace tavigo {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kShortcutPrefix = QStringLiteral("quor-");
// The portal answers its methods at once (any dialog comes later, through Response).
constexpr int kCallTimeoutMs = 3000;

// The portal documents the session handle as a string; some versions send an object path.
QString textOf(const QVariant& handle) {
    return handle.userType() == qMetaTypeId<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                               : handle.toString();
}

// Ends a session and with it every shortcut bound in it. Nothing waits for the answer.
void sendClose(const QDBusConnection& bus, const QString& session) {
    bus.send(QDBusMessage::createMethodCall(
        kPortalService, session, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
}

}  // namespace

QuorPortalHotkeyBackend::QuorPortalHotkeyBackend(QDBusConnection sessionBus, PressHandler pressed,
                                                 QuorAppLogger* logger)
    : bus_(std::move(sessionBus)), pressed_(std::move(pressed)), logger_(logger) {
    // Slots are matched to signals by their parameter type names, which must be known by then.
    qRegisterMetaType<QDBusObjectPath>();
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    bus_.connect(kPortalService, kPortalPath, kShortcutsInterface, QStringLiteral("Activated"), this,
                 SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

QuorPortalHotkeyBackend::~QuorPortalHotkeyBackend() {
    closeSession();
}

bool QuorPortalHotkeyBackend::isAvailable() const {
    QDBusMessage get = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kShortcutsInterface << QStringLiteral("version");
    return bus_.call(get, QDBus::Block, kCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

bool QuorPortalHotkeyBackend::grab(quint32 id, const QuorHotkeyDescriptor& descriptor,
                                   const QString& description) {
    const QString trigger = triggerOf(descriptor);
    if (trigger.isEmpty()) {
        return false;
    }
    shortcuts_[id] = Shortcut{description.isEmpty() ? trigger : description, trigger};
    scheduleSession();
    return true;
}

void QuorPortalHotkeyBackend::release(quint32 id) {
    if (shortcuts_.erase(id) > 0) {
        scheduleSession();
    }
}

QString QuorPortalHotkeyBackend::triggerOf(const QuorHotkeyDescriptor& descriptor) {
    const std::optional<QuorKeyPosition> position = QuorKeyPosition::of(descriptor.keyCode);
    if (!position) {
        return {};
    }
    QStringList parts;
    if (descriptor.has(QuorHotkeyDescriptor::shiftModifier)) {
        parts << QStringLiteral("SHIFT");
    }
    if (descriptor.has(QuorHotkeyDescriptor::commandModifier)) {
        parts << QStringLiteral("CTRL");
    }
    if (descriptor.has(QuorHotkeyDescriptor::optionModifier)) {
        parts << QStringLiteral("ALT");
    }
    if (descriptor.has(QuorHotkeyDescriptor::controlModifier)) {
        parts << QStringLiteral("LOGO");
    }
    parts << QString::fromLatin1(position->keysymName);
    return parts.join(u'+');
}

void QuorPortalHotkeyBackend::scheduleSession() {
    if (sessionScheduled_) {
        return;
    }
    sessionScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        sessionScheduled_ = false;
        openSession();
    });
}

void QuorPortalHotkeyBackend::openSession() {
    closeSession();
    pendingRequest_.clear();
    if (shortcuts_.empty()) {
        return;
    }
    const QString token = nextToken();
    startRequest(token, QStringLiteral("CreateSession"), {},
                 {{QStringLiteral("session_handle_token"), token}},
                 SLOT(onSessionCreated(uint, QVariantMap)));
}

void QuorPortalHotkeyBackend::onSessionCreated(uint response, const QVariantMap& results) {
    const QString session = textOf(results.value(QStringLiteral("session_handle")));
    if (!takeResponse(SLOT(onSessionCreated(uint, QVariantMap)))) {
        // A session asked for before the set changed again: not wanted any more.
        if (response == 0 && !session.isEmpty()) {
            sendClose(bus_, session);
        }
        return;
    }
    if (response != 0 || session.isEmpty()) {
        warn(QStringLiteral("The desktop refused a global shortcut session (response %1)").arg(response));
        return;
    }
    session_ = session;
    bindShortcuts();
}

void QuorPortalHotkeyBackend::bindShortcuts() {
    QList<PortalShortcut> shortcuts;
    for (const auto& [id, shortcut] : shortcuts_) {
        shortcuts << PortalShortcut{kShortcutPrefix + QString::number(id),
                                    {{QStringLiteral("description"), shortcut.description},
                                     {QStringLiteral("preferred_trigger"), shortcut.trigger}}};
    }
    startRequest(nextToken(), QStringLiteral("BindShortcuts"),
                 {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), QString()},
                 {}, SLOT(onShortcutsBound(uint, QVariantMap)));
}

void QuorPortalHotkeyBackend::onShortcutsBound(uint response, const QVariantMap& /*results*/) {
    if (!takeResponse(SLOT(onShortcutsBound(uint, QVariantMap))) || response == 0) {
        return;
    }
    QStringList triggers;
    for (const auto& [id, shortcut] : shortcuts_) {
        triggers << shortcut.trigger;
    }
    warn(QStringLiteral("The desktop refused the global shortcuts %1 (response %2)")
             .arg(triggers.join(QStringLiteral(", ")))
             .arg(response));
}

void QuorPortalHotkeyBackend::onActivated(const QDBusObjectPath& session, const QString& shortcutId,
                                          qulonglong /*timestamp*/, const QVariantMap& /*options*/) {
    if (session_.isEmpty() || session.path() != session_ || !shortcutId.startsWith(kShortcutPrefix)) {
        return;
    }
    bool isNumber = false;
    const quint32 id = shortcutId.mid(kShortcutPrefix.size()).toUInt(&isNumber);
    if (isNumber && shortcuts_.contains(id)) {
        pressed_(id);
    }
}

void QuorPortalHotkeyBackend::closeSession() {
    if (session_.isEmpty()) {
        return;
    }
    sendClose(bus_, session_);
    session_.clear();
}

QString QuorPortalHotkeyBackend::nextToken() {
    return QStringLiteral("quor%1").arg(++requestCount_);
}

void QuorPortalHotkeyBackend::startRequest(const QString& token, const QString& method,
                                           QList<QVariant> arguments, QVariantMap options, const char* slot) {
    // The portal names the request after the caller and the token; subscribing before the call
    // makes sure that an early Response is not missed.
    QString sender = bus_.baseService().mid(1);
    sender.replace(u'.', u'_');
    pendingRequest_ = kPortalPath + QStringLiteral("/request/") + sender + u'/' + token;
    bus_.connect(kPortalService, pendingRequest_, kRequestInterface, QStringLiteral("Response"), this, slot);
    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kShortcutsInterface, method);
    call.setArguments(arguments << options);
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        bus_.disconnect(kPortalService, pendingRequest_, kRequestInterface, QStringLiteral("Response"), this,
                        slot);
        pendingRequest_.clear();
        warn(QStringLiteral("The shortcut portal's %1 failed: %2").arg(method, reply.errorMessage()));
    }
}

bool QuorPortalHotkeyBackend::takeResponse(const char* slot) {
    // Each request answers once; a request left behind by a newer one still unsubscribes here.
    const QString request = message().path();
    bus_.disconnect(kPortalService, request, kRequestInterface, QStringLiteral("Response"), this, slot);
    if (request != pendingRequest_) {
        return false;
    }
    pendingRequest_.clear();
    return true;
}

void QuorPortalHotkeyBackend::warn(const QString& message) const {
    if (logger_ != nullptr) {
        logger_->warn(message, QStringLiteral("lifecycle"));
    }
}

}  // namespace tavigo
