#include "fake_content.h"

namespace quiz_testing {

QList<Question> makeQuestions(const CourseId &courseId, int count, int firstId)
{
    QList<Question> questions;
    questions.reserve(count);
    for (int id = firstId; id < firstId + count; ++id) {
        questions.append(Question(QuestionId{id, courseId}, id, QStringLiteral("Вопрос %1").arg(id),
                                  {Answer(1, QStringLiteral("Верный ответ"), true), Answer(2, QStringLiteral("Второй"), false),
                                   Answer(3, QStringLiteral("Третий"), false)},
                                  std::nullopt));
    }
    return questions;
}

void FakeQuestionsRepository::setCourse(CourseId, QList<Question> questions)
{
    m_questions = std::move(questions);
    m_byId.clear();
    for (const Question &question : m_questions)
        m_byId.insert(question.id(), question);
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

QCoro::Task<> FakeQuestionsRepository::downloadQuestions(Course)
{
    co_return;
}

QCoro::Task<> FakeQuestionsRepository::loadToCache(CourseId courseId)
{
    loadedCourses.append(courseId);
    co_return;
}

QCoro::Task<QList<Question>> FakeQuestionsRepository::loadQuestions()
{
    QList<Question> questions = m_questions;
    co_return questions;
}

QCoro::Task<QList<Question>> FakeQuestionsRepository::loadQuestionsByIds(QList<QuestionId> ids)
{
    QList<Question> found;
    for (const QuestionId &id : ids) {
        if (const auto it = m_byId.constFind(id); it != m_byId.cend())
            found.append(*it);
    }
    co_return found;
}

QCoro::Task<QList<SectionedQuestionsPackPtr>> FakeQuestionsRepository::loadQuestionSections()
{
    QList<SectionedQuestionsPackPtr> none;
    co_return none;
}

QCoro::Task<QList<RangeQuestionsPackPtr>> FakeQuestionsRepository::loadRangeQuestionPacks()
{
    QList<RangeQuestionsPackPtr> none;
    co_return none;
}

QCoro::Task<QuestionsPackPtr> FakeQuestionsRepository::loadQuestionPackInfo(QuestionsPackId id)
{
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

QCoro::Task<> FakeCourseUserDataRepository::updateDefaultCourseId(CourseId courseId)
{
    current.add(courseId);
    co_return;
}

} // namespace quiz_testing
