/*
 * Gets the documents folder from the host and serves key-value boxes held in memory. The platform
 * owns the boxes and hands out plain pointers, which are valid only while it lives.
 */
#include "app/default_app_platform.h"

#include "data/kv/in_memory_key_value_box.h"

namespace tavrimo {

DefaultAppPlatform::DefaultAppPlatform(engine::BinaryMessenger &messenger) : m_paths(messenger) { }

DefaultAppPlatform::~DefaultAppPlatform() = default;

QCoro::Task<QString> DefaultAppPlatform::documentsFolder()
{
    auto task = m_paths.applicationDocumentsFolder();
    co_return co_await std::move(task);
}

QCoro::Task<> DefaultAppPlatform::initKeyValueStore()
{
    co_return;
}

QCoro::Task<KeyValueBox *> DefaultAppPlatform::openBox(QString name)
{
    // A new name inserts an empty pointer, filled just below; opening the name again returns the
    // same box.
    auto &box = m_boxes[name];
    if (!box)
        box = std::make_shared<InMemoryKeyValueBox>(name);
    co_return box.get();
}

QCoro::Task<KeyValueBox *> DefaultAppPlatform::openTypedBox(QString name, int recordTypeId)
{
    // The type id has no effect here, so typed and plain boxes share one set of names.
    Q_UNUSED(recordTypeId);
    auto task = openBox(name);
    co_return co_await std::move(task);
}

} // namespace tavrimo
