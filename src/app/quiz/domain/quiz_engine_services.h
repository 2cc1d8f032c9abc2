#pragma once

namespace tavrimo {

class CountedAnswersRepository;
class CourseUserDataRepository;
class CrashReporter;
class FavoritesRepository;
class FrequenciesRepository;
class MistakesRepository;
class PacksProgressRepository;
class QuestionsRepository;
class QuizProgressWrites;
class QuizStateRepository;
class RandomSource;
class TimerSource;

// What the quiz engine takes from the rest of the application.
struct QuizEngineSources {
    CourseUserDataRepository &courseUserData;
    QuestionsRepository &questions;
    FavoritesRepository &favorites;
    MistakesRepository &mistakes;
    FrequenciesRepository &frequencies;
    CountedAnswersRepository &countedAnswers;
    PacksProgressRepository &packsProgress;
    TimerSource &timers;
    CrashReporter &crashReporter;
};

// The long-lived services the quiz use cases work with: the sources and what the engine keeps of its
// own. All outlive every use case.
struct QuizEngineServices : QuizEngineSources {
    QuizStateRepository &quizState;
    RandomSource &random;
    QuizProgressWrites &progressWrites;
};

} // namespace tavrimo
