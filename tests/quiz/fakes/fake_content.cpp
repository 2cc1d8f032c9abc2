/*
 * Builds predictable course questions and publishes a changed course id to those who watch it.
 */
#include "fake_content.h"

namespace quiz_testing {

QList<Question> makeQuestions(const CourseId &courseId, int count, int firstId)
{
    QList<Question> questions;
    questions.reserve(count);
    // The id also serves as the question's number: firstId 5 with count 3 gives 5, 6 and 7, and a
    // count of 0 gives an empty list.
    for (int id = firstId; id < firstId + count; ++id) {
        questions.append(
            Question(QuestionId{id, courseId}, id, QStringLiteral("Вопрос %1").arg(id),
                     {Answer(1, QStringLiteral("Верный ответ"), true), Answer(2, QStringLiteral("Второй"), false),
                      Answer(3, QStringLiteral("Третий"), false)},
                     std::nullopt));
    }
    return questions;
}

QCoro::Task<> FakeCourseUserDataRepository::updateDefaultCourseId(CourseId courseId)
{
    current.add(courseId);
    co_return;
}

} // namespace quiz_testing
