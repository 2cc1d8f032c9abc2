#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tavrimo {

// The file of one box: its encoded entries behind a magic, a length and a checksum. Runs on the
// store's worker thread, so it touches nothing but the file.
class BoxFile {
public:
    using Entries = QMap<QString, QByteArray>;

    struct ReadResult {
        Entries entries;
        // Why the file was set aside as damaged; empty when it was sound or missing.
        QString damage;
        QString setAsidePath;
        // A file that could not be read at all; the box must not open over it.
        QString error;
    };

    BoxFile(QString folder, QString name);

    QString path() const;

    // A damaged file is renamed to "<name>.corrupt-<timestamp>" and an empty box is returned.
    ReadResult read() const;
    // Decodes the bytes of a box file into `entries`; returns the damage found, empty when sound.
    static QString decode(const QByteArray &file, Entries &entries);
    // Writes the whole box to a temporary file and renames it into place. Returns an error text,
    // empty on success; on failure the previous file is untouched.
    QString write(const Entries &entries) const;

    // Removes the temporary files of writes that a crash interrupted ("<name>.box.<suffix>"). Only
    // for a folder no write is running in.
    static void removeInterruptedWrites(const QString &folder);

private:
    QString setAside() const;

    QString m_folder;
    QString m_name;
};

} // namespace tavrimo
