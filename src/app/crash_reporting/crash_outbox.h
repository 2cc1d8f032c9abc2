#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavrimo {

// Captured events waiting to be sent: one file each, named so that listing them gives capture order.
// It holds at most `capacity` events, so a long time without a connection cannot fill the disk.
class CrashOutbox {
public:
    static constexpr int kCapacity = 50;

    explicit CrashOutbox(QString folder, int capacity = kCapacity);

    // Written whole or not at all; the oldest events beyond the capacity are dropped. Returns an
    // error text, empty on success.
    QString add(const QString &eventId, const QByteArray &json) const;
    // Oldest first.
    QStringList pending() const;
    QByteArray read(const QString &file) const;
    void remove(const QString &file) const;

private:
    QString m_folder;
    int m_capacity;
};

} // namespace tavrimo
