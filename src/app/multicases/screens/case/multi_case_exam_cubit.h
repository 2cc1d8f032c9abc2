#pragma once

#include "common/state/state_holder.h"
#include "components/models/row_list_model.h"
#include "multicases/exam/task_exam_interactors.h"
#include "multicases/screens/case/multi_case_favorite.h"

#include <QUrl>
#include <QtQmlIntegration>

namespace tavrimo {

class MultiCasesNavigation;

struct MultiCaseExamPageState {
    static constexpr const char *kind = "exam";
    // Empty until the exam's first state arrives.
    MultiCaseExamCurrentState exam;
    bool isFavorite = false;
    // The answers chosen on the current question's card.
    QSet<int> selection;
    // The card on screen; absent means the last.
    std::optional<int> shownIndex;
    bool operator==(const MultiCaseExamPageState &) const = default;
};

// The exam of one case: started when the holder is made, one card per answered question and one
// for the question to answer, the card on screen, and the chosen answers of the current question.
class MultiCaseExamCubit : public TAVRIMO_STATE_HOLDER(StateHolder<MultiCaseExamPageState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the clinical cases assembly")
    Q_PROPERTY(int number READ number CONSTANT)
    // [{title, text}]
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    // Roles number, question, answers ([{id, text, state}]), isMultiSelect, isAnswered, hasResult, resultHeading,
    // resultBody: the answered questions in answer order, then the question to answer.
    Q_PROPERTY(tavrimo::RowListModel *cards READ cards CONSTANT)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY stateChanged)
    // Notified only when another card is shown: a tap on an answer must not move the page.
    Q_PROPERTY(int shownIndex READ shownIndex NOTIFY shownIndexChanged)
    Q_PROPERTY(QVariantList selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY stateChanged)
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY stateChanged)
    // Answers were given and questions remain: leaving would lose them.
    Q_PROPERTY(bool asksBeforeLeaving READ asksBeforeLeaving NOTIFY stateChanged)
public:
    struct Interactors {
        StartTaskExamInteractor start;
        CurrentExamStateInteractor current;
        AskTaskExamQuestionInteractor ask;
    };

    MultiCaseExamCubit(MultiCaseInfo multiCase, Interactors interactors, MultiCasesFavoritesRepositoryImpl &favorites,
                       MultiCasesNavigation &navigation, QObject *parent = nullptr);

    int number() const { return m_case.number; }
    QVariantList sections() const { return m_sections; }
    RowListModel *cards() { return &m_cards; }
    int cardCount() const;
    int shownIndex() const;
    QVariantList selection() const;
    int answeredCount() const { return int(state().exam.answered.size()); }
    int total() const { return state().exam.total; }
    bool isFavorite() const { return state().isFavorite; }
    bool asksBeforeLeaving() const { return !state().exam.answered.empty() && state().exam.currentQuestion; }

    // Chooses or unchooses an answer of the current question; one choice only unless several are right.
    Q_INVOKABLE void toggleAnswer(int answerId);
    // The chosen answers as the answer to that question, when it is the current one.
    Q_INVOKABLE void answer(int questionNumber);
    QCoro::Task<> answerQuestion(int questionNumber);
    // The next card, or the results after the last.
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    // The card the user scrolled to.
    Q_INVOKABLE void show(int index);
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void openImage(const QUrl &source, const QString &heroTag);
    // The back action of an unfinished exam: leaves once the user confirms.
    Q_INVOKABLE void leave();
    QCoro::Task<> confirmAndLeave();

signals:
    void selectionChanged();
    void shownIndexChanged();

private:
    void onExam(const MultiCaseExamCurrentState &exam);

    MultiCaseInfo m_case;
    QVariantList m_sections;
    Interactors m_interactors;
    MultiCaseFavorite m_favorite;
    RowListModel m_cards;
    MultiCasesNavigation &m_navigation;
    bool m_leaving = false;
};

} // namespace tavrimo
