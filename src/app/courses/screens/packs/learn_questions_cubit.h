#pragma once

#include "common/reactive/subscription.h"
#include "common/reactive/value_subject.h"
#include "common/state/state_holder.h"
#include "courses/screens/packs/learn_questions_input.h"
#include "courses/screens/packs/learn_questions_state.h"
#include "courses/screens/packs/question_cells_model.h"
#include "domain/entities/questions_pack.h"
#include "domain/entities/quiz_type.h"

#include <QCoroTask>
#include <QSet>
#include <QtQmlIntegration>
#include <memory>

namespace tavrimo {

class ChangeQuestionFavoriteUseCase;
class FavoritesRepository;
class MistakesRepository;
class PacksProgressRepository;
class QuestionScreensNavigation;
class QuestionsRepository;

// The block and theme page "/learn_questions": the pack's questions with their marks, its
// statistics, the favourites and mistakes filters and the quizzes over the pack. Follows the
// watched favourites, mistakes and best result for as long as it is open.
class LearnQuestionsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<LearnQuestionsPageState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the page's assembly")
    Q_PROPERTY(QString packName READ packName NOTIFY stateChanged)
    Q_PROPERTY(int questionsCount READ questionsCount NOTIFY stateChanged)
    Q_PROPERTY(int bestShortExamResult READ bestShortExamResult NOTIFY stateChanged)
    Q_PROPERTY(int favoritesQuestions READ favoritesQuestions NOTIFY stateChanged)
    Q_PROPERTY(int mistakesQuestions READ mistakesQuestions NOTIFY stateChanged)
    Q_PROPERTY(bool hasFavoritesSwitch READ hasFavoritesSwitch NOTIFY stateChanged)
    Q_PROPERTY(bool showOnlyFavorites READ showOnlyFavorites NOTIFY stateChanged)
    Q_PROPERTY(bool hasMistakesSwitch READ hasMistakesSwitch NOTIFY stateChanged)
    Q_PROPERTY(bool showOnlyMistakes READ showOnlyMistakes NOTIFY stateChanged)
    // "training", "favorites", "mistakes" or "favoritesAndMistakes".
    Q_PROPERTY(QString buttons READ buttons NOTIFY stateChanged)
    Q_PROPERTY(tavrimo::QuestionCellsModel *cells READ cells CONSTANT)
public:
    struct Services {
        QuestionsRepository &questions;
        FavoritesRepository &favorites;
        MistakesRepository &mistakes;
        PacksProgressRepository &packsProgress;
        std::shared_ptr<ChangeQuestionFavoriteUseCase> changeFavorite;
        QuestionScreensNavigation &navigation;
    };

    LearnQuestionsCubit(LearnQuestionsInput input, Services services, QObject *parent = nullptr);

    // Reads the pack, then follows its marks; a pack the loaded course lacks leaves the page loading.
    QCoro::Task<> load();

    QString packName() const;
    int questionsCount() const;
    int bestShortExamResult() const;
    int favoritesQuestions() const;
    int mistakesQuestions() const;
    bool hasFavoritesSwitch() const;
    bool showOnlyFavorites() const;
    bool hasMistakesSwitch() const;
    bool showOnlyMistakes() const;
    QString buttons() const;
    QuestionCellsModel *cells() { return &m_cells; }

    Q_INVOKABLE void toggleShowOnlyFavorites();
    Q_INVOKABLE void toggleShowOnlyMistakes();
    // The star of the card in that row of the list.
    Q_INVOKABLE void onFavoriteTap(int row);
    // A card's picture, full screen.
    Q_INVOKABLE void openImage(const QString &address);
    Q_INVOKABLE void openSearch();
    Q_INVOKABLE void openTrainingQuiz();
    Q_INVOKABLE void openShortExam();
    Q_INVOKABLE void openFavoritesQuiz();
    Q_INVOKABLE void openMistakesQuiz();
    Q_INVOKABLE void openFavoritesAndMistakesQuiz();

    void close() override;

private:
    void onData(const QSet<QuestionId> &favorites, const QSet<QuestionId> &mistakes, int bestResult, bool onlyFavorites,
                bool onlyMistakes);
    void startQuiz(QuizType type);
    const LearnQuestionsReady *ready() const { return std::get_if<LearnQuestionsReady>(&state()); }

    LearnQuestionsInput m_input;
    Services m_services;
    QuestionsPackPtr m_pack;
    ValueSubject<bool> m_onlyFavorites{false};
    ValueSubject<bool> m_onlyMistakes{false};
    Subscription m_data;
    QuestionCellsModel m_cells;
};

// The page's state for the pack and its marks; pure, for the holder and its tests.
LearnQuestionsReady learnQuestionsState(const QuestionsPack &pack, const QSet<QuestionId> &favorites,
                                        const QSet<QuestionId> &mistakes, int bestResult, bool onlyFavorites,
                                        bool onlyMistakes);

} // namespace tavrimo
