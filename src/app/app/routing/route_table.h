#pragma once

#include "components/navigation/route.h"

#include <QLatin1StringView>
#include <QVariant>

#include <span>

namespace tavrimo {

// How a route takes its argument: checked while the route is made (a wrong one throws, which sends the
// navigator to the start route), then handed to the page's builder, which reads it when the page is built.
struct RouteArgument {
    using Check = bool (*)(const QVariant &argument);
    enum class Handed {
        nothing, // whatever is given is dropped
        asGiven,
        textOrNothing, // anything but a text counts as none
    };

    Check accepts = nullptr; // none: anything is accepted
    Handed handed = Handed::asGiven;
};

namespace route_arguments {

bool isText(const QVariant &argument);
bool isTextKeyedMap(const QVariant &argument);
bool isCourseId(const QVariant &argument);
bool isQuestionsPackId(const QVariant &argument);

inline constexpr RouteArgument ignored{nullptr, RouteArgument::Handed::nothing};
inline constexpr RouteArgument readByPage{nullptr, RouteArgument::Handed::asGiven};
inline constexpr RouteArgument text{isText, RouteArgument::Handed::asGiven};
inline constexpr RouteArgument textOrNone{nullptr, RouteArgument::Handed::textOrNothing};
// The page reads the map's entries.
inline constexpr RouteArgument textKeyedMap{isTextKeyedMap, RouteArgument::Handed::asGiven};
inline constexpr RouteArgument courseId{isCourseId, RouteArgument::Handed::asGiven};
inline constexpr RouteArgument questionsPackId{isQuestionsPackId, RouteArgument::Handed::asGiven};

// A feature's own check; the argument is handed on as given.
constexpr RouteArgument checkedBy(RouteArgument::Check check)
{
    return {check, RouteArgument::Handed::asGiven};
}

} // namespace route_arguments

// A route keeps its name alone, never its argument; a dropped name leaves the route nameless.
enum class RouteName { kept, dropped };
// Only a dialog's barrier may block: a sheet's always closes it, a page has none.
enum class RouteBarrier { dismissible, blocking };

// One row of a route table: a name with the kind of its route and how it takes its argument.
struct RouteRow {
    QLatin1StringView name;
    Route::Kind kind;
    RouteArgument argument;
    RouteName named = RouteName::kept;
    RouteBarrier barrier = RouteBarrier::dismissible;
};

// A feature's routes; its pages are registered apart, by the same names.
using RouteTable = std::span<const RouteRow>;

} // namespace tavrimo
