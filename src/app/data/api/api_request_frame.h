#pragma once

#include "data/device/app_info_provider.h"
#include "data/device/auth_token_provider.h"
#include "data/device/device_id_provider_impl.h"

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <chrono>
#include <optional>

namespace tavrimo {

class TrustedRoots;

// Whether a request carries the user's token.
enum class AuthRequirements {
    strict, // a stored, non-empty token is required; without one nothing is sent
    none, // never looked up, never sent
};

// Sends one API request: URL, common headers, token, and the reply status turned into the
// body of a 200 or one of the API errors. Shared by every endpoint; one HTTP client.
class ApiRequestFrame {
public:
    struct Settings {
        QString apiHost; // host[:port], no scheme
        // A hung server must not hold a caller (and so the sync) for ever: the first limit fires
        // when nothing arrives, the second ends every request, however slowly data trickles in.
        std::chrono::milliseconds transferTimeout{30'000};
        std::chrono::milliseconds deadline{120'000};
        // A larger reply is refused, never held in memory.
        qint64 maxReplyBytes = 32 * 1024 * 1024;
    };
    // Of an error body only this much is kept, for the error and the log.
    static constexpr qint64 kErrorBodyPrefixBytes = 1024;

    ApiRequestFrame(Settings settings, const TrustedRoots &trustedRoots, DeviceIdProviderImpl &deviceIds,
                    AppInfoProvider &appInfo, AuthTokenProvider &tokens);

    // Both yield the body of a 200 reply.
    QCoro::Task<QByteArray> post(QString path, QByteArray body, AuthRequirements auth = AuthRequirements::none);
    QCoro::Task<QByteArray> get(QString path);
    // A GET that carries this token rather than the one of the token store.
    QCoro::Task<QByteArray> getWithToken(QString path, QString token);
    // A POST with the token required that writes no debug lines.
    QCoro::Task<> postUnlogged(QString path, QByteArray body);

private:
    enum class Verb { get, post };
    // `token`: sent instead of the store's, when given.
    QCoro::Task<QByteArray> send(Verb verb, QString path, QByteArray body, AuthRequirements auth, bool logged,
                                 std::optional<QString> token = std::nullopt);

    Settings m_settings;
    const TrustedRoots &m_trustedRoots;
    DeviceIdProviderImpl &m_deviceIds;
    AppInfoProvider &m_appInfo;
    AuthTokenProvider &m_tokens;
    QNetworkAccessManager m_client;
};

} // namespace tavrimo
