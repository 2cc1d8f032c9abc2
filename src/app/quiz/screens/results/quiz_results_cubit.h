#pragma once

#include "common/state/state_holder.h"
#include "quiz/screens/quiz/question_numbers_model.h"
#include "quiz/screens/results/quiz_results_state.h"

#include <QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavrimo {

class CourseUserDataRepository;
class GetQuizEndInteractor;
class PacksProgressRepository;
class QuizResultsRouter;

// The results page: the summary of the finished quiz, read once.
class QuizResultsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<QuizResultsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the results page")
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // {kind: "circular", progressPercent, completedCount, totalCount, color} or {kind: "waves", count}
    Q_PROPERTY(QVariantMap chart READ chart NOTIFY stateChanged)
    // {kind: "statisticList", metrics: [{title, value}]}, {kind: "text", text},
    // {kind: "infoBlocks", mistakesCount, markMistakesGreen, totalDuration} or
    // {kind: "mistakesBlock", mistakesCount, markMistakesGreen, text}
    Q_PROPERTY(QVariantMap additionalInfo READ additionalInfo NOTIFY stateChanged)
    // Rows of number, isCurrent, isEnabled and style, for the question numbers grid.
    Q_PROPERTY(tavrimo::QuestionNumbersModel *questionCells READ questionCells CONSTANT)
    // "showDetails" or "markAsCompleted"; empty before the data.
    Q_PROPERTY(QString bottomButton READ bottomButton NOTIFY stateChanged)
public:
    QuizResultsCubit(CourseUserDataRepository &courses, PacksProgressRepository &packsProgress,
                     std::shared_ptr<GetQuizEndInteractor> quizEnd, std::shared_ptr<QuizResultsRouter> router,
                     QObject *parent = nullptr);

    QString title() const;
    QVariantMap chart() const;
    QVariantMap additionalInfo() const;
    QuestionNumbersModel *questionCells() const { return m_cells; }
    QString bottomButton() const;

    Q_INVOKABLE void showDetailedResults();
    Q_INVOKABLE void closePage();
    // Marks the block of the mark-as-completed button; nothing for another button.
    Q_INVOKABLE void markAsCompleted();
    QCoro::Task<> markAsCompleted(QuestionsPackId packId);

private:
    QCoro::Task<> load();
    const QuizResultsStateData *data() const { return std::get_if<QuizResultsStateData>(&state()); }

    CourseUserDataRepository &m_courses;
    PacksProgressRepository &m_packsProgress;
    std::shared_ptr<GetQuizEndInteractor> m_quizEnd;
    std::shared_ptr<QuizResultsRouter> m_router;
    QuestionNumbersModel *m_cells;
};

} // namespace tavrimo
