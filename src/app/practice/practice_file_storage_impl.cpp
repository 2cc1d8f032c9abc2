#include "practice/practice_file_storage_impl.h"

#include "common/files/write_file_whole.h"
#include "common/logging/log_categories.h"
#include "data/content/xor_crypto.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <stdexcept>

namespace tavrimo {

QString PracticeFileStorageImpl::pathOf(const CourseId &courseId) const
{
    const QString name = QStringLiteral("practice_") + QString::fromLatin1(QUrl::toPercentEncoding(courseId.id))
        + QStringLiteral(".bin");
    return QDir(m_folder).filePath(name);
}

std::optional<QByteArray> PracticeFileStorageImpl::read(const CourseId &courseId) const
{
    QFile file(pathOf(courseId));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return xorCrypto(file.readAll(), m_key);
}

void PracticeFileStorageImpl::write(const CourseId &courseId, const QByteArray &plain) const
{
    QDir().mkpath(m_folder);
    if (const QString error = writeFileWhole(pathOf(courseId), {xorCrypto(plain, m_key)}); !error.isEmpty()) {
        qCWarning(lcPractice, "practice: %s", qPrintable(error));
        throw std::runtime_error("Не удалось сохранить материалы практики");
    }
}

void PracticeFileStorageImpl::remove(const CourseId &courseId) const
{
    QFile::remove(pathOf(courseId));
}

} // namespace tavrimo
