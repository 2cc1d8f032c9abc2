#pragma once

#include <exception>

namespace tavrimo {

// What stopped a content download, in the terms the user is told.
enum class DownloadFailure {
    // No connection, or it broke, timed out or could not be secured: the user's network.
    connection,
    // The server answered with an error status.
    server,
    // The server has no such file (status 404).
    notFound,
    // What arrived is not a content file.
    damagedFile,
    // The disk has no room for the content.
    diskFull,
    // Anything else, such as the device failing to store the content.
    other,
};

DownloadFailure downloadFailureOf(const std::exception_ptr &error);

} // namespace tavrimo
