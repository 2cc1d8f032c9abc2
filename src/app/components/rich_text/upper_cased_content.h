#pragma once

#include <QString>

namespace tavrimo {

// Content text in capital letters. Its tags and task-image markers keep their own letters, so what reads as
// markup in the text still does, and a view shows the rest as it would the text itself.
QString upperCasedContent(const QString &content);

} // namespace tavrimo
