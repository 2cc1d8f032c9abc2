#pragma once

#include <stdexcept>

namespace tavrimo {

// A request that got no usable answer: the server refused it (an error status, a login it no longer
// knows) or the network failed it. An ordinary outcome of talking to a server that the program meets
// with its own message or a later try, never a fault of the program: it is not reported as a crash.
class ExchangeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavrimo
