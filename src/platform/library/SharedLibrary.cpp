#include "platform/library/SharedLibrary.h"

#include <dlfcn.h>

namespace tavigo {

namespace {

QString lastLoaderError() {
    const char* error = dlerror();
    return error != nullptr ? QString::fromLocal8Bit(error) : QString();
}

}  // namespace

SharedLibrary::SharedLibrary(const char* soname)
    : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (handle_ == nullptr) {
        failure_ = lastLoaderError();
    }
}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

void* SharedLibrary::address(const char* name) {
    if (handle_ == nullptr) {
        return nullptr;
    }
    dlerror();
    void* found = dlsym(handle_, name);
    if (found == nullptr) {
        failure_ = lastLoaderError();
    }
    return found;
}

}  // namespace tavigo
