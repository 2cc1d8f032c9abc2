#pragma once

namespace tavrimo {

class CoursesRepository;
class FavoritesRepository;
class MistakesRepository;
class PacksProgressRepository;
class QuestionsRepository;
class TimerSource;

// The stores the Tests tab, the block page and the question search read and change.
struct TrainingServices {
    QuestionsRepository &questions;
    FavoritesRepository &favorites;
    MistakesRepository &mistakes;
    PacksProgressRepository &packsProgress;
    CoursesRepository &courses;
    TimerSource &timers;
};

} // namespace tavrimo
