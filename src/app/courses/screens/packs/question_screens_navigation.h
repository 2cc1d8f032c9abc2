#pragma once

#include "domain/entities/questions_pack_id.h"
#include "domain/entities/quiz_type.h"

#include <QCoroTask>

namespace tavrimo {

// The one-time hints of the block and theme page.
enum class LearnQuestionsHint { learnQuestions, learnQuestionsFavorites, learnQuestionsMistakes };

// What the question lists (block and theme page, search, favourites) ask of the application;
// the composition root answers.
class QuestionScreensNavigation {
public:
    virtual ~QuestionScreensNavigation() = default;

    // Completes when the quiz runs or its start was given up.
    virtual QCoro::Task<> startQuiz(QuizType type) = 0;
    virtual void openPackSearch(QuestionsPackId packId) = 0;
    // Shows a question picture full screen, as the quiz does.
    virtual void openImage(const QString &address) = 0;
    // Completes when the hint is closed, at once when it is not shown.
    virtual QCoro::Task<> showHint(LearnQuestionsHint hint) = 0;
};

} // namespace tavrimo
