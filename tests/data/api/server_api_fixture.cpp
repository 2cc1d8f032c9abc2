/*
 * Builds the environment that the API tests share: a fake server with the backend mounted, and
 * clients that trust its authority. The constructor leaves a ready client in api, and makeApi
 * builds further ones over the same device id, app info, token store and date.
 */
#include "server_api_fixture.h"

namespace testing_support {

const TestCertificateAuthority &ServerApiFixture::authority()
{
    // Created on first use and then shared by all tests in the process, so server certificates and
    // trusted roots match.
    static const TestCertificateAuthority ca = TestCertificateAuthority::generate();
    return ca;
}

ServerApiFixture::ServerApiFixture()
    : deviceIds([]() -> QCoro::Task<std::optional<QString>> { co_return QString::fromLatin1(kDeviceId); })
{
    packageInfo.setMethodCallHandler([](const engine::MethodCall &, const engine::MethodResult &result) {
        result.success(QVariantMap{{"version", QString::fromLatin1(kVersion)}, {"buildNumber", "77"}});
    });
    backend.mountOn(server);
    server.listen();
    // The server must be listening before its address is read.
    api = makeApi(server.hostAndPort(), std::chrono::seconds(10));
}

std::unique_ptr<tavrimo::ServerApiImpl> ServerApiFixture::makeApi(QString host,
                                                                  std::chrono::milliseconds transferTimeout)
{
    return makeApi(tavrimo::ApiRequestFrame::Settings{.apiHost = host, .transferTimeout = transferTimeout});
}

std::unique_ptr<tavrimo::ServerApiImpl> ServerApiFixture::makeApi(tavrimo::ApiRequestFrame::Settings settings)
{
    // The date is read at each call through this, so a client must not outlive the fixture.
    return std::make_unique<tavrimo::ServerApiImpl>(std::move(settings), trustedRoots, deviceIds, appInfo, tokens,
                                                    [this] { return today; });
}

// Goes straight to the backend, so the server records no request. Call it before the first
// authenticated request, because a missing token is remembered.
QByteArray ServerApiFixture::logIn()
{
    tavrimo::proto::api::LoginEvent event;
    event.set_email(kEmail);
    event.set_password(kPassword);
    const QByteArray token = QByteArray::fromStdString(backend.accounts().login(event).token());
    storage.entries.insert(tokenEntry.key(), QString::fromLatin1(token));
    return token;
}

QList<FakeRequest> ServerApiFixture::requestsTo(const QByteArray &path) const
{
    return testing_support::requestsTo(server.requests(), path);
}

} // namespace testing_support
