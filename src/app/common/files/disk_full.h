#pragma once

namespace tavrimo {

// Whether the error number of a failed system call says the disk refused to let a file grow: no room, a
// quota, or a file-size limit.
bool isDiskFullError(int systemError);

} // namespace tavrimo
