#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

class QQmlEngine;

namespace tavrimo {

// Network access of the QML engine with a disk cache: a network image is downloaded once and
// afterwards read from the cache folder, also without a connection.
class CachingNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 maximumCacheBytes = 200LL * 1024 * 1024;

    // The folder the image-cache plugin reports and clears.
    static QString defaultCacheFolder();

    explicit CachingNetworkAccessFactory(QString cacheFolder);

    // Called on the engine's loader threads; each gets its own manager over the shared folder.
    QNetworkAccessManager *create(QObject *parent) override;

    // Installs the factory on the engine, which owns it from then on; before the engine's first request.
    static void install(QQmlEngine &engine, const QString &cacheFolder);

private:
    const QString m_cacheFolder;
};

} // namespace tavrimo
