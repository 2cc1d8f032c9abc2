/*
 * Keeps ready-made responses in a hash by request path and serves them through a single GET route.
 * The route shares the store instead of copying it, so a file put or removed after mounting
 * changes the next answer.
 */
#include "content_store.h"

#include "content_encryption.h"
#include "fake_server.h"

namespace testing_support {

void ContentStore::put(const QByteArray &path, QByteArray bytes, QByteArray contentType)
{
    // insert() replaces an earlier file of the same path.
    files_.insert(path, FakeResponse::ok(std::move(bytes), std::move(contentType)));
}

void ContentStore::putEncrypted(const QByteArray &path, const QByteArray &plain)
{
    put(path, encryptContent(plain));
}

void ContentStore::remove(const QByteArray &path)
{
    files_.remove(path);
}

FakeResponse ContentStore::serve(const QByteArray &path) const
{
    return files_.value(path, FakeResponse::notFound());
}

void mountContent(FakeServer &server, std::shared_ptr<const ContentStore> store)
{
    server.router().add("GET", "/tavrimo/", [store](const FakeRequest &request) { return store->serve(request.path); });
}

} // namespace testing_support
