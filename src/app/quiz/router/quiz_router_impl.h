#pragma once

#include "components/navigation/route.h"
#include "quiz/domain/quiz_router.h"

#include <functional>
#include <memory>

namespace tavrimo {

class Navigator;
class StreakQuizRouter;

// Navigates the quiz over the application's navigator. Dialog and sheet results come back as the
// value their route is popped with; a route that leaves without one answers none.
class QuizRouterImpl final : public QuizRouter {
public:
    // Makes the route for a name and its arguments (the application's route table).
    using RouteFactory = std::function<std::unique_ptr<Route>(const RouteSettings &settings)>;

    QuizRouterImpl(Navigator &navigator, RouteFactory routes, std::shared_ptr<StreakQuizRouter> streak);

    QCoro::Task<> openQuiz() override;
    QCoro::Task<> quizShown() override;
    QCoro::Task<> closeQuiz() override;
    QCoro::Task<> showQuizResults() override;
    QCoro::Task<> showEndQuizDialog(QuizType type, QuizStateFinishedReason reason) override;
    QCoro::Task<std::optional<std::chrono::milliseconds>> choiceSprintTime() override;
    QCoro::Task<std::optional<int>> choiceMistakesCount() override;
    QCoro::Task<std::optional<int>> choiceFavoritesCount() override;
    QCoro::Task<std::optional<int>> choiceShortExamCount(QuestionsPackId packId) override;
    QCoro::Task<std::optional<ExamForPassedQuestionPacksParams>> selectExamForPassedQuestionPacksParams() override;
    QCoro::Task<> showEmptyMistakesDialog() override;
    QCoro::Task<> showInsufficientQuestionsDialog() override;
    QCoro::Task<> showEmptyCompletedPacksDialog() override;
    QCoro::Task<> showProgressNotSavedDialog(ProgressNotSavedCause cause) override;
    QCoro::Task<> showQuizNotRestoredDialog() override;
    QCoro::Task<bool> confirmQuizExit() override;
    QCoro::Task<bool> confirmQuizFinish(int answeredCount, int questionsCount) override;
    QCoro::Task<> showStreakQuizResult() override;
    QCoro::Task<bool> askForStreakCorrectionWork() override;

private:
    // The last route of that name, or none.
    const Route *lastOpen(QLatin1StringView name) const;
    bool isOpen(QLatin1StringView name) const { return lastOpen(name) != nullptr; }
    // Pops the routes above the last route of that name; false when none is open.
    bool popAbove(QLatin1StringView name);
    QCoro::Task<QVariant> push(QString name, QVariant arguments = {});
    QCoro::Task<std::optional<int>> pushForCount(QString name, QVariant arguments = {});

    Navigator &m_navigator;
    RouteFactory m_routes;
    std::shared_ptr<StreakQuizRouter> m_streak;
};

} // namespace tavrimo
