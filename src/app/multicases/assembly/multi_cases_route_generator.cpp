/*
 * Builds the Route for a case screen from a name and an argument. A constant table ties each name
 * to its kind, argument check and barrier behaviour, while the pages themselves come from the
 * registry. generateRoute needs the name in both places, then checks the argument, and only then
 * wraps the page factory in a builder for the Route.
 */
#include "multicases/assembly/multi_cases_route_generator.h"

#include "app/routing/page_factory_registry.h"
#include "multicases/assembly/multi_cases_route_names.h"
#include "multicases/domain/multi_cases.h"

#include <array>
#include <stdexcept>

namespace tavrimo {

namespace {

// The held type has to match exactly; a value that could merely be converted to the type is
// refused.
bool isCase(const QVariant &argument)
{
    return argument.metaType() == QMetaType::fromType<MultiCaseInfo>();
}

bool isTopicId(const QVariant &argument)
{
    return argument.metaType() == QMetaType::fromType<MultiCasesTopicId>();
}

bool isCaseId(const QVariant &argument)
{
    return argument.metaType() == QMetaType::fromType<MultiCaseId>();
}

bool isText(const QVariant &argument)
{
    return argument.metaType() == QMetaType::fromType<QString>();
}

// The image's source and its hero tag.
bool isImageAndTag(const QVariant &argument)
{
    // Only the list's length is checked, not the types of its two elements.
    return argument.metaType() == QMetaType::fromType<QVariantList>() && argument.toList().size() == 2;
}

bool isAnything(const QVariant &)
{
    return true;
}

struct CaseRoute {
    QLatin1StringView name;
    Route::Kind kind;
    bool (*accepts)(const QVariant &);
    bool barrierDismissible;
};

const std::array routes{
    CaseRoute{multi_cases_routes::list, Route::Kind::Push, isTopicId, false},
    CaseRoute{multi_cases_routes::search, Route::Kind::Push, isAnything, false},
    CaseRoute{multi_cases_routes::learn, Route::Kind::Push, isCase, false},
    CaseRoute{multi_cases_routes::exam, Route::Kind::Push, isCase, false},
    CaseRoute{multi_cases_routes::results, Route::Kind::CrossFade, isCaseId, false},
    CaseRoute{multi_cases_routes::image, Route::Kind::HeroDialog, isImageAndTag, false},
    CaseRoute{multi_cases_routes::explanation, Route::Kind::Dialog, isText, true},
    CaseRoute{multi_cases_routes::selectMode, Route::Kind::Dialog, isCase, true},
    CaseRoute{multi_cases_routes::leaveExam, Route::Kind::Dialog, isAnything, true},
};

} // namespace

std::unique_ptr<Route> MultiCasesRouteGenerator::generateRoute(const RouteSettings &settings)
{
    const auto route = std::find_if(routes.begin(), routes.end(),
                                    [&](const CaseRoute &candidate) { return candidate.name == settings.name; });
    const PageFactoryRegistry::NamedPageFactory *factory = m_pages.find(settings.name);
    // This comes before the argument check, so a listed name with no registered page gives null
    // even when its argument is wrong.
    if (route == routes.end() || !factory)
        return nullptr;
    if (!route->accepts(settings.arguments))
        throw std::invalid_argument("Wrong argument for the route " + settings.name.toStdString());
    // Factory and arguments are captured by copy because the builder outlives this call and must
    // not refer back to the caller's settings.
    PageBuilder builder = [factory = *factory, arguments = settings.arguments](Route &built) {
        return factory(arguments, built);
    };
    return std::make_unique<Route>(route->kind, settings, std::move(builder), route->barrierDismissible);
}

} // namespace tavrimo
