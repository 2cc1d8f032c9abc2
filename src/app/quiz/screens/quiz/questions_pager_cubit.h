#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "components/models/row_list_model.h"
#include "components/rich_text/open_image.h"
#include "question_view_state.h"

#include <QtQmlIntegration>
#include <memory>

namespace tavrimo {

class AnswerQuestionUseCase;
class GetQuizProgressInteractor;
class GoToActualQuestionUseCase;
class SelectCurrentQuestionInteractor;
struct QuizStateInProgress;

struct QuestionsViewPagerState {
    static constexpr const char *kind = "pager";
    // Position of the current question in the quiz; -1 when it is not found.
    int currentIndex = -1;
    bool isTapToNextEnabled = false;
    QList<QuestionViewState> questions;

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
    Q_PROPERTY(tavrimo::RowListModel *pages READ pages CONSTANT)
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
    bool isNextOffered() const;
    RowListModel *pages() const { return m_pages; }

    // The tooltip is a QuestionTooltip, or -1 for none.
    Q_INVOKABLE void start(bool onlyUpToFirstUnanswered, bool answersChangeable, bool showCorrectness, int tooltip);
    Q_INVOKABLE void answerQuestion(int page, int answerId);
    Q_INVOKABLE void openImage(const QString &address);
    Q_INVOKABLE void goToActualQuestion();
    Q_INVOKABLE void selectQuestion(int page);
    void close() override;

private:
    struct Flags {
        bool onlyUpToFirstUnanswered = false;
        bool answersChangeable = false;
        bool showCorrectness = false;
        std::optional<QuestionTooltip> tooltip;
    };

    void show(const QuizStateInProgress &quiz, const Flags &flags);

    Services m_services;
    RowListModel *m_pages;
    // The questions the pages show now, as the quiz held them.
    QList<ExamQuestion> m_shownQuestions;
    Subscription m_subscription;
};

} // namespace tavrimo
