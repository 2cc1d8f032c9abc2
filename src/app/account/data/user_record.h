#pragma once

#include "data/api/user.h"
#include "data/kv/record_adapter.h"

namespace tavrimo {

// The cached user in the box "user": a record of type id 9 with its id and e-mail.
RecordAdapter<User> userRecordAdapter();

} // namespace tavrimo
