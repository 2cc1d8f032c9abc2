#include "common/files/write_file_whole.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace tavrimo {
namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot write %1: %2").arg(path, reason);
}

} // namespace

QString writeFileWhole(const QString &path, std::initializer_list<QByteArrayView> parts)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size())
            return failure(path, file.errorString());
    }
    // QSaveFile::commit ignores a flush or a sync that failed and would put a short file in place
    // (a full disk), so both are checked here first.
    if (!file.flush())
        return failure(path, qt_error_string(errno)); // the device's own text is often "Unknown error"
    if (::fsync(file.handle()) != 0)
        return failure(path, qt_error_string(errno));
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

void removeLeftTemporaries(const QString &path)
{
    // QSaveFile's temporaries: the file's name and six more characters.
    const QFileInfo info(path);
    const QRegularExpression temporaryName(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder = info.dir();
    const QStringList names = folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files);
    for (const QString &name : names) {
        if (temporaryName.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

} // namespace tavrimo
