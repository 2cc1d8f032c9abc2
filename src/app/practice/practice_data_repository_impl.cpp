#include "practice/practice_data_repository_impl.h"

#include "common/logging/log_categories.h"
#include "data/content/content_decoder.h"
#include "data/proto/practice_content.pb.h"
#include "data/web/web_service.h"
#include "data/web/web_service_errors.h"
#include "practice/practice_file_storage_impl.h"

namespace tavrimo {

namespace {

// The practice file's hash, trimmed; empty when the bytes are not a practice file.
QString hashOf(const QByteArray &plain)
{
    proto::practice::PracticeData data;
    if (!data.ParseFromArray(plain.constData(), int(plain.size())))
        return {};
    return QString::fromStdString(data.hash()).trimmed();
}

} // namespace

PracticeDataRepositoryImpl::PracticeDataRepositoryImpl(const WebService &webService,
                                                       const PracticeFileStorageImpl &files)
    : m_webService(webService),
      m_files(files)
{
}

QCoro::Task<std::optional<QString>> PracticeDataRepositoryImpl::fetchRemoteHash(CourseId courseId)
{
    std::optional<QString> hash;
    try {
        auto download = m_webService.getPracticeIndex(courseId);
        QByteArray encrypted = co_await std::move(download);
        auto decoding = ContentDecoder::decode(std::move(encrypted), [](const QByteArray &plain) {
            return QString::fromStdString(ContentDecoder::parse<proto::practice::PracticeIndex>(plain).hash())
                .trimmed();
        });
        QString remote = co_await std::move(decoding);
        if (!remote.isEmpty())
            hash = std::move(remote);
    } catch (const std::exception &) {
        hash.reset();
    }
    co_return hash;
}

QCoro::Task<bool> PracticeDataRepositoryImpl::hasRemotePractice(CourseId courseId)
{
    auto fetching = fetchRemoteHash(courseId);
    const std::optional<QString> hash = co_await std::move(fetching);
    co_return hash.has_value();
}

QCoro::Task<bool> PracticeDataRepositoryImpl::hasPracticeUpdates(CourseId courseId, std::optional<bool> storedFlag)
{
    const std::weak_ptr<bool> alive = m_alive;
    auto fetching = fetchRemoteHash(courseId);
    const std::optional<QString> remote = co_await std::move(fetching);
    if (alive.expired())
        co_return false;
    if (storedFlag.value_or(false)) {
        const std::optional<QByteArray> stored = m_files.read(courseId);
        const bool changed = !remote || !stored || hashOf(*stored) != *remote;
        co_return changed;
    }
    co_return remote.has_value();
}

QCoro::Task<bool> PracticeDataRepositoryImpl::downloadPracticeData(CourseId courseId)
{
    bool stored = false;
    const std::weak_ptr<bool> alive = m_alive;
    try {
        auto download = m_webService.getPracticeData(courseId);
        QByteArray encrypted = co_await std::move(download);
        if (alive.expired())
            co_return false;
        auto decoding = ContentDecoder::decode(std::move(encrypted), [](const QByteArray &plain) {
            if (hashOf(plain).isEmpty())
                throw ContentFormatException();
            return plain;
        });
        const QByteArray plain = co_await std::move(decoding);
        m_files.write(courseId, plain);
        stored = true;
    } catch (const ResourceNotFoundException &) {
        m_files.remove(courseId);
    } catch (const std::exception &error) {
        qCDebug(lcPractice).noquote() << "practice download failed:" << error.what();
    }
    co_return stored;
}

QCoro::Task<> PracticeDataRepositoryImpl::clearPractice(CourseId courseId)
{
    m_files.remove(courseId);
    co_return;
}

QCoro::Task<> PracticeDataRepositoryImpl::preloadCache(CourseId)
{
    co_return;
}

} // namespace tavrimo
