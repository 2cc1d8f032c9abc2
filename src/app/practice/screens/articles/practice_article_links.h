#pragma once

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>

namespace tavrimo {

class ExternalLinkOpener;
class PracticeRouter;

// Decides where the addresses of the articles viewer open: the articles site over https stays in the
// view; any other web address opens in the system browser once the user agreed; nothing else opens.
class PracticeArticleLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the practice assembly")
public:
    // `articlesHost` is a host name or "host:port".
    PracticeArticleLinks(QString articlesHost, PracticeRouter &router, ExternalLinkOpener &opener,
                         QObject *parent = nullptr);

    Q_INVOKABLE bool showsInside(const QUrl &url) const;

    // Asks to leave the application, then opens the address outside it.
    QCoro::Task<> leaveFor(QUrl url);
    Q_INVOKABLE void openOutside(const QUrl &url);

private:
    QUrl m_site;
    PracticeRouter &m_router;
    ExternalLinkOpener &m_opener;
    bool m_asking = false;
};

} // namespace tavrimo
