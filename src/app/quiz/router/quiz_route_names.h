/*
 * Holds the names under which the quiz pages, dialogs and sheets are opened. The same constant
 * serves to ask the route factory for a route and to find that route again on the navigator's
 * stack, so both sides must use these and not their own copies of the text.
 */
#pragma once

#include <QString>

namespace tavrimo::quiz_routes {

using namespace Qt::Literals::StringLiterals;

// The quiz router looks this name up to tell whether a quiz page is open and to pop what lies
// above it.
inline constexpr QLatin1StringView quiz = "/quiz"_L1;
inline constexpr QLatin1StringView results = "/quiz_results"_L1;
inline constexpr QLatin1StringView detailedResults = "/detailed_quiz_results"_L1;
inline constexpr QLatin1StringView endQuizDialog = "/end_quiz_dialog"_L1;
inline constexpr QLatin1StringView confirmExit = "/confirm_quiz_exit"_L1;
inline constexpr QLatin1StringView finishExamConfirmation = "/finish_exam_confirmation"_L1;
inline constexpr QLatin1StringView emptyMistakesDialog = "/empty_mistakes_dialog"_L1;
inline constexpr QLatin1StringView emptyCompletedPacksDialog = "/empty_completed_packs_dialog"_L1;
inline constexpr QLatin1StringView insufficientQuestionsDialog = "/insufficient_questions_dialog"_L1;
inline constexpr QLatin1StringView progressNotSavedDialog = "/progress_not_saved_dialog"_L1;
inline constexpr QLatin1StringView quizNotRestoredDialog = "/quiz_not_restored_dialog"_L1;
inline constexpr QLatin1StringView selectExamParams = "/select_exam_for_passed_question_packs_params"_L1;
inline constexpr QLatin1StringView sprintTime = "/choice_sprint_time"_L1;
// The three count choices share a prefix but are separate routes, each matched by its full name.
inline constexpr QLatin1StringView mistakesCount = "/choice_questions_count/mistakes"_L1;
inline constexpr QLatin1StringView favoritesCount = "/choice_questions_count/favorites"_L1;
inline constexpr QLatin1StringView shortExamCount = "/choice_questions_count/short_exam"_L1;

} // namespace tavrimo::quiz_routes
