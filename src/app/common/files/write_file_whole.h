#pragma once

#include <QByteArrayView>
#include <QString>

#include <initializer_list>
#include <stdexcept>

namespace tavrimo {

// A whole-file write that failed, saying why.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const QString &message, int systemError);
    // The disk refused to let the file grow: no room, a quota, or a file-size limit.
    bool isDiskFull() const;

private:
    int m_systemError;
};

// Replaces the file at `path` with `parts`, one after another: they go to a temporary file beside it,
// which takes the file's place only when every write, the flush and the sync to disk succeeded.
// Returns why it failed, empty on success; on failure the previous file is left as it was and the
// temporary file is removed.
QString writeFileWhole(const QString &path, std::initializer_list<QByteArrayView> parts);

// As writeFileWhole, with a failure thrown as a FileWriteError.
void writeFileWholeOrThrow(const QString &path, std::initializer_list<QByteArrayView> parts);

// Removes the temporary files that writes of `path` left when the process ended during one.
void removeLeftTemporaries(const QString &path);

} // namespace tavrimo
