#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "domain/entities/question_id.h"
#include "domain/entities/quiz_type.h"

#include <QCoroTask>
#include <QtQmlIntegration>
#include <memory>
#include <optional>

namespace tavrimo {

class ChangeQuestionFavoriteUseCase;
class CloseQuizUseCase;
class CourseUserDataRepository;
class FavoritesRepository;
class GetQuizProgressInteractor;
class QuestionsRepository;

// The five layouts of the quiz page.
enum class QuizUIType { realExam, exam, regular, infinityQuiz, nonStopQuiz };

QString toString(QuizUIType type);

struct QuizViewState {
    static constexpr const char *kind = "quiz";
    QString title;
    // The pack's name, for the pack-based types.
    std::optional<QString> subtitle;
    bool isFavorite = false;
    QuestionId currentQuestionId{0, CourseId{QString()}};
    std::optional<QuizUIType> uiType;

    bool operator==(const QuizViewState &) const = default;
};

// Title and layout of a quiz type, no subtitle, not a favourite.
QuizViewState firstQuizViewState(const QuizType &type, const QuestionId &currentQuestionId);

// The header of the quiz page: title, pack name, layout and the current question's favourite mark.
class QuizCubit : public TAVRIMO_STATE_HOLDER(StateHolder<QuizViewState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the quiz page")
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stateChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY stateChanged)
    // "" while no layout is known, else the QuizUIType's name.
    Q_PROPERTY(QString uiType READ uiType NOTIFY stateChanged)
public:
    struct Services {
        std::shared_ptr<GetQuizProgressInteractor> progress;
        CourseUserDataRepository &courseUserData;
        FavoritesRepository &favorites;
        QuestionsRepository &questions;
        std::shared_ptr<CloseQuizUseCase> closeQuiz;
        std::shared_ptr<ChangeQuestionFavoriteUseCase> changeFavorite;
    };

    explicit QuizCubit(Services services, QObject *parent = nullptr);

    QString title() const { return state().title; }
    QString subtitle() const { return state().subtitle.value_or(QString()); }
    bool isFavorite() const { return state().isFavorite; }
    QString uiType() const;

    Q_INVOKABLE void toggleFavorite();
    // Leaves through the exit confirmation.
    Q_INVOKABLE void onClosePage();
    void close() override;

private:
    QCoro::Task<> run();

    Services m_services;
    Subscription m_subscription;
};

} // namespace tavrimo
