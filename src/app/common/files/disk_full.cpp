/*
 * Compares an errno value with three codes; 0 gives false.
 */
#include "common/files/disk_full.h"

#include <cerrno>

namespace tavrimo {

bool isDiskFullError(int systemError)
{
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

} // namespace tavrimo
