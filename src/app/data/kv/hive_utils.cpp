/*
 * The sweep of temporary files comes before the store is built, because that store's own writes
 * put such files in the same folder.
 */
#include "data/kv/hive_utils.h"

#include <QDir>

namespace tavrimo {

QCoro::Task<std::shared_ptr<KeyValueStore>> HiveUtils::init(QString folder, KeyValueStore::ReportHook report)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw KeyValueStoreError(QStringLiteral("cannot create the key-value folder %1").arg(folder).toStdString());
    BoxFile::removeInterruptedWrites(folder);
    co_return std::make_shared<KeyValueStore>(folder, std::move(report));
}

} // namespace tavrimo
