/*
 * Builds an endpoint's https address by encoding the path piece by piece, so its slashes keep
 * separating segments.
 */
#include "data/api/api_url.h"

#include <QStringList>

namespace tavrimo {

QUrl apiUrl(const QString &apiHost, const QString &path)
{
    QByteArrayList segments;
    // A "?" becomes "%3F", so a path cannot carry a query; "user info" becomes "/user%20info".
    for (const QString &segment : path.split(QLatin1Char('/')))
        segments.append(QUrl::toPercentEncoding(segment));
    QByteArray encodedPath = segments.join('/');
    if (!encodedPath.startsWith('/'))
        encodedPath.prepend('/');
    return QUrl::fromEncoded("https://" + apiHost.toUtf8() + encodedPath, QUrl::StrictMode);
}

} // namespace tavrimo
