#pragma once

#include "domain/entities/questions_pack_id.h"
#include "quiz/domain/quiz_dialog_values.h"

#include <QCoroTask>

namespace tavrimo {

class CourseUserDataRepository;
class QuestionsRepository;

// How many questions a short exam over one pack may have: from 30 % of the pack (fractions
// dropped) to the whole pack.
class GetShortExamAvailableCountInteractor {
public:
    GetShortExamAvailableCountInteractor(CourseUserDataRepository &courseUserData, QuestionsRepository &questions);

    // Fails when there is no current course or no pack of that id.
    QCoro::Task<IntRange> call(QuestionsPackId packId);

private:
    CourseUserDataRepository &m_courseUserData;
    QuestionsRepository &m_questions;
};

} // namespace tavrimo
