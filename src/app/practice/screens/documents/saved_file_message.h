#pragma once

#include <QString>

namespace tavrimo {

// Said when a document was saved but could not be handed on: the user can still open it from where it lies.
QString savedFileMessage(const QString &filePath);

} // namespace tavrimo
