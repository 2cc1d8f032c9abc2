#pragma once

#include "common/reactive/event_subject.h"
#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "courses/screens/packs/question_cells_model.h"
#include "courses/screens/search/question_search.h"
#include "domain/entities/course_id.h"

#include <QCoroTask>
#include <QtQmlIntegration>
#include <chrono>
#include <memory>
#include <variant>

namespace tavrimo {

class ChangeQuestionFavoriteUseCase;
class FavoritesRepository;
class MistakesRepository;
class QuestionScreensNavigation;
class SearchQuestionsLoader;
class TimerSource;

struct SearchQuestionsLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const SearchQuestionsLoading &) const = default;
};

struct SearchQuestionsReady {
    static constexpr const char *kind = "ready";
    QuestionCells cells;
    bool operator==(const SearchQuestionsReady &) const = default;
};

using SearchQuestionsState = std::variant<SearchQuestionsLoading, SearchQuestionsReady>;

// The question search of "/search_questions" and "/pack_search_questions": the questions whose text
// or answers contain the typed text, with the first occurrence in each highlighted and the
// course's favourite and mistake marks. The query waits for a pause in typing.
class SearchQuestionsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<SearchQuestionsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the page's assembly")
    Q_PROPERTY(tavrimo::QuestionCellsModel *cells READ cells CONSTANT)
public:
    static constexpr std::chrono::milliseconds debounce{300};

    struct Services {
        FavoritesRepository &favorites;
        MistakesRepository &mistakes;
        std::shared_ptr<ChangeQuestionFavoriteUseCase> changeFavorite;
        TimerSource &timers;
        QuestionScreensNavigation &navigation;
    };

    // courseId: whose favourites and mistakes are shown.
    SearchQuestionsCubit(std::unique_ptr<SearchQuestionsLoader> loader, CourseId courseId, Services services,
                         QObject *parent = nullptr);

    // Loads the questions, then searches for whatever the field holds by then.
    QCoro::Task<> load();

    QuestionCellsModel *cells() { return &m_cells; }

    // Every change of the field, the empty text when it is cleared.
    Q_INVOKABLE void onSearchTextChanged(const QString &text);
    Q_INVOKABLE void onFavoriteTap(int row);
    // A card's picture, full screen.
    Q_INVOKABLE void openImage(const QString &address);

    void close() override;

private:
    std::shared_ptr<SearchQuestionsLoader> m_loader;
    CourseId m_courseId;
    Services m_services;
    // The field's text: typing before the questions are loaded is searched once they are.
    QString m_text;
    EventSubject<QString> m_queries;
    Subscription m_results;
    QuestionCellsModel m_cells;
};

} // namespace tavrimo
