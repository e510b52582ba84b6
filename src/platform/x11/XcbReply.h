#pragma once

#include <cstdlib>
#include <memory>

namespace tavigo {

// Frees an xcb reply or error.
struct XcbFreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

// An xcb reply owned, freed when it goes.
template <class T>
using XcbReply = std::unique_ptr<T, XcbFreeDeleter>;

}  // namespace tavigo
