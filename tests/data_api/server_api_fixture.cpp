/*
 * Wires a real API client to the fake backend through the HTTPS stub server and supplies fixed
 * device, version and date values. The certificate is trusted once per suite, before any fixture
 * builds a client, and logIn prepares an account for tests that need a token.
 */
#include "server_api_fixture.h"

#include "test_tls_identity.h"

namespace testing_support {

void ServerApiFixture::SetUpTestSuite()
{
    TestTlsIdentity::trustInDefaultConfiguration();
}

ServerApiFixture::ServerApiFixture()
    : deviceIds([]() -> QCoro::Task<std::optional<QString>> { co_return QString::fromLatin1(kDeviceId); })
{
    packageInfo.setMethodCallHandler([](const engine::MethodCall &, const engine::MethodResult &result) {
        result.success(QVariantMap{{"version", QString::fromLatin1(kVersion)}, {"buildNumber", "77"}});
    });
    api = makeApi(std::chrono::seconds(10));
}

// The date is read from the fixture at each call of the lambda, so a test can change today after
// the client is made.
std::unique_ptr<tavrimo::ServerApiImpl> ServerApiFixture::makeApi(std::chrono::milliseconds transferTimeout)
{
    return std::make_unique<tavrimo::ServerApiImpl>(
        tavrimo::ApiRequestFrame::Settings{server.hostAndPort(), transferTimeout}, deviceIds, appInfo, tokens,
        [this] { return today; });
}

QByteArray ServerApiFixture::logIn()
{
    backend.accounts().add({QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), 42, 2});
    tavrimo::proto::api::LoginEvent event;
    event.set_email(kEmail);
    event.set_password(kPassword);
    const QByteArray token = QByteArray::fromStdString(backend.accounts().login(event).token());
    // Written straight into the storage map, without going through the token provider.
    storage.entries.insert(QStringLiteral("token"), QString::fromLatin1(token));
    return token;
}

} // namespace testing_support
