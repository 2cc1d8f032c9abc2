/*
 * Turns the page state into one line of text for debug output. The loading state gives a fixed
 * string; a ready one fills a template, with two file-local helpers wording the optional switches
 * and the button choice. Cards appear only as their question's own text, so a changed star or
 * highlight does not show in the line.
 */
#include "courses/screens/packs/learn_questions_state.h"

#include <QStringList>

namespace tavrimo {

namespace {

// An empty value prints as "null", which keeps a hidden switch apart from one that is shown and
// off ("false").
QString optionalText(const std::optional<bool> &value)
{
    if (!value)
        return QStringLiteral("null");
    return *value ? QStringLiteral("true") : QStringLiteral("false");
}

QString buttonsText(LearnQuestionsButtonsState buttons)
{
    switch (buttons) {
    case LearnQuestionsButtonsState::startFavoriteQuiz:
        return QStringLiteral("BottomBarButtonsState.startFavoriteQuiz");
    case LearnQuestionsButtonsState::startMistakesQuiz:
        return QStringLiteral("BottomBarButtonsState.startMistakesQuiz");
    case LearnQuestionsButtonsState::startFavoriteAndMistakesQuiz:
        return QStringLiteral("BottomBarButtonsState.startFavoriteAndMistakesQuiz");
    // Leaves the switch for the return below, which also gives a result for a value outside the
    // enumerators.
    case LearnQuestionsButtonsState::startShortExamOrTrainingQuiz:
        break;
    }
    return QStringLiteral("BottomBarButtonsState.startShortExamOrTrainingQuiz");
}

} // namespace

QString toString(const LearnQuestionsPageState &state)
{
    const auto *ready = std::get_if<LearnQuestionsReady>(&state);
    if (!ready)
        return QStringLiteral("LearnQuestionsPageState.loading()");
    QStringList cells;
    // The list pointer is null in a default-made ready state; that prints as "cells: []", the same
    // as an empty list.
    if (ready->cells) {
        for (const QuestionWidgetState &cell : *ready->cells)
            cells.append(cell.question.toString());
    }
    return QStringLiteral("LearnQuestionsPageState.ready(packName: %1, questionsCount: %2, bestShortExamResult: %3, "
                          "favoritesQuestions: %4, mistakesQuestions: %5, showOnlyFavorites: %6, showOnlyMistakes: "
                          "%7, bottomBarButtonsState: %8, cells: [%9])")
        .arg(ready->packName)
        .arg(ready->questionsCount)
        .arg(ready->bestShortExamResult)
        .arg(ready->favoritesQuestions)
        .arg(ready->mistakesQuestions)
        .arg(optionalText(ready->showOnlyFavorites), optionalText(ready->showOnlyMistakes),
             buttonsText(ready->bottomBarButtonsState), cells.join(QStringLiteral(", ")));
}

} // namespace tavrimo
