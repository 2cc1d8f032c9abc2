#pragma once

#include "domain/entities/question.h"

#include <QCoroTask>
#include <QList>

namespace tavrimo {

class FrequenciesRepository;
class QuestionsRepository;
class RandomSource;

// The least seen questions of a course: never asked ones first, ties in random order.
class GetRareQuestionsInteractor {
public:
    GetRareQuestionsInteractor(FrequenciesRepository &frequencies, QuestionsRepository &questions,
                               RandomSource &random);

    // At most count questions; fewer only when the course has fewer.
    QCoro::Task<QList<Question>> call(CourseId courseId, int count);

private:
    FrequenciesRepository &m_frequencies;
    QuestionsRepository &m_questions;
    RandomSource &m_random;
};

} // namespace tavrimo
