/*
 * Declares the router that practice code sees only as PracticeRouter, so screens and interactors
 * need not know the application's router or the route names. It keeps no navigation state of its
 * own: it holds the router and two dialog openers, and each call is passed on to one of them.
 */
#pragma once

#include "app/routing/page_opener.h"
#include "practice/quiz/practice_router.h"

#include <QVariant>

namespace tavrimo {

class AppRouter;

// The practice navigation over the application's router.
class PracticeRouterImpl final : public PracticeRouter {
public:
    // The quiz engine's exit and finish confirmations, which the practice quiz shares.
    struct QuizDialogs {
        // Called with an empty argument; only a popped bool true counts as consent to leave.
        OpenPage confirmExit;
        // Called with a map holding answeredCount and questionsCount.
        OpenPage confirmFinish;
    };

    PracticeRouterImpl(AppRouter &router, QuizDialogs quizDialogs);

    QCoro::Task<> openStation(int stationId) override;
    void openPracticeQuiz() override;
    void openPracticeQuizWithoutQuestions() override;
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

    // Held by reference, so the application's router must outlive this object.
    AppRouter &m_router;
    QuizDialogs m_quizDialogs;
};

} // namespace tavrimo
