#pragma once

#include "fake_content.h"
#include "fake_neighbours.h"
#include "fake_progress.h"
#include "recording_quiz_router.h"
#include "support/fake_crash_reporter.h"

#include "quiz/assembly/quiz_assembly.h"
#include "quiz/data/disk_current_quiz_state_storage.h"
#include "quiz/data/quiz_state_repository_impl.h"
#include "quiz/domain/quiz_progress_writes.h"
#include "support/virtual_timer_source.h"

#include <QTemporaryDir>
#include <memory>

namespace quiz_testing {

// The whole quiz engine over in-memory repositories, virtual time and a temporary cache folder.
// The current course is "therapy" with `questionCount` questions. Orders are the reverse of the
// given ones unless another random source is passed.
class QuizEngineFixture {
public:
    explicit QuizEngineFixture(int questionCount = 100, RandomSource *randomSource = nullptr);

    const CourseId course{QStringLiteral("therapy")};
    QTemporaryDir cacheFolder;
    VirtualTimerSource timers;
    ReversingRandomSource reversing;
    RandomSource &random;
    FakeCrashReporter crashReporter;
    QuizProgressWrites progressWrites{crashReporter};
    FakeQuestionsRepository questions;
    FakeCourseUserDataRepository courseUserData;
    FakeFavoritesRepository favorites;
    FakeMistakesRepository mistakes;
    FakeFrequenciesRepository frequencies;
    FakeCountedAnswersRepository countedAnswers;
    FakePacksProgressRepository packsProgress;
    std::shared_ptr<RecordingQuizRouter> router = std::make_shared<RecordingQuizRouter>();
    std::shared_ptr<RecordingTooltips> tooltips = std::make_shared<RecordingTooltips>();
    std::shared_ptr<RecordingExamAttempts> examAttempts = std::make_shared<RecordingExamAttempts>();
    QList<Question> courseQuestions;

    DiskCurrentQuizStateStorage storage{cacheFolder.path(), questions, courseUserData};
    QuizStateRepositoryImpl quizState{storage, timers};
    QuizAssembly assembly;

    QuestionId qid(int id) const { return QuestionId{id, course}; }
    QuizState current() const { return quizState.currentState(); }
    // The running state; fails the test when the quiz is not running.
    QuizStateInProgress running() const;
    QuizStateFinished finished() const;
    bool savedFileExists() const;

    void start(const QuizType &type);
    void answer(int questionId, int answerId);
    // Answers the current question correctly (answer 1) or wrongly (answer 2).
    void answerCurrent(bool correctly);
    void advance(std::chrono::milliseconds step) { timers.advance(step); }
    // What the engine's use cases and the page's holders are made with.
    QuizEngineServices services();
};

} // namespace quiz_testing
