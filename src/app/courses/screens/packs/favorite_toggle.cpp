/*
 * Flips a question's favourite mark in the background, without touching the cells it was given.
 */
#include "courses/screens/packs/favorite_toggle.h"

#include "common/async/run_detached.h"

namespace tavrimo {

namespace {

// Holding the shared pointer by value keeps the use case alive until the write has finished.
QCoro::Task<> change(std::shared_ptr<ChangeQuestionFavoriteUseCase> useCase, QuestionId id, bool favorite)
{
    auto writing = useCase->run(id, favorite);
    co_await std::move(writing);
}

} // namespace

void toggleFavorite(const std::shared_ptr<ChangeQuestionFavoriteUseCase> &useCase, const QuestionCells &cells, int row)
{
    // The sign is checked before the cast, since -1 as size_t would be a huge number.
    if (!cells || row < 0 || size_t(row) >= cells->size())
        return;
    const QuestionWidgetState &cell = cells->at(size_t(row));
    runDetached(change(useCase, cell.question.id(), !cell.isFavorite), QStringLiteral("favourite star"));
}

} // namespace tavrimo
