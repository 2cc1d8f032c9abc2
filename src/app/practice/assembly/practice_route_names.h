/*
 * Constants that the practice router pushes and pops by and that the practice route table lists,
 * one row per route, with its kind and how its argument is read. Sharing them keeps the two sides
 * on the same spelling. The one exception is the quiz argument key, which is no route and has no
 * row.
 */
#pragma once

#include <QLatin1StringView>

namespace tavrimo::practice_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView station = "/practice/station"_L1;
inline constexpr QLatin1StringView officialDocumentHintDialog = "/practice/official_document_hint_dialog"_L1;
inline constexpr QLatin1StringView preparationHintDialog = "/practice/tavrimo_preparation_hint_dialog"_L1;
inline constexpr QLatin1StringView quiz = "/practice/quiz"_L1;
// The key of the quiz page's argument that opens it without questions.
inline constexpr QLatin1StringView quizWithoutQuestions = "withoutQuestions"_L1;
inline constexpr QLatin1StringView quizResult = "/practice/quiz_result"_L1;
inline constexpr QLatin1StringView detailedQuizResults = "/practice/detailed_quiz_results"_L1;
inline constexpr QLatin1StringView documentViewer = "/practice/document_viewer"_L1;
inline constexpr QLatin1StringView externalLinkConfirmDialog = "/practice/external_link_confirm_dialog"_L1;
inline constexpr QLatin1StringView articlesViewer = "/practice/articles_viewer"_L1;

} // namespace tavrimo::practice_routes
