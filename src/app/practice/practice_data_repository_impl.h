#pragma once

#include "data/repositories/practice_content.h"

#include <memory>

namespace tavrimo {

class PracticeFileStorageImpl;
class WebService;

// The practice content on the content storage and in the practice file store, one file per course.
class PracticeDataRepositoryImpl final : public PracticeContent {
public:
    PracticeDataRepositoryImpl(const WebService &webService, const PracticeFileStorageImpl &files);

    QCoro::Task<bool> hasRemotePractice(CourseId courseId) override;
    QCoro::Task<bool> hasPracticeUpdates(CourseId courseId, std::optional<bool> storedFlag) override;
    QCoro::Task<bool> downloadPracticeData(CourseId courseId) override;
    QCoro::Task<> clearPractice(CourseId courseId) override;
    // The practice screens keep no copy in memory yet.
    QCoro::Task<> preloadCache(CourseId courseId) override;

private:
    QCoro::Task<std::optional<QString>> fetchRemoteHash(CourseId courseId);

    const WebService &m_webService;
    const PracticeFileStorageImpl &m_files;
    // A check or download may end after the repository is gone (the application closed meanwhile); it then
    // touches nothing of it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tavrimo
