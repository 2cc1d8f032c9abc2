#include "common/logging/log_categories.h"

#include <gtest/gtest.h>

namespace tavrimo {
namespace {

using Area = const QLoggingCategory &(*)();

const Area kAreas[] = {lcApp,     lcApi,      lcContent, lcCrash,   lcDb,      lcDevice,
                       lcNetwork, lcPractice, lcQuiz,    lcScreens, lcStorage, lcSync};

TEST(LogCategories, AReleaseBuildWritesWarningsOnlyUntilARuleTurnsAnAreaOn)
{
    for (const Area area : kAreas) {
        SCOPED_TRACE(area().categoryName());
        EXPECT_TRUE(area().isWarningEnabled());
#ifdef NDEBUG
        EXPECT_FALSE(area().isInfoEnabled());
        EXPECT_FALSE(area().isDebugEnabled());
#endif
    }

    QLoggingCategory::setFilterRules(QStringLiteral("tavrimo.sync.debug=true"));
    EXPECT_TRUE(lcSync().isDebugEnabled());
    EXPECT_TRUE(lcSync().isWarningEnabled());
#ifdef NDEBUG
    EXPECT_FALSE(lcDb().isDebugEnabled()) << "only the named area";
#endif
    QLoggingCategory::setFilterRules({});
}

} // namespace
} // namespace tavrimo
