/*
 * Keeps one obscured file per course on disk and the mapped content of courses in a map, and the
 * getters answer from that map alone. Content enters the map at the end of savePracticeData, which
 * maps, writes and then inserts, or through loadCache, whose readIntoCache decodes, parses and
 * maps the file. The heavy work of both runs in lambdas holding copies of the file settings, and
 * the map is touched only after the co_await. So a getter has nothing for a course until a save or
 * load of it has succeeded.
 */
#include "practice/practice_file_storage_impl.h"

#include "common/async/run_off_thread.h"
#include "common/files/write_file_whole.h"
#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "data/content/xor_crypto.h"
#include "data/proto/practice_content.pb.h"
#include "practice/content/practice_data_domain_mapper.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <stdexcept>

namespace tavrimo {

PracticeFileStorageImpl::PracticeFileStorageImpl(QString folder, QByteArray key)
    : m_file{std::move(folder), std::move(key)}
{
    // The parameter has been moved from by now, so the length is taken from the member.
    if (m_file.key.size() != 64)
        throw std::invalid_argument("xorKey.length: Expected 64");
}

QString PracticeFileStorageImpl::Files::pathOf(const CourseId &courseId) const
{
    // An id such as "a/b" becomes practice_a%2Fb.bin. removeLeftovers decodes the id from the name
    // again, so the two must change together.
    const QString name = QStringLiteral("practice_") + QString::fromLatin1(QUrl::toPercentEncoding(courseId.id))
        + QStringLiteral(".bin");
    return QDir(folder).filePath(name);
}

std::optional<QByteArray> PracticeFileStorageImpl::Files::read(const CourseId &courseId) const
{
    QFile file(pathOf(courseId));
    // A file that cannot be opened counts as absent, so readIntoCache leaves it on disk.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Checked before readAll, so an oversized file is never brought into memory.
    if (file.size() > kMaxFileSize)
        throw std::runtime_error("the practice file is larger than any practice content");
    return xorCrypto(file.readAll(), key);
}

void PracticeFileStorageImpl::Files::write(const CourseId &courseId, const QByteArray &plain) const
{
    QDir().mkpath(folder);
    // The download that failed says why, a full disk by name.
    writeFileWholeOrThrow(pathOf(courseId), {xorCrypto(plain, key)});
}

void PracticeFileStorageImpl::Files::remove(const CourseId &courseId) const
{
    QFile::remove(pathOf(courseId));
}

QCoro::Task<> PracticeFileStorageImpl::savePracticeData(CourseId courseId,
                                                        std::shared_ptr<const proto::practice::PracticeData> data)
{
    // The lambda captures copies instead of this, as it may still run when the storage is gone;
    // the shared pointer keeps the message alive meanwhile.
    auto saving = runOffThread(m_offThreadWaits, [file = m_file, courseId, data] {
        auto content = std::make_shared<const PracticeCourseContent>(buildPracticeCourseContent(*data, courseId));
        const std::string encoded = data->SerializeAsString();
        // fromRawData copies nothing: the encoded string has to outlive the write, which ends
        // within this lambda.
        file.write(courseId, QByteArray::fromRawData(encoded.data(), qsizetype(encoded.size())));
        return content;
    });
    // When the work throws, the insert is not reached and the map keeps what it had.
    ContentPtr content = co_await std::move(saving);
    m_contents.insert(courseId, std::move(content));
}

QCoro::Task<> PracticeFileStorageImpl::loadCache(CourseId courseId)
{
    // Content in memory wins, so a file replaced through write alone is not noticed here.
    if (m_contents.contains(courseId))
        co_return;
    if (const std::shared_ptr<EventSubject<bool>> running = m_reads.value(courseId)) {
        auto ended = firstValue(running->stream());
        co_await std::move(ended);
        co_return;
    }
    const auto ended = std::make_shared<EventSubject<bool>>();
    // Entered before the first suspension, so a call made during the read finds it and waits.
    m_reads.insert(courseId, ended);
    auto reading = readIntoCache(courseId);
    co_await std::move(reading);
    // Removed before the end is announced: a waiter that calls loadCache again on resuming must
    // not find this read and wait for an event already past.
    m_reads.remove(courseId);
    ended->add(true);
}

QCoro::Task<> PracticeFileStorageImpl::readIntoCache(CourseId courseId)
{
    std::optional<ContentPtr> loaded;
    bool unreadable = false;
    try {
        auto loading = runOffThread(m_offThreadWaits, [file = m_file, courseId]() -> std::optional<ContentPtr> {
            const std::optional<QByteArray> plain = file.read(courseId);
            // A missing or empty file is no failure: nothing is cached and nothing is deleted.
            if (!plain || plain->isEmpty())
                return std::nullopt;
            proto::practice::PracticeData data;
            if (!data.ParseFromArray(plain->constData(), int(plain->size())))
                throw std::runtime_error("the practice file is not practice content");
            return std::make_shared<const PracticeCourseContent>(buildPracticeCourseContent(data, courseId));
        });
        loaded = co_await std::move(loading);
    } catch (const std::exception &error) {
        qCWarning(lcPractice).noquote() << "practice file of" << courseId.id << "dropped:" << error.what();
        unreadable = true;
    }
    if (unreadable)
        clearPractice(courseId);
    else if (loaded)
        m_contents.insert(courseId, std::move(*loaded));
}

void PracticeFileStorageImpl::clearPractice(const CourseId &courseId)
{
    m_contents.remove(courseId);
    m_file.remove(courseId);
}

void PracticeFileStorageImpl::removeLeftovers(const std::optional<QSet<CourseId>> &installed,
                                              const QSet<CourseId> &downloading)
{
    // A course's file, or the temporary file of a write of it.
    static const QRegularExpression practiceFile(
        QRegularExpression::anchoredPattern(QStringLiteral("practice_(.+)\\.bin(\\.[A-Za-z0-9]{6})?")));
    const QDir folder(m_file.folder);
    for (const QString &name : folder.entryList({QStringLiteral("practice_*")}, QDir::Files)) {
        // The whole name must match: practice_a%2Fb.bin.Xy12ab yields the id a%2Fb and the suffix
        // .Xy12ab. Other names with the prefix stay.
        const QRegularExpressionMatch match = practiceFile.match(name);
        if (!match.hasMatch())
            continue;
        const CourseId courseId{QUrl::fromPercentEncoding(match.captured(1).toLatin1())};
        const bool temporary = match.hasCaptured(2);
        // With a installed and b downloading, practice_a.bin and both kinds of file of b stay,
        // while practice_a.bin.Xy12ab and practice_c.bin go.
        if (downloading.contains(courseId) || (!temporary && (!installed || installed->contains(courseId))))
            continue;
        // A leftover temporary file says nothing about the finished one, so the content in memory
        // stays.
        if (!temporary)
            m_contents.remove(courseId);
        QFile::remove(folder.filePath(name));
    }
}

// The pointer is borrowed from the map and holds only until the course's entry is replaced or
// removed; the getters copy from it at once.
const PracticeCourseContent *PracticeFileStorageImpl::contentOf(const CourseId &courseId) const
{
    const auto found = m_contents.constFind(courseId);
    return found == m_contents.cend() ? nullptr : found->get();
}

std::optional<QString> PracticeFileStorageImpl::getStoredPracticeHash(const CourseId &courseId) const
{
    if (const PracticeCourseContent *content = contentOf(courseId))
        return content->hash;
    return std::nullopt;
}

std::optional<PracticeMainContent> PracticeFileStorageImpl::getMainContent(const CourseId &courseId) const
{
    if (const PracticeCourseContent *content = contentOf(courseId))
        return content->mainContent;
    return std::nullopt;
}

std::optional<PracticeStationData> PracticeFileStorageImpl::getStationData(const CourseId &courseId,
                                                                           int stationId) const
{
    const PracticeCourseContent *content = contentOf(courseId);
    // value() alone would return a default-made station for an unknown id.
    if (!content || !content->stationsById.contains(stationId))
        return std::nullopt;
    return content->stationsById.value(stationId);
}

QList<PracticeQuizQuestionPtr> PracticeFileStorageImpl::getStationQuestions(const CourseId &courseId,
                                                                            int stationId) const
{
    const PracticeCourseContent *content = contentOf(courseId);
    return content ? content->questionsByStationId.value(stationId) : QList<PracticeQuizQuestionPtr>{};
}

QList<PracticeQuizQuestionPtr> PracticeFileStorageImpl::getAllStationQuestions(const CourseId &courseId) const
{
    QList<PracticeQuizQuestionPtr> questions;
    if (const PracticeCourseContent *content = contentOf(courseId)) {
        for (const int stationId : content->stationOrder)
            questions.append(content->questionsByStationId.value(stationId));
    }
    return questions;
}

} // namespace tavrimo
