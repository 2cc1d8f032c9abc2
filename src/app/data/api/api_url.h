#pragma once

#include <QString>
#include <QUrl>

namespace tavrimo {

// "https://" + host + path, each path segment percent-encoded; a path without a leading "/"
// gets one, so "checkToken" and "/checkToken" address the same URL.
QUrl apiUrl(const QString &apiHost, const QString &path);

} // namespace tavrimo
