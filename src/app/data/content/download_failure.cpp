/*
 * Translates a stored exception into the reason shown to the user, by rethrowing it and letting
 * the handlers sort it by type.
 */
#include "data/content/download_failure.h"

#include "common/files/write_file_whole.h"
#include "data/content/content_errors.h"
#include "data/db/sqlite/database_error.h"
#include "data/web/web_service_errors.h"

namespace tavrimo {

DownloadFailure downloadFailureOf(const std::exception_ptr &error)
{
    // Rethrowing a null pointer is undefined, so it is answered beforehand.
    if (!error)
        return DownloadFailure::other;
    try {
        std::rethrow_exception(error);
    } catch (const NoInternetConnectionException &) {
        return DownloadFailure::connection;
    } catch (const ContentTransferException &) {
        return DownloadFailure::connection;
    } catch (const ResourceNotFoundException &) {
        return DownloadFailure::notFound;
    } catch (const ContentServerException &) {
        return DownloadFailure::server;
    } catch (const ContentDecryptionException &) {
        return DownloadFailure::damagedFile;
    } catch (const ContentFormatException &) {
        return DownloadFailure::damagedFile;
    } catch (const InvalidContentNameException &) {
        return DownloadFailure::damagedFile;
    } catch (const DatabaseError &storing) {
        // A database error with another cause leaves the handler without returning and ends as
        // `other`; file write errors below behave the same.
        if (storing.isDiskFull())
            return DownloadFailure::diskFull;
    } catch (const FileWriteError &storing) {
        // The practice, kept in a file of its own.
        if (storing.isDiskFull())
            return DownloadFailure::diskFull;
    } catch (...) {
    }
    // Reached by storage errors other than a full disk and by exceptions of types not listed
    // above.
    return DownloadFailure::other;
}

} // namespace tavrimo
