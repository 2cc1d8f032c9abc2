/*
 * Describes the case routes as rows of name, kind and argument rule, and hands them out through
 * table(). The checks above the rows look at the type a QVariant holds, without converting it. A
 * new route needs its name in the names header and a row here.
 */
#include "multicases/assembly/multi_cases_routes.h"

#include "multicases/domain/multi_cases.h"

#include <array>

namespace tavrimo::multi_cases_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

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

// The image's source and its hero tag.
bool isImageAndTag(const QVariant &argument)
{
    return argument.metaType() == QMetaType::fromType<QVariantList>() && argument.toList().size() == 2;
}

// The rule is chosen per route: learn takes a whole MultiCaseInfo and refuses a bare MultiCaseId,
// while results does the opposite.
const std::array rows{
    RouteRow{list, Kind::Push, argument::checkedBy(isTopicId)},
    RouteRow{search, Kind::Push, argument::readByPage},
    RouteRow{learn, Kind::Push, argument::checkedBy(isCase)},
    RouteRow{exam, Kind::Push, argument::checkedBy(isCase)},
    RouteRow{results, Kind::CrossFade, argument::checkedBy(isCaseId)},
    RouteRow{image, Kind::HeroDialog, argument::checkedBy(isImageAndTag)},
    RouteRow{explanation, Kind::Dialog, argument::text},
    RouteRow{selectMode, Kind::Dialog, argument::checkedBy(isCase)},
    RouteRow{leaveExam, Kind::Dialog, argument::readByPage},
};

} // namespace

// The rows have static storage, so they outlive the call.
RouteTable table()
{
    return rows;
}

} // namespace tavrimo::multi_cases_routes
