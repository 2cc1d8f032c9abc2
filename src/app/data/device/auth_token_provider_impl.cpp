#include "data/device/auth_token_provider_impl.h"

#include "common/logging/log_categories.h"

namespace tavrimo {

namespace {

QVariantMap keyArguments()
{
    return {{QStringLiteral("key"), QString::fromLatin1(AuthTokenProviderImpl::kTokenKey)}};
}

} // namespace

AuthTokenProviderImpl::AuthTokenProviderImpl(engine::MethodChannel channel) : m_channel(std::move(channel)) {}

QCoro::Task<std::optional<QString>> AuthTokenProviderImpl::getAuthToken()
{
    // Copies: QCoro's co_return moves from a non-const lvalue, which would empty the cache.
    if (m_known)
        co_return cachedToken();
    if (m_storeUnreachable)
        std::rethrow_exception(m_storeUnreachable);

    const quint64 generation = m_generation;
    bool unreadable = false;
    QVariant stored;
    try {
        auto read = readEntry();
        stored = co_await std::move(read);
    } catch (const engine::PlatformException &error) {
        if (error.code == channels::secure_storage::kNoStore || error.code == channels::secure_storage::kLockedStore)
            m_storeUnreachable = std::current_exception();
        if (error.code != channels::secure_storage::kUnreadableEntry)
            throw;
        unreadable = true;
    }

    if (generation != m_generation)
        co_return cachedToken();

    if (unreadable) {
        qCDebug(lcDevice) << "Stored auth token is unreadable, removing it";
        auto removal = deleteEntry();
        co_await std::move(removal);
        if (generation == m_generation)
            remember(std::nullopt);
        co_return cachedToken();
    }

    remember(stored.isNull() ? std::nullopt : std::optional<QString>(stored.toString()));
    co_return cachedToken();
}

void AuthTokenProviderImpl::remember(std::optional<QString> token)
{
    m_cachedToken = std::move(token);
    m_known = true;
}

std::optional<QString> AuthTokenProviderImpl::cachedToken() const
{
    return m_cachedToken;
}

QCoro::Task<> AuthTokenProviderImpl::saveAuthToken(QString token)
{
    ++m_generation;
    remember(token);
    QVariantMap arguments = keyArguments();
    arguments.insert(QStringLiteral("value"), token);
    auto write = m_channel.invokeMethod(QStringLiteral("write"), arguments);
    co_await std::move(write);
}

QCoro::Task<> AuthTokenProviderImpl::deleteAuthToken()
{
    ++m_generation;
    auto removal = deleteEntry();
    co_await std::move(removal);
    remember(std::nullopt);
}

QCoro::Task<QVariant> AuthTokenProviderImpl::readEntry()
{
    auto read = m_channel.invokeMethod(QStringLiteral("read"), keyArguments());
    co_return co_await std::move(read);
}

QCoro::Task<> AuthTokenProviderImpl::deleteEntry()
{
    auto removal = m_channel.invokeMethod(QStringLiteral("delete"), keyArguments());
    co_await std::move(removal);
}

} // namespace tavrimo
