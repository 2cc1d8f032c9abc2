/*
 * Serves questions and packs from memory and lets a test decide when some reads finish. A read
 * whose kind is held parks on a gate in waitIfHeld until release opens it, and only then looks at
 * the stored data. Tests can therefore change the data, or set a failure, while a read is waiting.
 */
#include "support/fake_questions_repository.h"

#include "common/reactive/first_value.h"

namespace testing_support {

using namespace tavrimo;

void FakeQuestionsRepository::setCourse(CourseId courseId, QList<Question> questions)
{
    m_course = std::move(courseId);
    m_questions = std::move(questions);
    m_byId.clear();
    for (const Question &question : m_questions)
        m_byId.insert(question.id(), question);
    // Published last, so a watcher woken by the new count already finds the new questions and
    // their index.
    m_count.add(int(m_questions.size()));
}

void FakeQuestionsRepository::addPack(QuestionsPackId id, QList<Question> questions, QString sectionName)
{
    if (id.isSection)
        m_packs.insert(id,
                       std::make_shared<SectionedQuestionsPack>(id.id, id.courseId, std::move(sectionName), QString(),
                                                                std::move(questions)));
    else
        m_packs.insert(id, std::make_shared<RangeQuestionsPack>(id.id, id.courseId, 1, 100, std::move(questions)));
}

void FakeQuestionsRepository::release(int number)
{
    // Gates are never removed, so numbers stay stable whatever the order of release. A number that
    // was never held makes at() throw.
    m_held.at(size_t(number))->add(true);
}

QCoro::Task<> FakeQuestionsRepository::waitIfHeld(bool held)
{
    if (!held)
        co_return;
    auto gate = std::make_shared<EventSubject<bool>>();
    m_held.push_back(gate);
    auto waiting = firstValue(gate->stream());
    co_await std::move(waiting);
}

QCoro::Task<> FakeQuestionsRepository::downloadQuestions(Course)
{
    co_return;
}

QCoro::Task<> FakeQuestionsRepository::loadToCache(CourseId courseId)
{
    loadedCourses.append(courseId);
    co_return;
}

QCoro::Task<> FakeQuestionsRepository::ensureCached(CourseId courseId)
{
    if (m_course == courseId)
        co_return;
    // Loading only records the course and leaves m_course alone, so asking again for another
    // course records it again.
    auto loading = loadToCache(std::move(courseId));
    co_await std::move(loading);
}

QCoro::Task<QList<Question>> FakeQuestionsRepository::loadQuestions()
{
    QList<Question> questions = m_questions;
    co_return questions;
}

QCoro::Task<QList<Question>> FakeQuestionsRepository::loadQuestionsByIds(QList<QuestionId> ids)
{
    auto waiting = waitIfHeld(hold.byIds);
    co_await std::move(waiting);
    // Checked after the wait, so a failure set during the hold still applies.
    if (byIdsFailure)
        std::rethrow_exception(byIdsFailure);
    QList<Question> found;
    // The result follows the order of the ids; unknown ids are skipped and repeated ones give
    // repeated questions.
    for (const QuestionId &id : ids) {
        if (const auto it = m_byId.constFind(id); it != m_byId.cend())
            found.append(*it);
    }
    co_return found;
}

template <typename Pack>
QCoro::Task<QList<Pack>> FakeQuestionsRepository::readPackList(const QList<Pack> &list, bool held)
{
    // Counted before the wait, so a test can see a read that is still held.
    ++packListReads;
    auto waiting = waitIfHeld(held);
    co_await std::move(waiting);
    QList<Pack> result = list;
    co_return result;
}

QCoro::Task<QList<SectionedQuestionsPackPtr>> FakeQuestionsRepository::loadQuestionSections()
{
    return readPackList(sections, hold.sections);
}

QCoro::Task<QList<RangeQuestionsPackPtr>> FakeQuestionsRepository::loadRangeQuestionPacks()
{
    return readPackList(ranges, hold.ranges);
}

QCoro::Task<QuestionsPackPtr> FakeQuestionsRepository::loadQuestionPackInfo(QuestionsPackId id)
{
    // An unknown id yields a null pointer, not an error.
    QuestionsPackPtr pack = m_packs.value(id);
    co_return pack;
}

QCoro::Task<QList<QuestionsPackPtr>> FakeQuestionsRepository::loadQuestionPackInformations(QList<QuestionsPackId> ids)
{
    QList<QuestionsPackPtr> packs;
    for (const QuestionsPackId &id : ids) {
        if (QuestionsPackPtr pack = m_packs.value(id))
            packs.append(pack);
    }
    co_return packs;
}

Stream<int> FakeQuestionsRepository::watchQuestionsCount(CourseId)
{
    return m_count.stream();
}

} // namespace testing_support
