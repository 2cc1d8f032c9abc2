#include "data/kv/file_key_value_box.h"

#include "common/async/await_future_in.h"
#include "common/logging/log_categories.h"
#include "data/kv/key_value_store_error.h"
#include "data/kv/value_codec.h"

#include <QThreadPool>
#include <QtConcurrent>

namespace tavrimo {

FileKeyValueBox::FileKeyValueBox(QString name, BoxFile file, const ValueCodec &codec, QThreadPool &worker,
                                 QMap<QString, Entry> entries, QObject *parent)
    : KeyValueBox(parent),
      m_name(std::move(name)),
      m_file(std::move(file)),
      m_codec(codec),
      m_worker(worker),
      m_entries(std::move(entries))
{
}

QVariant FileKeyValueBox::get(const QString &key, const QVariant &defaultValue) const
{
    // An unreadable value was reported when the box opened; it reads as the default so that one
    // value (say, written by a newer build) never stops the application, and its bytes are kept.
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend() || !it->unreadable.isEmpty())
        return defaultValue;
    return it->value;
}

bool FileKeyValueBox::containsKey(const QString &key) const
{
    return m_entries.contains(key);
}

QStringList FileKeyValueBox::keys() const
{
    return m_entries.keys();
}

QCoro::Task<> FileKeyValueBox::put(QString key, QVariant value)
{
    QByteArray encoded = m_codec.encode(value);
    m_entries.insert(key, Entry{value, std::move(encoded), {}});
    emit changed(key, value);
    auto write = writeThrough();
    co_await std::move(write);
}

QCoro::Task<> FileKeyValueBox::remove(QString key)
{
    if (m_entries.remove(key) == 0)
        co_return;
    emit changed(key, QVariant());
    auto write = writeThrough();
    co_await std::move(write);
}

QCoro::Task<> FileKeyValueBox::clear()
{
    const QStringList removed = m_entries.keys();
    m_entries.clear();
    for (const QString &key : removed)
        emit changed(key, QVariant());
    auto write = writeThrough();
    co_await std::move(write);
}

QCoro::Task<> FileKeyValueBox::writeThrough()
{
    // Runs eagerly up to the await, so the snapshot is taken in call order. The store waits for its
    // writes as it goes, but their answers arrive later: the box's going drops them, so neither this
    // frame nor its awaiting owners, gone with the session, are resumed.
    BoxFile::Entries snapshot;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        snapshot.insert(it.key(), it->encoded);
    const BoxFile file = m_file;
    QFuture<QString> writing = QtConcurrent::run(&m_worker, [file, snapshot] { return file.write(snapshot); });
    const QString error = co_await awaitFutureIn(*this, std::move(writing));
    if (!error.isEmpty()) {
        qCWarning(lcStorage, "key-value store: %s", qPrintable(error));
        throw KeyValueStoreError(error.toStdString());
    }
}

} // namespace tavrimo

#include "moc_file_key_value_box.cpp"
