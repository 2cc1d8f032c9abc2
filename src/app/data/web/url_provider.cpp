#include "data/web/url_provider.h"

#include "data/web/url_segment.h"

namespace tavrimo {

UrlProvider::UrlProvider(AppSettings settings) : m_settings(std::move(settings)) {}

QString UrlProvider::taskImageUrl(const QString &name) const
{
    const QString extension = name.startsWith(u"table") ? QStringLiteral(".png") : QStringLiteral(".jpg");
    // With the extension added the segment is never empty, "." or "..", so this cannot fail.
    return m_settings.tasksImages() + u'/' + encodeUrlSegment(name + extension);
}

} // namespace tavrimo
