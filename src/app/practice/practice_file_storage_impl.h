#pragma once

#include <QByteArray>
#include <QString>

namespace tavrimo {

// The store of the per-course practice files, obscured with the 64-byte practice key.
class PracticeFileStorageImpl {
public:
    PracticeFileStorageImpl(QString folder, QByteArray key) : m_folder(std::move(folder)), m_key(std::move(key)) { }

    const QString &folder() const { return m_folder; }

private:
    QString m_folder;
    QByteArray m_key;
};

} // namespace tavrimo
