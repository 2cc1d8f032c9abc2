#pragma once

#include "practice/quiz/practice_router.h"

#include <QVariant>

namespace tavrimo {

class AppRouter;

// The practice navigation over the application's router.
class PracticeRouterImpl final : public PracticeRouter {
public:
    explicit PracticeRouterImpl(AppRouter &router) : m_router(router) {}

    QCoro::Task<> openStation(int stationId) override;
    void openPracticeQuiz() override;
    QCoro::Task<> openQuizResults() override;
    QCoro::Task<> openDetailedQuizResults() override;
    QCoro::Task<> openDocumentViewer(PracticeDocumentKind kind, QString title, QString url) override;
    QCoro::Task<> openArticlesViewer(QString title, QString url) override;
    QCoro::Task<> showOfficialDocumentHintDialog() override;
    QCoro::Task<> showTavrimoPreparationHintDialog() override;
    QCoro::Task<bool> confirmExternalLink() override;
    void closePage() override;
    QCoro::Task<bool> confirmQuizExit() override;
    QCoro::Task<bool> confirmQuizFinish(int answeredCount, int questionsCount) override;

private:
    QCoro::Task<> pushAndWait(QString name, QVariant arguments = {});
    QCoro::Task<bool> ask(QString name, QVariant arguments = {});

    AppRouter &m_router;
};

} // namespace tavrimo
