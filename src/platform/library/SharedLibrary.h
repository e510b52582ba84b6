#pragma once

#include <QString>

namespace tavigo {

// A shared library opened at run time by its soname, for a facility used too rarely to pay for its
// loading at every start. It is opened so that it stays mapped when this handle closes: the sound
// libraries start threads and register handlers that must never outlive their code, and the
// functions resolved here stay callable for the rest of the process.
class SharedLibrary {
  public:
    explicit SharedLibrary(const char* soname);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Points `function` at the library's `name`; false (and `function` null) when the library or the
    // name is not there.
    template <class Function>
    bool resolve(const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(address(name));
        return function != nullptr;
    }

    // Why the library could not be opened or the last name not resolved, for the log; empty when
    // nothing failed.
    [[nodiscard]] const QString& failure() const { return failure_; }

  private:
    void* address(const char* name);

    void* handle_{};
    QString failure_;
};

}  // namespace tavigo
