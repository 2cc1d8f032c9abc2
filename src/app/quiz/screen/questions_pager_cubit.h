#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "components/rich_text/zoom_image_opener.h"
#include "quiz/screen/question_pages_model.h"

#include <QtQmlIntegration>
#include <memory>

namespace tavrimo {

class AnswerQuestionUseCase;
class GetQuizProgressInteractor;
class GoToActualQuestionUseCase;
class SelectCurrentQuestionInteractor;
struct QuizStateInProgress;

// The pages themselves are not part of it: a quiz may have thousands, and a change of state compares it whole.
struct QuestionsViewPagerState {
    static constexpr const char *kind = "pager";
    // Position of the current question in the quiz; -1 when it is not found.
    int currentIndex = -1;
    bool isTapToNextEnabled = false;
    // The current page is answered and a later page exists.
    bool isNextOffered = false;

    bool operator==(const QuestionsViewPagerState &) const = default;
};

// The pages of the question pager: the quiz's questions as the layout's flags show them.
class QuestionsPagerCubit : public TAVRIMO_STATE_HOLDER(StateHolder<QuestionsViewPagerState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the quiz page")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY stateChanged)
    Q_PROPERTY(bool isTapToNextEnabled READ isTapToNextEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isNextOffered READ isNextOffered NOTIFY stateChanged)
    // One row per page, its role "question" the page's question view map.
    Q_PROPERTY(tavrimo::QuestionPagesModel *pages READ pages CONSTANT)
public:
    struct Services {
        std::shared_ptr<GetQuizProgressInteractor> progress;
        std::shared_ptr<GoToActualQuestionUseCase> goToActualQuestion;
        std::shared_ptr<SelectCurrentQuestionInteractor> selectCurrentQuestion;
        std::shared_ptr<AnswerQuestionUseCase> answerQuestion;
        OpenImage openImage;
    };

    explicit QuestionsPagerCubit(Services services, QObject *parent = nullptr);

    int currentIndex() const { return state().currentIndex; }
    bool isTapToNextEnabled() const { return state().isTapToNextEnabled; }
    // The current page is answered and a later page exists.
    bool isNextOffered() const { return state().isNextOffered; }
    QuestionPagesModel *pages() const { return m_pages; }
    // What the page at `page`, within the pager, shows.
    QuestionViewState page(int page) const { return m_pages->page(page); }

    // The tooltip is a QuestionTooltip, or -1 for none.
    Q_INVOKABLE void start(bool onlyUpToFirstUnanswered, bool answersChangeable, bool showCorrectness, int tooltip);
    Q_INVOKABLE void answerQuestion(int page, int answerId);
    Q_INVOKABLE void openImage(const QString &address);
    Q_INVOKABLE void goToActualQuestion();
    Q_INVOKABLE void selectQuestion(int page);
    void close() override;

private:
    void show(const QuizStateInProgress &quiz, bool onlyUpToFirstUnanswered, const QuestionPagesModel::Look &look);

    Services m_services;
    QuestionPagesModel *m_pages;
    Subscription m_subscription;
};

} // namespace tavrimo
