/*
 * Reads the process's memory from two sources, the kernel's page counts and the allocator's own
 * totals, and returns both in bytes.
 */
#include "resident_bytes.h"

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace tavrimo {

std::int64_t residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        // The second field is the resident page count; a short read gives 0, as does an unopened
        // file.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return std::int64_t(resident) * sysconf(_SC_PAGESIZE);
}

std::int64_t trimmedResidentBytes()
{
    malloc_trim(0);
    return residentBytes();
}

std::int64_t heapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return std::int64_t(info.uordblks + info.hblkhd);
}

} // namespace tavrimo
