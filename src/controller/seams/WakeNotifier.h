#pragma once

#include <QString>

namespace tavigo {

// Shows a desktop notification; fire and forget (a refusal or an error is not reported).
// `body` is plain text: an implementation escapes it where its server reads markup.
class WakeNotifier {
  public:
    virtual ~WakeNotifier() = default;
    virtual void post(const QString& title, const QString& body) = 0;
};

}  // namespace tavigo
