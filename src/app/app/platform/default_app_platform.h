#pragma once

#include "app/platform/app_platform.h"
#include "data/kv/key_value_store.h"

#include <memory>

namespace tavrimo {

// The platform of the running application: the documents folder the start found and locked, boxes
// from the key-value store in it.
class DefaultAppPlatform : public AppPlatform {
public:
    DefaultAppPlatform(engine::BinaryMessenger &messenger, QString documentsFolder,
                       KeyValueStore::ReportHook reportStoreProblem);

    engine::BinaryMessenger &messenger() override { return m_messenger; }
    QCoro::Task<QString> documentsFolder() override;
    QCoro::Task<> initKeyValueStore() override;
    QCoro::Task<KeyValueBox *> openBox(QString name) override;
    void registerRecordAdapter(AnyRecordAdapter adapter) override;
    QCoro::Task<KeyValueBox *> openTypedBox(QString name, AnyRecordAdapter adapter) override;

private:
    KeyValueStore &store() const;

    engine::BinaryMessenger &m_messenger;
    // Asked of the host once, before the lock: every later step uses the folder that was locked.
    const QString m_documentsFolder;
    KeyValueStore::ReportHook m_reportStoreProblem;
    std::shared_ptr<KeyValueStore> m_store;
};

} // namespace tavrimo
