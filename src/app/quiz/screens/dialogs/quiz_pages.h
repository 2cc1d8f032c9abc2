#pragma once

#include "components/navigation/route.h"

#include <functional>
#include <vector>

namespace tavrimo {

class CourseUserDataRepository;
class FavoritesRepository;
class MistakesRepository;
class Navigator;
class QuestionsRepository;

// A page the composition root registers under its route name.
struct QuizPageFactory {
    QString name;
    std::function<Page(const QVariant &arguments, Route &route)> build;
};

// What the count sheets read; all outlive the pages.
struct QuizSheetServices {
    CourseUserDataRepository &courseUserData;
    QuestionsRepository &questions;
    FavoritesRepository &favorites;
    MistakesRepository &mistakes;
};

// The quiz engine's dialogs and sheets, closing over `navigator`.
std::vector<QuizPageFactory> quizPages(Navigator &navigator, QuizSheetServices services);

} // namespace tavrimo
