#pragma once

#include "common/reactive/replay_subject.h"
#include "common/reactive/value_subject.h"
#include "data/repositories/questions_content.h"
#include "domain/repositories/questions_repository.h"

#include <QHash>
#include <QObject>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace tavrimo {

class VelmoraDatabase;
class WebService;

// Questions stored in the database, served from an in-memory cache of one course.
class DatabaseQuestionsRepository final : public QuestionsRepository {
public:
    // `contentUrl` is the content root; question pictures lie below it.
    DatabaseQuestionsRepository(const WebService &webService, VelmoraDatabase &database, QString contentUrl);

    // Downloads and decodes the course's content file; stores nothing.
    QCoro::Task<QuestionsContent> fetchQuestions(Course course);

    QCoro::Task<> downloadQuestions(Course course) override;
    QCoro::Task<> loadToCache(CourseId courseId) override;
    QCoro::Task<> ensureCached(CourseId courseId) override;
    QCoro::Task<QList<Question>> loadQuestions() override;
    QCoro::Task<QList<Question>> loadQuestionsByIds(QList<QuestionId> ids) override;
    QCoro::Task<QList<SectionedQuestionsPackPtr>> loadQuestionSections() override;
    QCoro::Task<QList<RangeQuestionsPackPtr>> loadRangeQuestionPacks() override;
    QCoro::Task<QuestionsPackPtr> loadQuestionPackInfo(QuestionsPackId id) override;
    QCoro::Task<QList<QuestionsPackPtr>> loadQuestionPackInformations(QList<QuestionsPackId> ids) override;
    Stream<CourseId> cacheLoadedEvents() override { return m_cacheLoaded.stream(); }
    Stream<int> watchQuestionsCount(CourseId courseId) override;

private:
    // One course in memory; lists keep content order, hashes index them.
    struct Cache {
        std::optional<CourseId> courseId;
        QList<Question> questions;
        // By the question's id within the course: every question shares the course's id.
        QHash<int, qsizetype> questionIndex;
        QList<SectionedQuestionsPackPtr> sections;
        QHash<int, qsizetype> sectionIndex;
        QList<RangeQuestionsPackPtr> blocks;
        QHash<int, qsizetype> blockIndex;

        bool holds(const CourseId &id) const { return courseId && *courseId == id; }
        // Question or pack ids.
        template <typename Ids>
        bool holdsAll(const Ids &ids) const
        {
            return std::all_of(ids.cbegin(), ids.cend(), [this](const auto &id) { return holds(id.courseId); });
        }
        QuestionsPackPtr packOf(const QuestionsPackId &id) const;
    };
    // A running load; its outcome (null on success) reaches every caller that waits for it.
    struct LoadOutcome {
        std::exception_ptr error;
    };
    struct Load {
        explicit Load(CourseId course) : courseId(std::move(course)) {}
        CourseId courseId;
        ValueSubject<LoadOutcome> outcome;
        bool contentChanged = false; // the course's content was stored again while this read it
    };

    QCoro::Task<> runLoad(std::shared_ptr<Load> load);
    QCoro::Task<std::shared_ptr<Cache>> readCourse(CourseId courseId);
    // Completes once no load runs: lists read during a load are the loaded course's.
    QCoro::Task<> loadsSettled();

    const WebService &m_webService;
    VelmoraDatabase &m_database;
    QString m_contentUrl;
    std::shared_ptr<const Cache> m_cache;
    std::shared_ptr<Load> m_running;
    ReplaySubject<CourseId> m_cacheLoaded;
    // Owns the waits for work off the UI thread: none resumes into this object once it is gone.
    QObject m_offThreadWaits;
};

} // namespace tavrimo
