#include "platform/environment/LidStateReader.h"

#include "platform/environment/DbusCalls.h"
#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

const dbuscalls::MemberAddress kLogindLidClosed{
    QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("LidClosed")};
const dbuscalls::MemberAddress kUpowerLidIsClosed{
    QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"),
    QStringLiteral("org.freedesktop.UPower"), QStringLiteral("LidIsClosed")};

// "state:      closed" in the state file of any lid button.
bool acpiReportsClosed(const QString& folder) {
    for (const QString& button : systemfiles::folderEntries(folder)) {
        const std::optional<QByteArray> state =
            systemfiles::readAttribute(folder + u'/' + button + QStringLiteral("/state"));
        if (state && state->startsWith("state:") && state->mid(6).trimmed() == "closed") {
            return true;
        }
    }
    return false;
}

}  // namespace

LidStateReader::LidStateReader(QDBusConnection systemBus, QString procfsRoot)
    : systemBus_(std::move(systemBus)),
      acpiLidFolder_(std::move(procfsRoot) + QStringLiteral("/acpi/button/lid")) {}

bool LidStateReader::isClosed() const {
    for (const dbuscalls::MemberAddress& property : {kLogindLidClosed, kUpowerLidIsClosed}) {
        const std::optional<QVariant> closed = dbuscalls::readProperty(systemBus_, property);
        if (closed && closed->userType() == QMetaType::Bool) {
            return closed->toBool();
        }
    }
    return acpiReportsClosed(acpiLidFolder_);
}

}  // namespace tavigo
