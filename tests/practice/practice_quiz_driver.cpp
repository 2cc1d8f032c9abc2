// Runs a station quiz over the saved-quiz file of a folder: answers two questions rightly, prints
// the quiz's order and each answered question, then moves between the next two questions without
// end, writing the file each time, until it is killed.

#include "practice_station_content.h"

#include "practice/quiz/answer_practice_question.h"
#include "practice/quiz/disk_current_practice_quiz_state_storage.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/quiz/practice_quiz_state_proto_mapper.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "practice/quiz/start_practice_quiz_interactor.h"
#include "quiz/fakes/fake_content.h"
#include "support/await.h"

#include <QCoreApplication>
#include <cstdio>

using namespace practice_testing;

// Returns 2 unless exactly one argument, the folder, is given, and 3 when the quiz does not start;
// past that point it does not return by itself.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    FakePracticeContent content;
    fillStation(content);
    FakePracticeFrequencies frequencies;
    quiz_testing::FakeCourseUserDataRepository course;
    course.current.add(kStationCourse);
    const PracticeQuestionTypeDomainRegistry registry = PracticeQuestionTypeDomainRegistry::standard();
    PracticeQuizStateProtoMapper mapper(content, registry);
    DiskCurrentPracticeQuizStateStorage storage(QString::fromLocal8Bit(argv[1]), mapper, content);
    PracticeQuizStateRepositoryImpl state(storage);

    StartPracticeQuizInteractor start({.content = content,
                                       .shuffler = PracticeQuizQuestionShuffler(),
                                       .state = state,
                                       .rareQuestions = GetRarePracticeQuestionsInteractor(frequencies, content),
                                       .courseUserData = course,
                                       .registry = registry});
    if (!testing_support::await(start.run(PracticeQuizTypeStation{1})))
        return 3;
    // std::get throws when no quiz is in progress, which the successful start above rules out.
    const auto quiz = std::get<PracticeQuizInProgressState>(state.getCurrentState()).content;
    std::printf("order");
    for (const PracticeQuizQuestionPtr &question : quiz->questions)
        std::printf(" %d", question->id);
    std::printf("\n");
    DispatchPracticeQuizActionInteractor moving(state);
    for (int index = 0; index < 2; ++index) {
        // The actions and the submit carry no question id: they act on the session's current
        // question. It is the one at index because the quiz starts at its first question and each
        // pass ends by moving on.
        const PracticeQuizQuestionPtr question = quiz->questions.at(index);
        for (const PracticeQuestionAction &action : rightAnswer(*question))
            DispatchPracticeQuestionActionInteractor(state, registry).run(action);
        AskPracticeQuestionInteractor asking(state, registry, PracticeQuizActionsProvider(frequencies));
        testing_support::await(asking.run());
        moving.run(NextQuestionAction{});
        std::printf("answered %d\n", question->id);
    }
    std::printf("mid-answer\n");
    // The loop below has no end, so without the flush a kill could lose lines still in the buffer.
    std::fflush(stdout);
    // Gives 2, 3, 2, 3 and so on. The two moves above left the quiz at index 2, so turn 0 selects
    // the current question and changes nothing; from turn 1 on each select is a real move. Index 3
    // needs a quiz of at least four questions.
    for (int turn = 0;; ++turn)
        moving.run(SelectQuestionAction{2 + turn % 2});
}
