#pragma once

#include <QString>

namespace tavrimo {

// Turns a name that came with downloaded content into one percent-encoded path segment, so it
// can neither leave its folder ("/", "..") nor add a query or fragment. Throws
// InvalidContentNameException for "", "." and "..".
QString encodeUrlSegment(const QString &name);

} // namespace tavrimo
