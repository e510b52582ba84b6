#pragma once

#include <QString>

namespace tavigo {

// Tells the session that the user is present, so that idle blanking, locking and "away" states wait.
class UserActivityDeclarer {
  public:
    virtual ~UserActivityDeclarer() = default;
    // True when at least one mechanism accepted the declaration.
    virtual bool declareUserActivity(const QString& reason) = 0;
};

}  // namespace tavigo
