#include "data/device/auth_token_provider_impl.h"

#include "common/logging/log_categories.h"

namespace tavrimo {

namespace {

QVariantMap keyArguments(const QString &key)
{
    return {{QStringLiteral("key"), key}};
}

const QString kSharedKey = QString::fromLatin1(TokenEntry::kSharedKey);

} // namespace

AuthTokenProviderImpl::AuthTokenProviderImpl(engine::MethodChannel channel, TokenEntry &entry)
    : m_channel(std::move(channel)),
      m_entry(entry)
{
}

QCoro::Task<std::optional<QString>> AuthTokenProviderImpl::getAuthToken()
{
    // Copies: QCoro's co_return moves from a non-const lvalue, which would empty the cache.
    if (m_cachedToken || m_known)
        co_return cachedToken();
    const quint64 generation = m_generation;
    auto reading = storedToken();
    const std::optional<QString> stored = co_await std::move(reading);
    // A save or delete meanwhile has the last word.
    co_return generation == m_generation ? stored : cachedToken();
}

QCoro::Task<std::optional<QString>> AuthTokenProviderImpl::storedToken()
{
    if (m_known)
        co_return cachedToken();
    const quint64 generation = m_generation;
    auto reading = readText(m_entry.key());
    const std::optional<QString> stored = co_await std::move(reading);
    // A token held in memory only stays the one requests carry.
    if (generation == m_generation && !m_cachedToken)
        remember(stored);
    co_return stored;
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
    keepInMemory(token);
    const quint64 generation = m_generation;
    auto writing = write(m_entry.key(), token);
    co_await std::move(writing);
    if (generation == m_generation)
        m_known = true;
}

QCoro::Task<> AuthTokenProviderImpl::deleteAuthToken()
{
    // Gone from memory also when the store keeps it: the next read asks the store what it holds.
    keepInMemory(std::nullopt);
    const quint64 generation = m_generation;
    auto removal = remove(m_entry.key());
    co_await std::move(removal);
    if (generation == m_generation)
        remember(std::nullopt);
}

void AuthTokenProviderImpl::keepInMemory(std::optional<QString> token)
{
    ++m_generation;
    m_cachedToken = std::move(token);
    m_known = false;
}

QCoro::Task<std::optional<QString>> AuthTokenProviderImpl::sharedToken()
{
    auto reading = readText(kSharedKey);
    const std::optional<QString> token = co_await std::move(reading);
    co_return token && !token->isEmpty() ? token : std::nullopt;
}

QCoro::Task<> AuthTokenProviderImpl::adoptSharedToken(QString token)
{
    // Stored as the folder's own before the shared entry goes: a start cut short in between finds both, and its own.
    auto saving = saveAuthToken(token);
    co_await std::move(saving);
    auto removal = removeSharedToken();
    co_await std::move(removal);
}

QCoro::Task<> AuthTokenProviderImpl::removeSharedToken()
{
    auto removal = remove(kSharedKey);
    co_await std::move(removal);
    auto settling = m_entry.settleSharedToken();
    co_await std::move(settling);
}

QCoro::Task<std::optional<QString>> AuthTokenProviderImpl::readText(QString key)
{
    if (m_storeUnreachable)
        std::rethrow_exception(m_storeUnreachable);
    try {
        auto reading = read(key);
        const QVariant stored = co_await std::move(reading);
        co_return stored.isNull() ? std::nullopt : std::optional<QString>(stored.toString());
    } catch (const engine::PlatformException &error) {
        if (error.code == channels::secure_storage::kNoStore || error.code == channels::secure_storage::kLockedStore)
            m_storeUnreachable = std::current_exception();
        if (error.code != channels::secure_storage::kUnreadableEntry)
            throw;
    }
    qCDebug(lcDevice) << "A stored auth token is unreadable, removing it";
    auto removal = remove(key);
    co_await std::move(removal);
    co_return std::nullopt;
}

QCoro::Task<QVariant> AuthTokenProviderImpl::read(QString key)
{
    auto reading = m_channel.invokeMethod(QStringLiteral("read"), keyArguments(key));
    co_return co_await std::move(reading);
}

QCoro::Task<> AuthTokenProviderImpl::write(QString key, QString value)
{
    QVariantMap arguments = keyArguments(key);
    arguments.insert(QStringLiteral("value"), value);
    auto writing = m_channel.invokeMethod(QStringLiteral("write"), arguments);
    co_await std::move(writing);
}

QCoro::Task<> AuthTokenProviderImpl::remove(QString key)
{
    auto removal = m_channel.invokeMethod(QStringLiteral("delete"), keyArguments(key));
    co_await std::move(removal);
}

} // namespace tavrimo
