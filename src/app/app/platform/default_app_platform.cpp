/*
 * Opens key-value boxes in a documents folder fixed at construction; initKeyValueStore has to
 * finish first, because the other store methods go through store(), which throws std::logic_error
 * until then.
 */
#include "app/platform/default_app_platform.h"

#include "data/kv/hive_utils.h"

#include <stdexcept>

namespace tavrimo {

DefaultAppPlatform::DefaultAppPlatform(engine::BinaryMessenger &messenger, QString documentsFolder,
                                       KeyValueStore::ReportHook reportStoreProblem)
    : m_messenger(messenger),
      m_documentsFolder(std::move(documentsFolder)),
      m_reportStoreProblem(std::move(reportStoreProblem))
{
}

QCoro::Task<QString> DefaultAppPlatform::documentsFolder()
{
    co_return QString(m_documentsFolder); // a copy: co_return would move the member out
}

QCoro::Task<> DefaultAppPlatform::initKeyValueStore()
{
    auto init = HiveUtils::init(m_documentsFolder, m_reportStoreProblem);
    // m_store is set only once the awaited init has succeeded.
    m_store = co_await std::move(init);
}

QCoro::Task<KeyValueBox *> DefaultAppPlatform::openBox(QString name)
{
    auto task = store().openBox(name);
    co_return co_await std::move(task);
}

void DefaultAppPlatform::registerRecordAdapter(AnyRecordAdapter adapter)
{
    store().registerAdapter(std::move(adapter));
}

QCoro::Task<KeyValueBox *> DefaultAppPlatform::openTypedBox(QString name, AnyRecordAdapter adapter)
{
    // The adapter goes in before the box is opened, so the opening can already use it.
    registerRecordAdapter(std::move(adapter));
    auto task = store().openBox(name);
    co_return co_await std::move(task);
}

KeyValueStore &DefaultAppPlatform::store() const
{
    // In the coroutines this surfaces when their task is awaited; registerRecordAdapter throws
    // straight at its caller.
    if (!m_store)
        throw std::logic_error("The key-value store is not initialised");
    return *m_store;
}

} // namespace tavrimo
