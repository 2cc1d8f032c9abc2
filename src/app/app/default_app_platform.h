#pragma once

#include "app/app_platform.h"
#include "app/path_provider.h"

#include <QHash>
#include <memory>

namespace tavrimo {

class InMemoryKeyValueBox;

// The platform of the running application: folders from the host, boxes from the key-value store.
class DefaultAppPlatform : public AppPlatform {
public:
    explicit DefaultAppPlatform(engine::BinaryMessenger &messenger);
    ~DefaultAppPlatform() override;

    QCoro::Task<QString> documentsFolder() override;
    QCoro::Task<> initKeyValueStore() override;
    QCoro::Task<KeyValueBox *> openBox(QString name) override;
    QCoro::Task<KeyValueBox *> openTypedBox(QString name, int recordTypeId) override;

private:
    PathProvider m_paths;
    QHash<QString, std::shared_ptr<InMemoryKeyValueBox>> m_boxes;
};

} // namespace tavrimo
