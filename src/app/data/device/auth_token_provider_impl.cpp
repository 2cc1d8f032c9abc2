#include "data/device/auth_token_provider_impl.h"

#include "common/logging/log_categories.h"

namespace tavrimo {

namespace {

QVariantMap keyArguments(const QString &key)
{
    return {{QStringLiteral("key"), key}};
}

bool isUnreadableEntry(const engine::PlatformException &error)
{
    return error.code == channels::secure_storage::kUnreadableEntry;
}

} // namespace

AuthTokenProviderImpl::AuthTokenProviderImpl(engine::MethodChannel channel, TokenEntry &entry)
    : m_channel(std::move(channel)),
      m_entry(entry)
{
}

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
        auto reading = readEntry();
        stored = co_await std::move(reading);
    } catch (const engine::PlatformException &error) {
        if (error.code == channels::secure_storage::kNoStore || error.code == channels::secure_storage::kLockedStore)
            m_storeUnreachable = std::current_exception();
        if (!isUnreadableEntry(error))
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
    auto writing = write(m_entry.key(), std::move(token));
    co_await std::move(writing);
}

QCoro::Task<> AuthTokenProviderImpl::deleteAuthToken()
{
    ++m_generation;
    // Gone from memory also when the store keeps it: the next read asks the store what it holds.
    m_cachedToken.reset();
    m_known = false;
    auto removal = deleteEntry();
    co_await std::move(removal);
    remember(std::nullopt);
}

QCoro::Task<QVariant> AuthTokenProviderImpl::readEntry()
{
    auto reading = read(m_entry.key());
    QVariant own = co_await std::move(reading);
    if (!m_entry.adoptsSharedEntry())
        co_return own;
    auto adopting = adoptSharedEntry(std::move(own));
    co_return co_await std::move(adopting);
}

QCoro::Task<QVariant> AuthTokenProviderImpl::adoptSharedEntry(QVariant own)
{
    const QString shared = QString::fromLatin1(TokenEntry::kSharedKey);
    QVariant found;
    try {
        auto reading = read(shared);
        found = co_await std::move(reading);
    } catch (const engine::PlatformException &error) {
        if (!isUnreadableEntry(error))
            throw;
        qCDebug(lcDevice) << "The shared auth token is unreadable, removing it";
    }
    // Copied before the shared entry goes: a start cut short in between finds both and only removes the shared.
    if (own.isNull() && !found.isNull()) {
        auto copying = write(m_entry.key(), found.toString());
        co_await std::move(copying);
        own = found;
    }
    auto removal = remove(shared);
    co_await std::move(removal);
    auto done = m_entry.sharedEntryAdopted();
    co_await std::move(done);
    co_return own;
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
