/*
 * Loads boxes from a folder on demand and hands out the same object for later requests. openBox
 * looks in m_boxes, then joins or starts a read through m_opening; once the answer arrives,
 * createBox decodes the entries and records the box. The worker's read job captures only a copy of
 * the BoxFile, so both maps stay out of its reach.
 */
#include "data/kv/key_value_store.h"

#include "common/async/await_future_in.h"
#include "common/logging/log_categories.h"
#include "data/kv/file_key_value_box.h"

#include <QRegularExpression>
#include <QtConcurrent>

namespace tavrimo {

namespace {

QString checkedBoxKey(const QString &name)
{
    // The name becomes part of a file name: "Main_1" yields the key "main_1", while "a/b" or an
    // empty name throws.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (!valid.match(name).hasMatch())
        throw KeyValueStoreError(QStringLiteral("invalid box name \"%1\"").arg(name).toStdString());
    return name.toLower();
}

} // namespace

KeyValueStore::KeyValueStore(QString folder, ReportHook report, QObject *parent)
    : QObject(parent),
      m_folder(std::move(folder)),
      m_report(std::move(report))
{
    // With a second thread, two snapshots of one box could be written at once and the older one
    // could land last.
    m_worker.setMaxThreadCount(1);
}

KeyValueStore::~KeyValueStore()
{
    m_worker.waitForDone();
}

QCoro::Task<KeyValueBox *> KeyValueStore::openBox(QString name)
{
    const QString key = checkedBoxKey(name);
    if (FileKeyValueBox *open = m_boxes.value(key))
        co_return open;

    const BoxFile file(m_folder, key);
    // Callers that open the same box while it loads share one read.
    QFuture<BoxFile::ReadResult> reading = m_opening.value(key);
    if (!reading.isValid()) {
        reading = QtConcurrent::run(&m_worker, [file] { return file.read(); });
        m_opening.insert(key, reading);
    }
    // A store that goes meanwhile drops the answer: neither it nor the opener is resumed.
    const BoxFile::ReadResult read = co_await awaitFutureIn(*this, reading);
    m_opening.remove(key);
    // Openers that shared the read all resume here. The first builds the box and the rest find it,
    // so damage is reported once and no second box overwrites the first. After a read error
    // nothing is kept, and a later call reads the file again.
    if (FileKeyValueBox *open = m_boxes.value(key))
        co_return open;
    if (!read.error.isEmpty()) {
        qCWarning(lcStorage, "key-value store: %s", qPrintable(read.error));
        throw KeyValueStoreError(read.error.toStdString());
    }
    co_return createBox(key, file, read);
}

KeyValueBox *KeyValueStore::createBox(const QString &key, const BoxFile &file, const BoxFile::ReadResult &read)
{
    if (!read.damage.isEmpty()) {
        const QString message = QStringLiteral("box \"%1\" was damaged (%2) and was set aside").arg(key, read.damage);
        qCWarning(lcStorage, "key-value store: %s as %s", qPrintable(message), qPrintable(read.setAsidePath));
        report(KeyValueStoreError(message.toStdString()),
               {{QStringLiteral("box"), key}, {QStringLiteral("setAside"), read.setAsidePath}});
    }

    QMap<QString, FileKeyValueBox::Entry> entries;
    for (auto it = read.entries.cbegin(); it != read.entries.cend(); ++it) {
        FileKeyValueBox::Entry entry{{}, it.value(), {}};
        try {
            entry.value = m_codec.decode(it.value());
        } catch (const KeyValueStoreError &error) {
            // The encoded bytes stay in the entry, so the box's next write puts them back
            // unchanged.
            entry.unreadable = QString::fromStdString(error.what());
            qCWarning(lcStorage, "key-value store: value \"%s\" of box \"%s\" cannot be read: %s", qPrintable(it.key()),
                      qPrintable(key), error.what());
            report(error, {{QStringLiteral("box"), key}, {QStringLiteral("key"), it.key()}});
        }
        entries.insert(it.key(), std::move(entry));
    }

    // The box refers to m_codec and m_worker but, as a child, is deleted by ~QObject after those
    // members are gone; its destructor must not use them.
    auto *box = new FileKeyValueBox(key, file, m_codec, m_worker, std::move(entries), this);
    m_boxes.insert(key, box);
    return box;
}

void KeyValueStore::report(const std::exception &error, const QVariantMap &context) const
{
    if (m_report)
        m_report(error, context);
}

} // namespace tavrimo

#include "moc_key_value_store.cpp"
