#pragma once

#include "app/routing/route_table.h"

// The block page and the question search.
namespace tavrimo::training_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView learnQuestions = "/learn_questions"_L1;
inline constexpr QLatin1StringView searchQuestions = "/search_questions"_L1;
inline constexpr QLatin1StringView packSearchQuestions = "/pack_search_questions"_L1;

RouteTable table();

} // namespace tavrimo::training_routes
