/*
 * Connects the web service, the content decoder and the practice file storage. A check fetches the
 * small index and compares its hash with the stored one; a download decodes the full message,
 * normalises its hash, saves it and then announces the course. The readers pass straight through
 * to what the storage holds in memory. Coroutines watch m_alive through a weak pointer, because
 * this object may be destroyed while they are suspended.
 */
#include "practice/practice_data_repository_impl.h"

#include "common/logging/log_categories.h"
#include "data/content/content_decoder.h"
#include "data/proto/practice_content.pb.h"
#include "data/web/web_service.h"
#include "data/web/web_service_errors.h"
#include "practice/content/practice_data_domain_mapper.h"
#include "practice/practice_file_storage_impl.h"

namespace tavrimo {

PracticeDataRepositoryImpl::PracticeDataRepositoryImpl(const WebService &webService, PracticeFileStorageImpl &files)
    : m_webService(webService),
      m_files(files)
{
}

// Turns failures into one of three answers instead of throwing: a usable hash, no practice, or
// unknown. A missing resource and a blank hash both mean no practice, while other standard
// exceptions mean unknown.
QCoro::Task<PracticeDataRepositoryImpl::RemoteHash> PracticeDataRepositoryImpl::fetchRemoteHash(CourseId courseId)
{
    const std::weak_ptr<bool> alive = m_alive;
    RemoteHash remote;
    try {
        auto download = m_webService.getPracticeIndex(courseId);
        QByteArray encrypted = co_await std::move(download);
        // Decoding uses the member m_offThreadWaits, so a destroyed repository must be noticed
        // before that step.
        if (alive.expired())
            co_return remote;
        auto decoding = ContentDecoder::decode(m_offThreadWaits, std::move(encrypted), [](const QByteArray &plain) {
            return QString::fromStdString(ContentDecoder::parse<proto::practice::PracticeIndex>(plain).hash())
                .trimmed();
        });
        remote.hash = co_await std::move(decoding);
        remote.answer = remote.hash.isEmpty() ? RemoteHash::Answer::noPractice : RemoteHash::Answer::hash;
    } catch (const ResourceNotFoundException &) {
        remote.answer = RemoteHash::Answer::noPractice;
    } catch (const std::exception &error) {
        qCDebug(lcPractice).noquote() << "practice index of" << courseId.id << "unknown:" << error.what();
        remote.answer = RemoteHash::Answer::unknown;
    }
    co_return remote;
}

QString PracticeDataRepositoryImpl::storedHash(const CourseId &courseId) const
{
    // The hash kept by the storage is preferred, as the fallback has to read and parse the whole
    // file.
    if (const std::optional<QString> cached = m_files.getStoredPracticeHash(courseId))
        return *cached;
    try {
        const std::optional<QByteArray> plain = m_files.read(courseId);
        proto::practice::PracticeData data;
        if (plain && data.ParseFromArray(plain->constData(), int(plain->size())))
            return trimmedPracticeHash(data);
    } catch (const std::exception &) {
        // A file above the size cap tells nothing.
    }
    // An empty result stands for no file, an unreadable file or a message that does not parse.
    return {};
}

QCoro::Task<bool> PracticeDataRepositoryImpl::hasRemotePractice(CourseId courseId)
{
    auto fetching = fetchRemoteHash(courseId);
    const RemoteHash remote = co_await std::move(fetching);
    // Only the local result is used after the wait, so no check of m_alive is needed here.
    co_return remote.answer == RemoteHash::Answer::hash;
}

QCoro::Task<bool> PracticeDataRepositoryImpl::hasPracticeUpdates(CourseId courseId, std::optional<bool> storedFlag)
{
    const std::weak_ptr<bool> alive = m_alive;
    auto fetching = fetchRemoteHash(courseId);
    const RemoteHash remote = co_await std::move(fetching);
    // The comparison below reads m_files, which is gone once the repository is destroyed.
    if (alive.expired())
        co_return false;
    // A check that learnt nothing offers nothing: it must not remove the practice the user has.
    if (remote.answer == RemoteHash::Answer::unknown)
        co_return false;
    // Without a stored practice, or with the flag unset, the only possible update is that practice
    // now exists remotely.
    if (!storedFlag.value_or(false))
        co_return remote.answer == RemoteHash::Answer::hash;
    // With a stored practice, its remote removal is an update too. Otherwise the hashes decide:
    // stored "a" against remote "b" gives true, and so does a stored file that cannot be read,
    // since its empty hash differs from the non-empty remote one.
    co_return remote.answer == RemoteHash::Answer::noPractice || storedHash(courseId) != remote.hash;
}

// Returns true only when new content was saved. Errors other than a missing resource reach the
// caller, and those from fetching or decoding come before the storage is touched.
QCoro::Task<bool> PracticeDataRepositoryImpl::downloadPracticeData(CourseId courseId)
{
    const std::weak_ptr<bool> alive = m_alive;
    std::optional<QByteArray> encrypted;
    try {
        auto download = m_webService.getPracticeData(courseId);
        encrypted = co_await std::move(download);
    } catch (const ResourceNotFoundException &) {
        encrypted.reset();
    }
    if (alive.expired())
        co_return false;
    if (!encrypted) {
        // The server has no practice for this course, so the local copy is dropped as well.
        m_files.clearPractice(courseId);
        co_return false;
    }
    auto decoding = ContentDecoder::decode(m_offThreadWaits, std::move(*encrypted), [](const QByteArray &plain) {
        auto data = std::make_shared<proto::practice::PracticeData>(
            ContentDecoder::parse<proto::practice::PracticeData>(plain));
        const QString hash = trimmedPracticeHash(*data);
        if (hash.isEmpty())
            throw PracticeContentFormatError();
        // The trimmed hash is written back so that the saved message holds the same form that
        // fetchRemoteHash produces; stray spaces would otherwise look like an update at each
        // check.
        data->set_hash(hash.toStdString());
        return std::shared_ptr<const proto::practice::PracticeData>(std::move(data));
    });
    std::shared_ptr<const proto::practice::PracticeData> data = co_await std::move(decoding);
    if (alive.expired())
        co_return false;
    auto saving = m_files.savePracticeData(courseId, std::move(data));
    co_await std::move(saving);
    // The save has finished by now, so the result stays true even if the repository is gone; only
    // the announcement needs the living object.
    if (!alive.expired())
        m_updated.add(courseId);
    co_return true;
}

QCoro::Task<> PracticeDataRepositoryImpl::clearPractice(CourseId courseId)
{
    m_files.clearPractice(courseId);
    // Announced after the storage is cleared, so that listeners who read again find the new state.
    m_updated.add(courseId);
    co_return;
}

void PracticeDataRepositoryImpl::removeLeftovers(const std::optional<QSet<CourseId>> &installed,
                                                 const QSet<CourseId> &downloading)
{
    m_files.removeLeftovers(installed, downloading);
}

QCoro::Task<> PracticeDataRepositoryImpl::preloadCache(CourseId courseId)
{
    // Taken before the load starts, because afterwards it could not be told whether this call
    // brought the content into memory. A course already loaded is not announced again.
    const bool inMemory = m_files.getMainContent(courseId).has_value();
    const std::weak_ptr<bool> alive = m_alive;
    auto loading = m_files.loadCache(courseId);
    co_await std::move(loading);
    // The load may end after a page read the course (it runs beside a restored quiz): such a page reads again.
    if (!inMemory && !alive.expired() && m_files.getMainContent(courseId))
        m_updated.add(courseId);
}

std::optional<PracticeMainContent> PracticeDataRepositoryImpl::getMainContent(const CourseId &courseId) const
{
    return m_files.getMainContent(courseId);
}

std::optional<PracticeStationData> PracticeDataRepositoryImpl::getStationData(const CourseId &courseId,
                                                                              int stationId) const
{
    return m_files.getStationData(courseId, stationId);
}

QList<PracticeQuizQuestionPtr> PracticeDataRepositoryImpl::getStationQuestions(const CourseId &courseId,
                                                                               int stationId) const
{
    return m_files.getStationQuestions(courseId, stationId);
}

QList<PracticeQuizQuestionPtr> PracticeDataRepositoryImpl::getAllStationQuestions(const CourseId &courseId) const
{
    return m_files.getAllStationQuestions(courseId);
}

} // namespace tavrimo
