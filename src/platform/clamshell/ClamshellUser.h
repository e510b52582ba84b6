#pragma once

#include <QString>

namespace tavigo {

// The account an authorization is for: its login name, which names the rule file, and its uid, which
// the rule grants to (a name could be a sudoers keyword such as ALL, or an alias).
struct ClamshellUser {
    QString name;
    quint32 uid{};

    bool operator==(const ClamshellUser&) const = default;
};

}  // namespace tavigo
