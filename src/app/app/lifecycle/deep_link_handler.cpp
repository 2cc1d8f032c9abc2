/*
 * Keeps at most one link, the latest, and acts on it once navigation is enabled. Both enabling
 * navigation and receiving a link try to flush, so either may come first.
 */
#include "app/lifecycle/deep_link_handler.h"

#include "common/async/run_detached.h"
#include "streak/domain/streak_router.h"

#include <QUrl>

namespace tavrimo {

DeepLinkHandler::DeepLinkHandler(StreakRouter &streakRouter) : m_streakRouter(streakRouter) {}

void DeepLinkHandler::enableNavigation()
{
    m_navigationEnabled = true;
    flush();
}

void DeepLinkHandler::handleLink(QString link)
{
    m_pendingLink = std::move(link);
    flush();
}

void DeepLinkHandler::flush()
{
    if (!m_navigationEnabled || !m_pendingLink)
        return;
    const QUrl url(*m_pendingLink, QUrl::StrictMode);
    // Cleared before the link is examined, so each link is tried once, whether or not it matches.
    m_pendingLink.reset();
    if (url.isValid() && url.scheme() == QLatin1String("tavrimo") && url.host() == QLatin1String("streak"))
        runDetached(m_streakRouter.openStreakPage(), QStringLiteral("Opening the streak page from a link"));
}

} // namespace tavrimo
