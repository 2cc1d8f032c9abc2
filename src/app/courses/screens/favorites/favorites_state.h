#pragma once

#include "courses/screens/packs/question_cells.h"

#include <QList>
#include <QString>
#include <variant>

namespace tavrimo {

struct FavoritesLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const FavoritesLoading &) const = default;
};

// The course has no favourites.
struct FavoritesEmpty {
    static constexpr const char *kind = "empty";
    bool operator==(const FavoritesEmpty &) const = default;
};

struct FavoritesReady {
    static constexpr const char *kind = "ready";
    int completedQuestionsCount = 0; // learned favourites
    int totalQuestionsCount = 0; // favourites, also those the question cache lacks
    QuestionCells cells;
    bool operator==(const FavoritesReady &) const = default;
};

// The large layout adds the quiz choices of its sidebar.
struct FavoritesLargeReady {
    static constexpr const char *kind = "ready";
    FavoritesReady list;
    QString countInput;
    QList<int> countShortcuts; // ascending
    bool onlyNotLearned = false;
    bool operator==(const FavoritesLargeReady &) const = default;
};

using FavoritesState = std::variant<FavoritesLoading, FavoritesReady, FavoritesEmpty>;
using FavoritesLargeState = std::variant<FavoritesLoading, FavoritesLargeReady, FavoritesEmpty>;

} // namespace tavrimo
