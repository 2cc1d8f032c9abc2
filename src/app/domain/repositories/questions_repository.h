#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/course.h"
#include "domain/entities/question.h"
#include "domain/entities/questions_pack.h"

#include <QCoroTask>
#include <QList>
#include <memory>

namespace tavrimo {

using SectionedQuestionsPackPtr = std::shared_ptr<const SectionedQuestionsPack>;
using RangeQuestionsPackPtr = std::shared_ptr<const RangeQuestionsPack>;

// The test questions of the installed courses, served from the question cache, which holds one course
// at a time (the last one loaded), in content order. No read starts a load. The lists (all questions,
// sections, blocks) wait for a running load and then answer with what the cache holds: empty before
// the first load. The reads by id answer from the cache when it holds every id's course, else straight
// from the database (a restored quiz's questions before the course is loaded).
class QuestionsRepository {
public:
    virtual ~QuestionsRepository() = default;

    // Replaces the stored questions and packs of the course with its current content file.
    // The cache is not touched. On failure the course keeps its previous content.
    virtual QCoro::Task<> downloadQuestions(Course course) = 0;

    // Loads the course into the cache. A call while a load runs waits for it and then makes sure
    // the asked course is the one cached. A failed load fails its waiters too; the cache keeps its
    // previous content and the next call loads again.
    virtual QCoro::Task<> loadToCache(CourseId courseId) = 0;
    // Loads the course into the cache unless the cache already holds it and no other load runs.
    virtual QCoro::Task<> ensureCached(CourseId courseId) = 0;

    virtual QCoro::Task<QList<Question>> loadQuestions() = 0;
    // In the order given; ids without a stored question are skipped.
    virtual QCoro::Task<QList<Question>> loadQuestionsByIds(QList<QuestionId> ids) = 0;
    virtual QCoro::Task<QList<SectionedQuestionsPackPtr>> loadQuestionSections() = 0;
    virtual QCoro::Task<QList<RangeQuestionsPackPtr>> loadRangeQuestionPacks() = 0;
    // Looked up among the sections when id.isSection, else among the blocks; null when absent.
    // A pack read from the database holds its questions read the same way.
    virtual QCoro::Task<QuestionsPackPtr> loadQuestionPackInfo(QuestionsPackId id) = 0;
    // In the order given, each looked up as above; unknown ids are skipped.
    virtual QCoro::Task<QList<QuestionsPackPtr>> loadQuestionPackInformations(QList<QuestionsPackId> ids) = 0;

    // The course of every finished cache load; a new listener first gets every earlier one.
    virtual Stream<CourseId> cacheLoadedEvents() = 0;

    // The number of stored questions of the course (the database, not the cache), again after
    // every change.
    virtual Stream<int> watchQuestionsCount(CourseId courseId) = 0;
};

} // namespace tavrimo
