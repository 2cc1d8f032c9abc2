#pragma once

#include <cstdint>

namespace tavrimo {

// Resident bytes of the process, as the kernel counts them now.
std::int64_t residentBytes();

// The same after freed heap pages are handed back, so that what a load takes shows as new resident
// pages rather than reused ones.
std::int64_t trimmedResidentBytes();

} // namespace tavrimo
