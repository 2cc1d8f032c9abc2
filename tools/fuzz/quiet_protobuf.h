#pragma once

#include <google/protobuf/stubs/logging.h>

namespace tavrimo::fuzzing {

// A parse of bad bytes makes protobuf log each failure; a run would print little else.
inline void quietProtobuf()
{
    google::protobuf::SetLogHandler(nullptr);
}

} // namespace tavrimo::fuzzing
