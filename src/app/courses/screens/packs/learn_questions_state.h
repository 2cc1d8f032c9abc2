#pragma once

#include "courses/screens/packs/question_cells.h"

#include <QString>
#include <optional>
#include <variant>

namespace tavrimo {

// Which quiz buttons the page offers.
enum class LearnQuestionsButtonsState {
    startFavoriteQuiz,
    startMistakesQuiz,
    startFavoriteAndMistakesQuiz,
    startShortExamOrTrainingQuiz,
};

struct LearnQuestionsLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const LearnQuestionsLoading &) const = default;
};

struct LearnQuestionsReady {
    static constexpr const char *kind = "ready";
    QString packName;
    int questionsCount = 0;
    int bestShortExamResult = 0;
    int favoritesQuestions = 0;
    int mistakesQuestions = 0;
    // None when the pack holds no such question: the switch is hidden.
    std::optional<bool> showOnlyFavorites;
    std::optional<bool> showOnlyMistakes;
    LearnQuestionsButtonsState bottomBarButtonsState = LearnQuestionsButtonsState::startShortExamOrTrainingQuiz;
    QuestionCells cells;
    bool operator==(const LearnQuestionsReady &) const = default;
};

using LearnQuestionsPageState = std::variant<LearnQuestionsLoading, LearnQuestionsReady>;

// For debug lines: "LearnQuestionsPageState.ready(packName: …, questionsCount: …, …)".
QString toString(const LearnQuestionsPageState &state);

} // namespace tavrimo
