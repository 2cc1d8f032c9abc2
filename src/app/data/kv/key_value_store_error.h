#pragma once

#include <stdexcept>

namespace tavrimo {

// A key-value store failure: a box that cannot be opened, read or written, or a value it cannot hold.
class KeyValueStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavrimo
