/*
 * Works out the smallest and largest size of a short exam from the size of one question pack. Both
 * preconditions, a current course and an existing pack, are checked on the way, and a missing one
 * ends the task with an exception.
 */
#include "quiz/domain/get_short_exam_available_count_interactor.h"

#include "common/reactive/first_value.h"
#include "domain/entities/questions_pack.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"

#include <stdexcept>

namespace tavrimo {

namespace {

QString packIdText(const QuestionsPackId &id)
{
    // The first arg fills %1, so the two-string call after it fills %2 and %3.
    return QStringLiteral("QuestionsPackId(id: %1, courseId: %2, isSection: %3)")
        .arg(id.id)
        .arg(id.courseId.toString(), id.isSection ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace

GetShortExamAvailableCountInteractor::GetShortExamAvailableCountInteractor(CourseUserDataRepository &courseUserData,
                                                                           QuestionsRepository &questions)
    : m_courseUserData(courseUserData),
      m_questions(questions)
{
}

QCoro::Task<IntRange> GetShortExamAvailableCountInteractor::call(QuestionsPackId packId)
{
    auto reading = firstValue(m_courseUserData.defaultCourseId());
    // Only its presence matters here: the pack is looked up by packId alone.
    const std::optional<CourseId> courseId = co_await std::move(reading);
    if (!courseId)
        throw std::runtime_error("current course id is null");
    auto loading = m_questions.loadQuestionPackInfo(packId);
    const QuestionsPackPtr pack = co_await std::move(loading);
    if (!pack)
        throw std::runtime_error(("can not found questions pack with id: `" + packIdText(packId) + u'`').toStdString());
    const auto count = int(pack->questions().size());
    // Multiplying before dividing keeps the precision: 25 questions give 75 / 10 = 7 as the
    // minimum, where 25 / 10 * 3 would give 6. A pack of 3 gives 0 to 3.
    IntRange range{count * 3 / 10, count};
    co_return range;
}

} // namespace tavrimo
