#pragma once

#include "data/device/auth_token_provider.h"

#include "channels/secure_storage_codes.h"
#include "engine/method_channel.h"

namespace tavrimo {

// Keeps the token in the host's secure store (the Keychain) under one entry and caches it
// in memory. An absent token is never cached, so the next request asks the store again.
class AuthTokenProviderImpl : public AuthTokenProvider {
public:
    static constexpr char kTokenKey[] = "token";

    explicit AuthTokenProviderImpl(engine::MethodChannel channel);

    // An unreadable entry is removed and yields absent; any other store failure reaches the
    // caller and leaves the stored token alone, so a locked or busy store never logs the user out.
    QCoro::Task<std::optional<QString>> getAuthToken() override;
    // Cached first: a failing write keeps the token for this run and reaches the caller.
    QCoro::Task<> saveAuthToken(QString token) override;
    QCoro::Task<> deleteAuthToken() override;

private:
    QCoro::Task<QVariant> readEntry();
    QCoro::Task<> deleteEntry();
    std::optional<QString> cachedToken() const;

    engine::MethodChannel m_channel;
    std::optional<QString> m_cachedToken;
    // Bumped by every save and delete: a read that started before one of them must not
    // overwrite its outcome (a deleted token would otherwise come back after logout).
    quint64 m_generation = 0;
};

} // namespace tavrimo
