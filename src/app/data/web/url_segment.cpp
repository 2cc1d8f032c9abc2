/*
 * Percent-encodes one name, after refusing the three that encoding would leave as they are.
 */
#include "data/web/url_segment.h"

#include "data/web/web_service_errors.h"

#include <QUrl>

namespace tavrimo {

QString encodeUrlSegment(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        throw InvalidContentNameException(name);
    // The slash is encoded too: "a/b" becomes "a%2Fb".
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

} // namespace tavrimo
