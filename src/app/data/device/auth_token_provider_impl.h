#pragma once

#include "data/device/auth_token_provider.h"
#include "data/device/token_entry.h"

#include "channels/secure_storage_codes.h"
#include "engine/method_channel.h"

#include <exception>

namespace tavrimo {

// Keeps the token in the host's secure store (the Keychain) under the data folder's entry and remembers
// what the store held, a token or none, until a save or delete changes it: the store is asked once a
// process (each read may start a store service), not on every request of a user who is not logged in.
class AuthTokenProviderImpl : public AuthTokenProvider {
public:
    AuthTokenProviderImpl(engine::MethodChannel channel, TokenEntry &entry);

    // An unreadable entry is removed and yields absent; any other store failure reaches the caller
    // and leaves the stored token alone, so a locked or busy store never logs the user out. A store
    // that cannot be reached at all, or stayed locked when the person was asked to unlock it, is not
    // asked again: later reads fail the same way at once.
    QCoro::Task<std::optional<QString>> getAuthToken() override;
    // Held in memory first: a failing write keeps the token for this run only and reaches the caller.
    QCoro::Task<> saveAuthToken(QString token) override;
    // The token is forgotten in memory at once; a failure to remove it from the store reaches the caller.
    QCoro::Task<> deleteAuthToken() override;
    QCoro::Task<std::optional<QString>> storedToken() override;
    void keepInMemory(std::optional<QString> token) override;
    void askStoreAgain() override { m_storeUnreachable = nullptr; }

    bool sharedTokenUnsettled() const override { return m_entry.sharedTokenUnsettled(); }
    QCoro::Task<std::optional<QString>> sharedToken() override;
    QCoro::Task<> adoptSharedToken(QString token) override;
    QCoro::Task<> removeSharedToken() override;
    QCoro::Task<> leaveSharedToken() override { return m_entry.settleSharedToken(); }

private:
    // The text of an entry; an entry whose bytes are not text is removed and reads as none.
    QCoro::Task<std::optional<QString>> readText(QString key);
    QCoro::Task<QVariant> read(QString key);
    QCoro::Task<> write(QString key, QString value);
    QCoro::Task<> remove(QString key);
    std::optional<QString> cachedToken() const;
    void remember(std::optional<QString> token);

    engine::MethodChannel m_channel;
    TokenEntry &m_entry;
    // The token requests carry.
    std::optional<QString> m_cachedToken;
    // Whether m_cachedToken is what the store holds, absent included.
    bool m_known = false;
    // Bumped by every save and delete: a read that started before one of them must not
    // overwrite its outcome (a deleted token would otherwise come back after logout).
    quint64 m_generation = 0;
    // The failure of a read that found no store to ask (no session bus), or a store the person left locked:
    // asking again would find none, or ask them again.
    std::exception_ptr m_storeUnreachable;
};

} // namespace tavrimo
