#pragma once

#include <QByteArray>

namespace testing_support {

// A small picture encoded as "png" or "jpg", for the task-image folder.
QByteArray taskImage(const char *format);

} // namespace testing_support
