/*
 * Expands the one list of areas twice, into the category functions and into their addresses, so
 * the two cannot drift apart.
 */
#include "common/logging/log_categories.h"

namespace tavrimo {
namespace {

#ifdef NDEBUG
constexpr QtMsgType kLeastLogged = QtWarningMsg;
#else
constexpr QtMsgType kLeastLogged = QtDebugMsg;
#endif

} // namespace

#define TAVRIMO_DEFINE_LOG_AREA(function, name) Q_LOGGING_CATEGORY(function, name, kLeastLogged)
TAVRIMO_LOG_AREAS(TAVRIMO_DEFINE_LOG_AREA)
#undef TAVRIMO_DEFINE_LOG_AREA

QList<const QLoggingCategory *> logCategories()
{
// The comma after the last area is allowed in a braced list.
#define TAVRIMO_LIST_LOG_AREA(function, name) &function(),
    return {TAVRIMO_LOG_AREAS(TAVRIMO_LIST_LOG_AREA)};
#undef TAVRIMO_LIST_LOG_AREA
}

} // namespace tavrimo
