#pragma once

namespace tavrimo {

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

// The long-lived services the quiz use cases work with; all outlive every use case.
struct QuizEngineServices {
    QuizStateRepository &quizState;
    CourseUserDataRepository &courseUserData;
    QuestionsRepository &questions;
    FavoritesRepository &favorites;
    MistakesRepository &mistakes;
    FrequenciesRepository &frequencies;
    PacksProgressRepository &packsProgress;
    TimerSource &timers;
    RandomSource &random;
    CrashReporter &crashReporter;
    QuizProgressWrites &progressWrites;
};

} // namespace tavrimo
