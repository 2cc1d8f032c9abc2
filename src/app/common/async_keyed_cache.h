/*
 * Maps each key to its own value cache, so fetches for different keys run independently while
 * callers of one key share a fetch.
 */
#pragma once

#include "common/async_value_cache.h"

#include <QHash>

namespace tavrimo {

// One AsyncValueCache per key, made on the key's first use.
template <typename Key, typename Raw, typename Value>
class AsyncKeyedCache {
public:
    using FetchByKey = std::function<QCoro::Task<Raw>(Key)>;
    using Map = typename AsyncValueCache<Raw, Value>::Map;

    AsyncKeyedCache(FetchByKey fetch, Map map) : m_fetch(std::move(fetch)), m_map(std::move(map)) {}

    QCoro::Task<Value> get(const Key &key)
    {
        // For a new key operator[] inserts a null pointer, which the next lines fill.
        auto &cache = m_caches[key];
        if (!cache) {
            // The lambda copies the fetch function and the key, so it holds no reference to this
            // object.
            cache = std::make_shared<AsyncValueCache<Raw, Value>>([fetch = m_fetch, key] { return fetch(key); }, m_map);
        }
        return cache->get();
    }

    void invalidate(const Key &key)
    {
        // Taking the entry out makes the next get build a fresh cache.
        if (const auto cache = m_caches.take(key))
            cache->invalidate();
    }

    void clear()
    {
        for (const auto &cache : std::as_const(m_caches))
            cache->invalidate();
        m_caches.clear();
    }

private:
    FetchByKey m_fetch;
    Map m_map;
    QHash<Key, std::shared_ptr<AsyncValueCache<Raw, Value>>> m_caches;
};

} // namespace tavrimo
