#include "common/files/write_file_whole.h"

#include "common/files/disk_full.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <optional>
#include <unistd.h>

namespace tavrimo {
namespace {

struct Failure {
    QString reason;
    int systemError = 0;
};

// Why the step just done on `file` failed: the system's own error when the step met one (a short write or
// a failed flush leaves the file's text at "Unknown error"), else the file's.
Failure failure(const QSaveFile &file)
{
    const int error = errno;
    return {error != 0 ? qt_error_string(error) : file.errorString(), error};
}

std::optional<Failure> write(const QString &path, std::initializer_list<QByteArrayView> parts)
{
    QSaveFile file(path);
    // Each step starts without an error number, so the one it leaves is its own.
    const auto fails = [](auto step) {
        errno = 0;
        return !step();
    };
    if (fails([&] { return file.open(QIODevice::WriteOnly); }))
        return failure(file);
    for (const QByteArrayView part : parts) {
        if (fails([&] { return file.write(part.data(), part.size()) == part.size(); }))
            return failure(file);
    }
    // QSaveFile::commit ignores a flush or a sync that failed and would put a short file in place
    // (a full disk), so both are checked here first.
    if (fails([&] { return file.flush(); }) || fails([&] { return ::fsync(file.handle()) == 0; })
        || fails([&] { return file.commit(); }))
        return failure(file);
    return std::nullopt;
}

QString described(const QString &path, const Failure &failed)
{
    return QStringLiteral("cannot write %1: %2").arg(path, failed.reason);
}

} // namespace

FileWriteError::FileWriteError(const QString &message, int systemError)
    : std::runtime_error(message.toStdString()),
      m_systemError(systemError)
{
}

bool FileWriteError::isDiskFull() const
{
    return isDiskFullError(m_systemError);
}

QString writeFileWhole(const QString &path, std::initializer_list<QByteArrayView> parts)
{
    const std::optional<Failure> failed = write(path, parts);
    return failed ? described(path, *failed) : QString();
}

void writeFileWholeOrThrow(const QString &path, std::initializer_list<QByteArrayView> parts)
{
    if (const std::optional<Failure> failed = write(path, parts))
        throw FileWriteError(described(path, *failed), failed->systemError);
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
