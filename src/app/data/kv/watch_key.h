#pragma once

#include "common/reactive/stream.h"
#include "data/kv/key_value_box.h"

#include <QVariant>

namespace tavrimo {

// The value under one key of a box: the value stored when a listener subscribes, then every change.
// An invalid QVariant means that the key holds nothing. The box must outlive the stream's listeners.
Stream<QVariant> watchKey(KeyValueBox &box, QString key);

} // namespace tavrimo
