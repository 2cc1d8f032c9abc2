#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavrimo {

// Captured events waiting to be sent: one file each, named so that listing them gives capture order.
class CrashOutbox {
public:
    explicit CrashOutbox(QString folder);

    // Written whole or not at all. Returns an error text, empty on success.
    QString add(const QString &eventId, const QByteArray &json) const;
    // Oldest first.
    QStringList pending() const;
    QByteArray read(const QString &file) const;
    void remove(const QString &file) const;

private:
    QString m_folder;
};

} // namespace tavrimo
