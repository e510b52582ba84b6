#pragma once

#include <QByteArray>
#include <optional>

namespace tavigo::testing {

// Sets one environment variable of this process for the life of the object and then restores what
// was there before (unsetting it when it was unset), even when the test fails half-way.
class ScopedEnvironmentVariable {
  public:
    ScopedEnvironmentVariable(const char* name, const QByteArray& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) {
            previous_ = qgetenv(name);
        }
        qputenv(name, value);
    }

    ~ScopedEnvironmentVariable() {
        if (previous_) {
            qputenv(name_, *previous_);
        } else {
            qunsetenv(name_);
        }
    }

    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

  private:
    const char* name_;
    std::optional<QByteArray> previous_;
};

}  // namespace tavigo::testing
