#include "data/kv/box_file.h"

#include "common/files/write_file_whole.h"
#include "common/logging/log_categories.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace tavrimo {

namespace {

constexpr char kMagic[] = "TVKV";
constexpr int kMagicSize = 4;
constexpr quint16 kFormatVersion = 1;
constexpr auto kChecksum = QCryptographicHash::Sha256;
constexpr QDataStream::Version kBoxFileStreamVersion = QDataStream::Qt_6_4;

QByteArray encodePayload(const BoxFile::Entries &entries)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(kBoxFileStreamVersion);
    out << quint32(entries.size());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out << it.key() << it.value();
    return payload;
}

} // namespace

BoxFile::BoxFile(QString folder, QString name) : m_folder(std::move(folder)), m_name(std::move(name)) {}

QString BoxFile::path() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".box"));
}

QString BoxFile::decode(const QByteArray &file, Entries &entries)
{
    const int checksumSize = QCryptographicHash::hashLength(kChecksum);
    const int headerSize = kMagicSize + int(sizeof(quint16)) + int(sizeof(quint32));
    if (file.size() < headerSize || !file.startsWith(QByteArrayView(kMagic, kMagicSize)))
        return QStringLiteral("not a box file (bad magic)");

    QDataStream header(file.mid(kMagicSize, headerSize - kMagicSize));
    header.setVersion(kBoxFileStreamVersion);
    quint16 version = 0;
    quint32 payloadSize = 0;
    header >> version >> payloadSize;
    if (version != kFormatVersion)
        return QStringLiteral("unknown format version %1").arg(version);
    if (qint64(file.size()) != qint64(headerSize) + payloadSize + checksumSize)
        return QStringLiteral("truncated or overlong (%1 bytes, %2 expected)")
            .arg(file.size())
            .arg(qint64(headerSize) + payloadSize + checksumSize);

    const QByteArray payload = file.mid(headerSize, payloadSize);
    if (QCryptographicHash::hash(payload, kChecksum) != file.right(checksumSize))
        return QStringLiteral("checksum mismatch");

    QDataStream in(payload);
    in.setVersion(kBoxFileStreamVersion);
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        QByteArray value;
        in >> key >> value;
        entries.insert(key, value);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        entries.clear();
        return QStringLiteral("malformed entries");
    }
    return {};
}

BoxFile::ReadResult BoxFile::read() const
{
    ReadResult result;
    QFile file(path());
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot read %1: %2").arg(path(), file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("cannot read %1: %2").arg(path(), file.errorString());
        return result;
    }
    file.close();

    result.damage = decode(bytes, result.entries);
    if (result.damage.isEmpty())
        return result;
    result.setAsidePath = setAside();
    if (result.setAsidePath.isEmpty())
        result.error = QStringLiteral("%1 is damaged (%2) and cannot be set aside").arg(path(), result.damage);
    return result;
}

QString BoxFile::setAside() const
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QDir folder(m_folder);
    QString target = folder.filePath(m_name + QStringLiteral(".corrupt-") + stamp);
    for (int n = 1; QFile::exists(target); ++n)
        target = folder.filePath(QStringLiteral("%1.corrupt-%2-%3").arg(m_name, stamp).arg(n));
    return QFile::rename(path(), target) ? target : QString();
}

void BoxFile::removeInterruptedWrites(const QString &folder)
{
    // The temporaries of a whole-file write are the target's name with a random suffix.
    QDir dir(folder);
    for (const QString &leftover : dir.entryList({QStringLiteral("*.box.*")}, QDir::Files | QDir::Hidden)) {
        if (!dir.remove(leftover))
            qCWarning(lcStorage, "key-value store: cannot remove the interrupted write %s",
                      qPrintable(dir.filePath(leftover)));
    }
}

QString BoxFile::write(const Entries &entries) const
{
    const QByteArray payload = encodePayload(entries);
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setVersion(kBoxFileStreamVersion);
    out.writeRawData(kMagic, kMagicSize);
    out << kFormatVersion << quint32(payload.size());

    return writeFileWhole(path(), {header, payload, QCryptographicHash::hash(payload, kChecksum)});
}

} // namespace tavrimo
