#pragma once

#include <QString>

namespace tavigo {

// Why an LZFSE stream was refused; the message names the block kind and the fault, for logs.
struct LzfseError {
    QString message;
    bool operator==(const LzfseError&) const = default;
};

}  // namespace tavigo
