#pragma once

#include <QCoroTask>
#include <QString>

namespace tavrimo {

// The kind of a viewed document, with the title of the viewer's bar.
enum class PracticeDocumentKind { stationPassport, stationsList };

// How the practice screens and use cases navigate. A dialog closed without an answer answers false.
class PracticeRouter {
public:
    virtual ~PracticeRouter() = default;

    // Completes when the station page is closed.
    virtual QCoro::Task<> openStation(int stationId) = 0;
    // Closes the answer review (and whatever is above it) first; brings an open quiz page back
    // to the top instead of opening a second one.
    virtual void openPracticeQuiz() = 0;
    // The quiz page after a start that found no questions: it says so and follows no quiz, so an earlier
    // quiz's end never stands in for this test. Closes the answer review first, as above.
    virtual void openPracticeQuizWithoutQuestions() = 0;
    // Replaces the current page with the results; completes when they are closed.
    virtual QCoro::Task<> openQuizResults() = 0;
    // Replaces the results with the answer review.
    virtual QCoro::Task<> openDetailedQuizResults() = 0;
    virtual QCoro::Task<> openDocumentViewer(PracticeDocumentKind kind, QString title, QString url) = 0;
    virtual QCoro::Task<> openArticlesViewer(QString title, QString url) = 0;
    virtual QCoro::Task<> showOfficialDocumentHintDialog() = 0;
    virtual QCoro::Task<> showTavrimoPreparationHintDialog() = 0;
    virtual QCoro::Task<bool> confirmExternalLink() = 0;
    virtual void closePage() = 0;
    virtual QCoro::Task<bool> confirmQuizExit() = 0;
    virtual QCoro::Task<bool> confirmQuizFinish(int answeredCount, int questionsCount) = 0;
};

} // namespace tavrimo
