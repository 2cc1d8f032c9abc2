#pragma once

#include "data/kv/box_file.h"
#include "data/kv/record_adapter_registry.h"
#include "data/kv/typed_key_value_box.h"
#include "data/kv/value_codec.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QThreadPool>

#include <functional>

namespace tavrimo {

class FileKeyValueBox;

// The boxes of one folder, each in its file "<name>.box", loaded into memory when opened.
// All file work runs on one worker thread, in the order it was asked for.
class KeyValueStore : public QObject {
    Q_OBJECT
public:
    // Told about damaged box files and unreadable values; the store goes on without them.
    using ReportHook = std::function<void(const std::exception &error, const QVariantMap &context)>;

    explicit KeyValueStore(QString folder, ReportHook report = {}, QObject *parent = nullptr);
    // Waits for writes still queued, so nothing already accepted is lost at exit.
    ~KeyValueStore() override;

    QString folder() const { return m_folder; }

    // Must be called before a box holding such records is opened.
    template <typename T>
    void registerAdapter(RecordAdapter<T> adapter)
    {
        m_records.registerAdapter(std::move(adapter));
    }
    void registerAdapter(AnyRecordAdapter adapter) { m_records.registerAdapter(std::move(adapter)); }

    // Opening a name again returns the same box. Names are letters, digits, '_' and '-'; letter case
    // does not tell boxes apart, since the file system may not. A damaged file is reported, set aside
    // as "<name>.corrupt-<timestamp>" and the box opens empty; a file that cannot be read fails the task.
    QCoro::Task<KeyValueBox *> openBox(QString name);

    // Fails when no adapter for T is registered.
    template <typename T>
    QCoro::Task<TypedKeyValueBox<T>> openTypedBox(QString name)
    {
        if (!m_records.isRegistered<T>())
            throw KeyValueStoreError(QStringLiteral("box \"%1\" needs a record adapter for %2")
                                         .arg(name, QString::fromLatin1(QMetaType::fromType<T>().name()))
                                         .toStdString());
        auto opening = openBox(name);
        KeyValueBox *box = co_await std::move(opening);
        const RecordAdapterRegistry *records = &m_records;
        co_return TypedKeyValueBox<T>(
            *box, [records](const QVariantMap &fields) { return records->recordFromFields<T>(fields); });
    }

private:
    KeyValueBox *createBox(const QString &key, const BoxFile &file, const BoxFile::ReadResult &read);
    void report(const std::exception &error, const QVariantMap &context) const;

    QString m_folder;
    ReportHook m_report;
    RecordAdapterRegistry m_records;
    ValueCodec m_codec{m_records};
    QThreadPool m_worker;
    QHash<QString, FileKeyValueBox *> m_boxes;
    QHash<QString, QFuture<BoxFile::ReadResult>> m_opening;
};

} // namespace tavrimo
