#pragma once

#include "content_store.h"

#include <memory>

namespace testing_support {

// The content of the standard catalogue: "main_map.bin", every course file, the practice and
// clinical-case files of the courses that have them, and the task images. Built once per process
// and copied, since the large course takes a moment to generate.
std::shared_ptr<ContentStore> standardContent();

} // namespace testing_support
