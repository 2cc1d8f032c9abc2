#pragma once

#include <cstdint>

namespace tavrimo {

// Resident bytes of the process, as the kernel counts them now.
std::int64_t residentBytes();

// The same after freed heap pages are handed back, so that what a load takes shows as new resident
// pages rather than reused ones.
std::int64_t trimmedResidentBytes();

// Bytes the program holds on the heap (every arena and the mapped blocks), leaving out what the allocator keeps
// free: growth here is memory in use, not memory the allocator has yet to hand back.
std::int64_t heapBytesInUse();

} // namespace tavrimo
