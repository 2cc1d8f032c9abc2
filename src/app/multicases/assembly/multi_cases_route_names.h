/*
 * Keeps the names of the case routes as compile-time constants, so that the route tables and
 * whoever opens a route share one spelling.
 */
#pragma once

#include <QLatin1StringView>

namespace tavrimo::multi_cases_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView list = "/multicases_list"_L1;
inline constexpr QLatin1StringView search = "/multicases_search"_L1;
inline constexpr QLatin1StringView learn = "/multicases_learn"_L1;
inline constexpr QLatin1StringView exam = "/multicases_exam"_L1;
// Starts with the whole exam name, so names have to be compared in full, never by prefix.
inline constexpr QLatin1StringView results = "/multicases_exam/results"_L1;
inline constexpr QLatin1StringView image = "/multicases_image"_L1;
inline constexpr QLatin1StringView explanation = "/multicases_question_explanation"_L1;
inline constexpr QLatin1StringView selectMode = "/multicase_select_mode_dialog"_L1;
// Asks before an unfinished exam is left.
inline constexpr QLatin1StringView leaveExam = "/multicases_exam_leave_dialog"_L1;

} // namespace tavrimo::multi_cases_routes
