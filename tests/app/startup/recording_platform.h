#pragma once

#include "app/platform/app_platform.h"
#include "engine/binary_messenger.h"
#include "support/in_memory_key_value_box.h"

#include <QHash>
#include <QStringList>
#include <memory>

namespace testing_support {

// A platform that keeps its boxes in memory and writes down every call and every box write,
// in order, so tests can check the order of start-up steps.
class RecordingPlatform : public tavrimo::AppPlatform {
public:
    explicit RecordingPlatform(QString documents) : m_documents(std::move(documents)) {}

    engine::BinaryMessenger &messenger() override { return m_messenger; }
    QCoro::Task<QString> documentsFolder() override;
    QCoro::Task<> initKeyValueStore() override;
    QCoro::Task<tavrimo::KeyValueBox *> openBox(QString name) override;
    void registerRecordAdapter(tavrimo::AnyRecordAdapter adapter) override;
    QCoro::Task<tavrimo::KeyValueBox *> openTypedBox(QString name, tavrimo::AnyRecordAdapter adapter) override;

    QStringList calls;
    QString failOpeningBox;

private:
    tavrimo::KeyValueBox *box(const QString &name);

    engine::BinaryMessenger m_messenger;
    QString m_documents;
    QHash<QString, std::shared_ptr<tavrimo::InMemoryKeyValueBox>> m_boxes;
};

} // namespace testing_support
