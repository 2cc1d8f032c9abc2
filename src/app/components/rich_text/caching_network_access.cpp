#include "caching_network_access.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QStandardPaths>

namespace tavrimo {

namespace {

// Content images never change under the same address, so a cached copy is used without asking the server.
class PreferCacheAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, true);
        return QNetworkAccessManager::createRequest(op, request, data);
    }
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

CachingNetworkAccessFactory::CachingNetworkAccessFactory(QString cacheFolder) : m_cacheFolder(std::move(cacheFolder)) {}

QNetworkAccessManager *CachingNetworkAccessFactory::create(QObject *parent)
{
    auto *manager = new PreferCacheAccessManager(parent);
    auto *cache = new ImageDiskCache(manager);
    cache->setCacheDirectory(m_cacheFolder);
    cache->setMaximumCacheSize(maximumCacheBytes);
    manager->setCache(cache);
    return manager;
}

void CachingNetworkAccessFactory::install(QQmlEngine &engine, const QString &cacheFolder)
{
    // The engine does not take ownership of its factory; this one lives as long as the engine.
    auto *factory = new CachingNetworkAccessFactory(cacheFolder);
    engine.setNetworkAccessManagerFactory(factory);
    QObject::connect(&engine, &QObject::destroyed, [factory] { delete factory; });
}

} // namespace tavrimo
