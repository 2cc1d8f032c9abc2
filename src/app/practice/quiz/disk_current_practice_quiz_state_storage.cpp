/*
 * Keeps one running quiz as a serialized protobuf message in a single file. Saving maps the state
 * to a message and writes the file whole; reading checks the size, parses the bytes, loads the
 * course content and only then maps back. A missing file means no quiz, while a file that cannot
 * be opened or decoded throws.
 */
#include "practice/quiz/disk_current_practice_quiz_state_storage.h"

#include "common/files/write_file_whole.h"
#include "data/repositories/practice_content.h"
#include "practice/quiz/practice_quiz_state_proto_mapper.h"

#include <QDir>
#include <QFile>

namespace tavrimo {

DiskCurrentPracticeQuizStateStorage::DiskCurrentPracticeQuizStateStorage(QString cacheFolder,
                                                                         const PracticeQuizStateProtoMapper &mapper,
                                                                         PracticeContent &content)
    : m_cacheFolder(std::move(cacheFolder)),
      m_mapper(mapper),
      m_content(content)
{
    removeLeftTemporaries(filePath());
}

QString DiskCurrentPracticeQuizStateStorage::filePath() const
{
    return QDir(m_cacheFolder).filePath(QString::fromLatin1(kFileName));
}

void DiskCurrentPracticeQuizStateStorage::save(const PracticeQuizInProgressState &state)
{
    QDir().mkpath(m_cacheFolder);
    const std::string encoded = m_mapper.toProto(state).SerializeAsString();
    if (const QString error = writeFileWhole(filePath(), {QByteArrayView(encoded.data(), qsizetype(encoded.size()))});
        !error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

QCoro::Task<std::optional<PracticeQuizInProgressState>> DiskCurrentPracticeQuizStateStorage::getCurrentQuizState()
{
    QFile file(filePath());
    if (!file.exists())
        co_return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw SavedPracticeQuizError("cannot read the saved practice quiz: " + file.errorString().toStdString());
    // Tested before readAll, so an oversized file is not read into memory. The limit also keeps
    // the byte count within the int that ParseFromArray takes.
    if (file.size() > kMaxFileSize)
        throw SavedPracticeQuizError("the saved practice quiz is too large");
    const QByteArray bytes = file.readAll();
    proto::saved::PracticeQuiz saved;
    if (!saved.ParseFromArray(bytes.constData(), int(bytes.size())))
        throw SavedPracticeQuizError("the saved practice quiz cannot be decoded");
    // This must finish before fromProto, which looks the saved question ids up in the content of
    // this course.
    auto loading = m_content.preloadCache(CourseId{QString::fromStdString(saved.course_id())});
    co_await std::move(loading);
    co_return m_mapper.fromProto(saved);
}

void DiskCurrentPracticeQuizStateStorage::clear()
{
    QFile::remove(filePath());
}

} // namespace tavrimo
