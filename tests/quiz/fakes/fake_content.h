#pragma once

#include "common/reactive/value_subject.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "support/fake_questions_repository.h"

namespace quiz_testing {

using namespace tavrimo;

// Question ids 1 … count; answers 1 (correct), 2 and 3.
QList<Question> makeQuestions(const CourseId &courseId, int count, int firstId = 1);

// The question cache of one course, answering at once.
using testing_support::FakeQuestionsRepository;

class FakeCourseUserDataRepository final : public CourseUserDataRepository {
public:
    ValueSubject<std::optional<CourseId>> current{std::nullopt};

    Stream<std::optional<CourseId>> defaultCourseId() override { return current.stream(); }
    QCoro::Task<> updateDefaultCourseId(CourseId courseId) override;
};

} // namespace quiz_testing
