#pragma once

#include "practice/model/practice_quiz_type.h"
#include "practice/question_types/practice_question_type_domain_registry.h"

#include <QCoroTask>
#include <QRandomGenerator>

namespace tavrimo {

class CourseUserDataRepository;
class PracticeDataRepository;
class PracticeQuestionFrequenciesRepository;
class PracticeQuizStateRepository;

// At most 30 questions of all stations of a course, the least practised first; of the first
// count that does not fit whole, a random part.
class GetRarePracticeQuestionsInteractor {
public:
    static constexpr int kMaxQuestions = 30;

    GetRarePracticeQuestionsInteractor(PracticeQuestionFrequenciesRepository &frequencies,
                                       const PracticeDataRepository &content,
                                       QRandomGenerator random = QRandomGenerator::securelySeeded());

    QCoro::Task<QList<PracticeQuizQuestionPtr>> call(CourseId courseId);

private:
    PracticeQuestionFrequenciesRepository &m_frequencies;
    const PracticeDataRepository &m_content;
    QRandomGenerator m_random;
};

// Copies of the questions with their answers (each column on its own) and their order shuffled.
class PracticeQuizQuestionShuffler {
public:
    explicit PracticeQuizQuestionShuffler(QRandomGenerator *random = QRandomGenerator::global()) : m_random(random) {}

    QList<PracticeQuizQuestionPtr> shuffleQuestions(const QList<PracticeQuizQuestionPtr> &questions) const;

private:
    QRandomGenerator *m_random;
};

// Starts a practice quiz of the current course, replacing whatever quiz there was.
class StartPracticeQuizInteractor {
public:
    struct Dependencies {
        const PracticeDataRepository &content;
        PracticeQuizQuestionShuffler shuffler;
        PracticeQuizStateRepository &state;
        GetRarePracticeQuestionsInteractor rareQuestions;
        CourseUserDataRepository &courseUserData;
        PracticeQuestionTypeDomainRegistry registry;
    };

    explicit StartPracticeQuizInteractor(Dependencies dependencies);

    // True when a quiz was started; without a current course or without questions nothing changes.
    QCoro::Task<bool> run(PracticeQuizType type);

private:
    QCoro::Task<QList<PracticeQuizQuestionPtr>> prepare(const PracticeQuizType &type, const CourseId &courseId);

    Dependencies m_d;
};

} // namespace tavrimo
