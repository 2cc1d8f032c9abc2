/*
 * Chooses the questions for a practice quiz, shuffles them and publishes the result as the quiz in
 * progress. run reads the current course, lets prepare select by quiz type, and ends with false if
 * either yields nothing. The selection comes in the order of the content or by rarity, and the
 * shuffler then mixes it whatever the type. Only the last step touches the quiz state, so an early
 * end leaves an earlier quiz in place.
 */
#include "practice/quiz/start_practice_quiz_interactor.h"

#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "practice/content/practice_data_repository.h"
#include "practice/domain/practice_question_frequencies_repository.h"
#include "practice/quiz/practice_quiz_state_repository.h"

#include <algorithm>
#include <map>

namespace tavrimo {

GetRarePracticeQuestionsInteractor::GetRarePracticeQuestionsInteractor(
    PracticeQuestionFrequenciesRepository &frequencies, const PracticeDataRepository &content, QRandomGenerator random)
    : m_frequencies(frequencies),
      m_content(content),
      m_random(random)
{
}

QCoro::Task<QList<PracticeQuizQuestionPtr>> GetRarePracticeQuestionsInteractor::call(CourseId courseId)
{
    auto reading = firstValue(m_frequencies.getQuestionFrequencies(courseId));
    const QHash<PracticeQuestionId, int> counts = co_await std::move(reading);
    // Never practised counts as −1, before every practised question.
    std::map<int, QList<PracticeQuizQuestionPtr>> byCount;
    for (const PracticeQuizQuestionPtr &question : m_content.getAllStationQuestions(courseId))
        byCount[counts.value(PracticeQuestionId{question->id, courseId}, -1)].append(question);
    QList<PracticeQuizQuestionPtr> taken;
    // The map walks its counts upwards. With 12 questions at −1, 10 at 0 and 20 at 1, the first
    // two groups give 22 and the third gives 8, which makes 30.
    for (auto &[count, group] : byCount) {
        if (taken.size() >= kMaxQuestions)
            break;
        // Shuffling before the cut makes the part taken from a group random; otherwise the first
        // questions of the content would be favoured.
        std::shuffle(group.begin(), group.end(), m_random);
        const qsizetype room = kMaxQuestions - taken.size();
        taken.append(group.mid(0, std::min(room, group.size())));
    }
    co_return taken;
}

QList<PracticeQuizQuestionPtr>
PracticeQuizQuestionShuffler::shuffleQuestions(const QList<PracticeQuizQuestionPtr> &questions) const
{
    QList<PracticeQuizQuestionPtr> copies;
    copies.reserve(questions.size());
    for (const PracticeQuizQuestionPtr &question : questions) {
        // A local copy of the columns is shuffled, each within itself, so an answer never moves to
        // another column.
        QList<QList<PracticeQuizAnswer>> columns = question->columns();
        for (QList<PracticeQuizAnswer> &column : columns)
            std::shuffle(column.begin(), column.end(), *m_random);
        copies.append(question->withColumns(std::move(columns)));
    }
    std::shuffle(copies.begin(), copies.end(), *m_random);
    return copies;
}

StartPracticeQuizInteractor::StartPracticeQuizInteractor(Dependencies dependencies) : m_d(std::move(dependencies)) {}

QCoro::Task<QList<PracticeQuizQuestionPtr>> StartPracticeQuizInteractor::prepare(const PracticeQuizType &type,
                                                                                 const CourseId &courseId)
{
    if (const auto *station = std::get_if<PracticeQuizTypeStation>(&type))
        co_return m_d.content.getStationQuestions(courseId, station->stationId);
    if (const auto *correction = std::get_if<PracticeQuizTypeCorrectionWork>(&type)) {
        QList<PracticeQuizQuestionPtr> failed;
        // Walking the content rather than the ids passes over failed ids whose question is no
        // longer there.
        for (const PracticeQuizQuestionPtr &question : m_d.content.getAllStationQuestions(courseId)) {
            if (correction->failedQuestionIds.contains(question->id))
                failed.append(question);
        }
        co_return failed;
    }
    // Types other than station and correction work get the rare questions.
    auto selecting = m_d.rareQuestions.call(courseId);
    co_return co_await std::move(selecting);
}

QCoro::Task<bool> StartPracticeQuizInteractor::run(PracticeQuizType type)
{
    auto readingCourse = firstValue(m_d.courseUserData.defaultCourseId());
    const std::optional<CourseId> courseId = co_await std::move(readingCourse);
    if (!courseId)
        co_return false;
    auto preparing = prepare(type, *courseId);
    const QList<PracticeQuizQuestionPtr> selected = co_await std::move(preparing);
    if (selected.isEmpty())
        co_return false;
    // Both the session and the content are built from this one shuffled list, so they agree on the
    // questions and their order.
    const QList<PracticeQuizQuestionPtr> questions = m_d.shuffler.shuffleQuestions(selected);
    auto session = std::make_shared<const PracticeQuizSessionState>(
        PracticeQuizSessionState::initial(m_d.registry.initializers(), questions));
    auto content = std::make_shared<const PracticeQuizContent>(PracticeQuizContent{*courseId, type, questions});
    m_d.state.setState(PracticeQuizInProgressState{std::move(content), std::move(session)});
    co_return true;
}

} // namespace tavrimo
