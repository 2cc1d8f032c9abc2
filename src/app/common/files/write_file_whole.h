#pragma once

#include <QByteArrayView>
#include <QString>

#include <initializer_list>

namespace tavrimo {

// Replaces the file at `path` with `parts`, one after another: they go to a temporary file beside it,
// which takes the file's place only when every write, the flush and the sync to disk succeeded.
// Returns why it failed, empty on success; on failure the previous file is left as it was and the
// temporary file is removed.
QString writeFileWhole(const QString &path, std::initializer_list<QByteArrayView> parts);

// Removes the temporary files that writes of `path` left when the process ended during one.
void removeLeftTemporaries(const QString &path);

} // namespace tavrimo
