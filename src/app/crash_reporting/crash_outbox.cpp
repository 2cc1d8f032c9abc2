/*
 * Stores events as JSON files in one folder until they are removed, keeping at most the given
 * number. pending() returns bare file names, which read() and remove() join to the folder again.
 */
#include "crash_reporting/crash_outbox.h"

#include "common/files/write_file_whole.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace tavrimo {

CrashOutbox::CrashOutbox(QString folder, int capacity) : m_folder(std::move(folder)), m_capacity(capacity) {}

QString CrashOutbox::add(const QString &eventId, const QByteArray &json) const
{
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("cannot create the crash outbox %1").arg(m_folder);
    // The fixed-width UTC stamp makes order by name the order by time, which pending() and the
    // trimming rely on.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    const QString error =
        writeFileWhole(QDir(m_folder).filePath(stamp + QLatin1Char('-') + eventId + QStringLiteral(".json")), {json});
    if (!error.isEmpty())
        return error;
    const QStringList events = pending();
    // Drops the oldest files first: with five files and a capacity of three, entries 0 and 1 go.
    // Below capacity the bound is negative and nothing is removed.
    for (qsizetype i = 0; i < events.size() - m_capacity; ++i)
        remove(events[i]);
    return {};
}

QStringList CrashOutbox::pending() const
{
    return QDir(m_folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

QByteArray CrashOutbox::read(const QString &file) const
{
    QFile in(QDir(m_folder).filePath(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void CrashOutbox::remove(const QString &file) const
{
    QFile::remove(QDir(m_folder).filePath(file));
}

} // namespace tavrimo
