#pragma once

#include "data/device/file_revealer.h"

namespace testing_support {

// A file manager that shows nothing, for tests that only download.
class NoFileManager final : public tavrimo::FileRevealer {
public:
    QCoro::Task<> reveal(QString) override { co_return; }
};

} // namespace testing_support
