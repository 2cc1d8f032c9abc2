#pragma once

#include "components/navigation/route.h"

#include <functional>
#include <vector>

namespace tavrimo {

class Navigator;

// A page the composition root registers under its route name.
struct QuizPageFactory {
    QString name;
    std::function<Page(const QVariant &arguments, Route &route)> build;
};

// The quiz engine's dialogs and sheets, closing over `navigator`.
std::vector<QuizPageFactory> quizPages(Navigator &navigator);

} // namespace tavrimo
