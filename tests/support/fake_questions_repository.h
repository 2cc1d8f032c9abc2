#pragma once

#include "common/reactive/event_subject.h"
#include "common/reactive/replay_subject.h"
#include "common/reactive/value_subject.h"
#include "domain/repositories/questions_repository.h"

#include <QHash>
#include <deque>
#include <exception>
#include <memory>
#include <optional>

namespace testing_support {

// The question cache of one course in memory. Reads answer at once, unless the test holds their kind:
// a held read finishes when the test releases it, in any order, with what the cache holds then.
class FakeQuestionsRepository final : public tavrimo::QuestionsRepository {
public:
    // The kinds of reads a test can hold.
    struct Holds {
        bool byIds = false;
        bool sections = false;
        bool ranges = false;
    };

    void setCourse(tavrimo::CourseId courseId, QList<tavrimo::Question> questions);
    // A pack found by its id; the lists of blocks and themes are `ranges` and `sections`. A section
    // is named `sectionName`; a block is "Блок: 1 - 100".
    void addPack(tavrimo::QuestionsPackId id, QList<tavrimo::Question> questions,
                 QString sectionName = QStringLiteral("Тема"));

    // Finishes the held read with that number (0 = the first one held).
    void release(int number);
    int heldReads() const { return int(m_held.size()); }

    QList<tavrimo::RangeQuestionsPackPtr> ranges;
    QList<tavrimo::SectionedQuestionsPackPtr> sections;
    tavrimo::ReplaySubject<tavrimo::CourseId> cacheLoaded;
    QList<tavrimo::CourseId> loadedCourses;
    Holds hold;
    // When set, reads by ids fail with it, as over a damaged database.
    std::exception_ptr byIdsFailure;
    // Reads of the blocks or themes lists, held or not.
    int packListReads = 0;

    QCoro::Task<> downloadQuestions(tavrimo::Course) override;
    QCoro::Task<> loadToCache(tavrimo::CourseId courseId) override;
    // The course given to setCourse counts as cached; any other is loaded.
    QCoro::Task<> ensureCached(tavrimo::CourseId courseId) override;
    QCoro::Task<QList<tavrimo::Question>> loadQuestions() override;
    QCoro::Task<QList<tavrimo::Question>> loadQuestionsByIds(QList<tavrimo::QuestionId> ids) override;
    QCoro::Task<QList<tavrimo::SectionedQuestionsPackPtr>> loadQuestionSections() override;
    QCoro::Task<QList<tavrimo::RangeQuestionsPackPtr>> loadRangeQuestionPacks() override;
    QCoro::Task<tavrimo::QuestionsPackPtr> loadQuestionPackInfo(tavrimo::QuestionsPackId id) override;
    QCoro::Task<QList<tavrimo::QuestionsPackPtr>>
    loadQuestionPackInformations(QList<tavrimo::QuestionsPackId> ids) override;
    tavrimo::Stream<int> watchQuestionsCount(tavrimo::CourseId courseId) override;
    tavrimo::Stream<tavrimo::CourseId> cacheLoadedEvents() override { return cacheLoaded.stream(); }

private:
    QCoro::Task<> waitIfHeld(bool held);
    // The list as it is when the read finishes.
    template <typename Pack>
    QCoro::Task<QList<Pack>> readPackList(const QList<Pack> &list, bool held);

    std::optional<tavrimo::CourseId> m_course;
    QList<tavrimo::Question> m_questions;
    QHash<tavrimo::QuestionId, tavrimo::Question> m_byId;
    QHash<tavrimo::QuestionsPackId, tavrimo::QuestionsPackPtr> m_packs;
    tavrimo::ValueSubject<int> m_count{0};
    std::deque<std::shared_ptr<tavrimo::EventSubject<bool>>> m_held;
};

} // namespace testing_support
