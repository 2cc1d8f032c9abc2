#pragma once

#include "data/kv/box_file.h"
#include "data/kv/key_value_box.h"

#include <QMap>

class QThreadPool;

namespace tavrimo {

class ValueCodec;

// A box kept in memory and written through, whole, to its file on the store's single worker thread,
// so writes reach the disk in the order they were made.
class FileKeyValueBox : public KeyValueBox {
    Q_OBJECT
public:
    struct Entry {
        QVariant value;
        QByteArray encoded;
        // Set when the stored bytes could not be read back; the bytes are kept as they are.
        QString unreadable;
    };

    FileKeyValueBox(QString name, BoxFile file, const ValueCodec &codec, QThreadPool &worker,
                    QMap<QString, Entry> entries, QObject *parent = nullptr);

    QString name() const override { return m_name; }
    // Throws KeyValueStoreError for a value that could not be read when the box was opened.
    QVariant get(const QString &key, const QVariant &defaultValue = {}) const override;
    bool containsKey(const QString &key) const override;
    QStringList keys() const override;

    // A value of a type the store cannot hold fails the task and changes nothing. A failed write
    // fails the task and leaves the previous file; memory keeps the new value and the next
    // successful write stores it.
    QCoro::Task<> put(QString key, QVariant value) override;
    QCoro::Task<> remove(QString key) override;
    QCoro::Task<> clear() override;

private:
    QCoro::Task<> writeThrough();

    QString m_name;
    BoxFile m_file;
    const ValueCodec &m_codec;
    QThreadPool &m_worker;
    QMap<QString, Entry> m_entries;
};

} // namespace tavrimo
