#include "data/device/external_link_opener_impl.h"

namespace tavrimo {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

ExternalLinkOpenerImpl::ExternalLinkOpenerImpl(engine::MethodChannel channel) : m_channel(std::move(channel)) {}

QCoro::Task<bool> ExternalLinkOpenerImpl::open(QUrl url)
{
    if (!isWebAddress(url))
        co_return false;
    const QVariantMap arguments{{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}};
    try {
        auto call = m_channel.invokeMethod(QStringLiteral("launch"), arguments);
        const QVariant opened = co_await std::move(call);
        co_return opened.toBool();
    } catch (const std::exception &) {
        co_return false;
    }
}

} // namespace tavrimo
