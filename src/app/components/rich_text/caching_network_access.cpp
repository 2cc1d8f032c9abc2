#include "caching_network_access.h"

#include "common/async/thread_gate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QThread>

namespace tavrimo {

namespace {

// Content images never change under the same address, so a cached copy is used without asking the server.
class PreferCacheAccessManager : public QNetworkAccessManager {
public:
    PreferCacheAccessManager(std::shared_ptr<const ThreadGate> rootsSettled, QDeadlineTimer rootsDeadline,
                             QObject *parent)
        : QNetworkAccessManager(parent),
          m_rootsSettled(std::move(rootsSettled)),
          m_rootsDeadline(rootsDeadline)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, true);
        if (mustWaitForRoots(request.url()))
            m_rootsSettled->waitOpen(std::chrono::milliseconds(m_rootsDeadline.remainingTime()));
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    // A connection made before the roots are in would be checked without the authorities the application
    // brings, and the picture would fail; a cached one makes none. The UI thread never waits.
    bool mustWaitForRoots(const QUrl &url)
    {
        return url.scheme() == QLatin1String("https") && !m_rootsSettled->isOpen()
            && QThread::currentThread() != QCoreApplication::instance()->thread() && !cache()->metaData(url).isValid();
    }

    const std::shared_ptr<const ThreadGate> m_rootsSettled;
    const QDeadlineTimer m_rootsDeadline;
};

// Keeps every complete image, also when the server sends no caching headers (a copy without an
// expiry would never count as fresh); failures are never kept.
class ImageDiskCache : public QNetworkDiskCache {
public:
    using QNetworkDiskCache::QNetworkDiskCache;

    static constexpr int keptDays = 30;

    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override
    {
        const int status = metaData.attributes().value(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200)
            return nullptr;
        QNetworkCacheMetaData kept(metaData);
        kept.setSaveToDisk(true);
        if (!kept.expirationDate().isValid())
            kept.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(keptDays));
        return QNetworkDiskCache::prepare(kept);
    }
};

} // namespace

QString CachingNetworkAccessFactory::defaultCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

CachingNetworkAccessFactory::CachingNetworkAccessFactory(QString cacheFolder, std::shared_ptr<ThreadGate> rootsSettled)
    : m_cacheFolder(std::move(cacheFolder)),
      m_rootsSettled(std::move(rootsSettled)),
      m_rootsDeadline(rootsWaitLimit)
{
}

QNetworkAccessManager *CachingNetworkAccessFactory::create(QObject *parent)
{
    auto *manager = new PreferCacheAccessManager(m_rootsSettled, m_rootsDeadline, parent);
    auto *cache = new ImageDiskCache(manager);
    cache->setCacheDirectory(m_cacheFolder);
    cache->setMaximumCacheSize(maximumCacheBytes);
    manager->setCache(cache);
    return manager;
}

void CachingNetworkAccessFactory::install(QQmlEngine &engine, const QString &cacheFolder,
                                          std::shared_ptr<ThreadGate> rootsSettled)
{
    // The engine does not take ownership of its factory; this one lives as long as the engine.
    auto *factory = new CachingNetworkAccessFactory(cacheFolder, rootsSettled);
    engine.setNetworkAccessManagerFactory(factory);
    // A download still waiting would hold the engine's teardown, which waits for its loader threads.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &engine,
                     [rootsSettled] { rootsSettled->open(); });
    QObject::connect(&engine, &QObject::destroyed, [factory, rootsSettled] {
        rootsSettled->open();
        delete factory;
    });
}

} // namespace tavrimo
