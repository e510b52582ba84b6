#include "kit/system/QuorPermissionCenter.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QProcess>

namespace tavigo {

namespace {

bool displayOffersXtest(const QString& displayName) {
    if (displayName.isEmpty()) {
        return false;
    }
    xcb_connection_t* connection = xcb_connect(displayName.toLocal8Bit().constData(), nullptr);
    const bool present = xcb_connection_has_error(connection) == 0 &&
                         xcb_get_extension_data(connection, &xcb_test_id)->present != 0;
    xcb_disconnect(connection);
    return present;
}

bool runsDesktop(const QuorDesktopSession& session, QStringView name) {
    return session.desktopNames.contains(name, Qt::CaseInsensitive);
}

}  // namespace

QuorPermissionCenter::QuorPermissionCenter(QuorDesktopSession session) : session_(std::move(session)) {}

bool QuorPermissionCenter::isAccessibilityGranted(bool /*prompt*/) const {
    return !session_.wayland && displayOffersXtest(session_.x11Display);
}

bool QuorPermissionCenter::isScreenRecordingGranted() const {
    return !session_.wayland && !session_.x11Display.isEmpty();
}

std::optional<QStringList> QuorPermissionCenter::settingsCommand(QuorSystemPermissionKind /*kind*/) const {
    // Linux desktops keep no per-app grant list for these kinds; the privacy page (GNOME) or the
    // settings' start page is the nearest place a user would look.
    if (runsDesktop(session_, u"GNOME") || runsDesktop(session_, u"Unity")) {
        return QStringList{QStringLiteral("gnome-control-center"), QStringLiteral("privacy")};
    }
    if (runsDesktop(session_, u"KDE")) {
        return QStringList{QStringLiteral("systemsettings")};
    }
    if (runsDesktop(session_, u"XFCE")) {
        return QStringList{QStringLiteral("xfce4-settings-manager")};
    }
    return std::nullopt;
}

void QuorPermissionCenter::openSystemSettings(QuorSystemPermissionKind kind) const {
    const std::optional<QStringList> command = settingsCommand(kind);
    if (command) {
        QProcess::startDetached(command->first(), command->mid(1));
    }
}

}  // namespace tavigo
