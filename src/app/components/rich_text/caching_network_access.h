#pragma once

#include <QDeadlineTimer>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

#include <chrono>
#include <memory>

class QQmlEngine;

namespace tavrimo {

class ThreadGate;

// Network access of the QML engine with a disk cache: a network image is downloaded once and
// afterwards read from the cache folder, also without a connection. A secure download not in the cache
// waits on its loader thread until the trusted roots are settled (a page may show pictures before they
// are); all of them together wait `rootsWaitLimit` at most from the factory's making, and none waits once
// the application quits or the engine goes (its loader threads are waited for then).
class CachingNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 maximumCacheBytes = 200LL * 1024 * 1024;
    static constexpr std::chrono::milliseconds rootsWaitLimit{10'000};

    // The folder the image-cache plugin reports and clears.
    static QString defaultCacheFolder();

    CachingNetworkAccessFactory(QString cacheFolder, std::shared_ptr<ThreadGate> rootsSettled);

    // Called on the engine's loader threads; each gets its own manager over the shared folder.
    QNetworkAccessManager *create(QObject *parent) override;

    // Installs the factory on the engine, which owns it from then on; before the engine's first request.
    static void install(QQmlEngine &engine, const QString &cacheFolder, std::shared_ptr<ThreadGate> rootsSettled);

private:
    const QString m_cacheFolder;
    const std::shared_ptr<ThreadGate> m_rootsSettled;
    const QDeadlineTimer m_rootsDeadline;
};

} // namespace tavrimo
