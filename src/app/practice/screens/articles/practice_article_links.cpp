/*
 * Sorts article links by comparing them with the articles site, and sends other web addresses
 * outside after a confirmation. showsInside answers at once. openOutside starts leaveFor detached,
 * which waits for the router's dialog and then for the opener.
 */
#include "practice/screens/articles/practice_article_links.h"

#include "common/async/run_detached.h"
#include "data/device/external_link_opener.h"
#include "practice/quiz/practice_router.h"

#include <QPointer>

namespace tavrimo {

PracticeArticleLinks::PracticeArticleLinks(QString articlesHost, PracticeRouter &router, ExternalLinkOpener &opener,
                                           QObject *parent)
    : QObject(parent),
      m_site(QStringLiteral("https://") + articlesHost, QUrl::StrictMode),
      m_router(router),
      m_opener(opener)
{
}

bool PracticeArticleLinks::showsInside(const QUrl &url) const
{
    // port(443) fills in the https default, so a site given without a port matches an address with
    // :443 but not one with :8443.
    return url.isValid() && m_site.isValid() && !m_site.host().isEmpty() && url.scheme() == u"https"
        && url.host() == m_site.host() && url.port(443) == m_site.port(443) && url.userInfo().isEmpty();
}

QCoro::Task<> PracticeArticleLinks::leaveFor(QUrl url)
{
    // One question at a time: a page that keeps asking cannot stack dialogs.
    if (m_asking || !isWebAddress(url))
        co_return;
    m_asking = true;
    // The object may be destroyed while the dialog is open, so its members are used again only
    // after this pointer is checked.
    const QPointer<PracticeArticleLinks> self(this);
    auto asking = m_router.confirmExternalLink();
    const bool confirmed = co_await std::move(asking);
    if (!self)
        co_return;
    m_asking = false;
    if (!confirmed)
        co_return;
    auto opening = m_opener.open(std::move(url));
    co_await std::move(opening);
}

void PracticeArticleLinks::openOutside(const QUrl &url)
{
    runDetached(leaveFor(url), QStringLiteral("opening a link of an article"));
}

} // namespace tavrimo
