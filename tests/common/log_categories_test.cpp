/*
 * Checks the names and default levels of the app's logging categories and that a filter rule for
 * one area leaves another alone. The checks that info and debug are off run just in builds with
 * `NDEBUG`.
 */
#include "common/logging/log_categories.h"

#include <QSet>
#include <gtest/gtest.h>

namespace tavrimo {
namespace {

TEST(LogCategories, EveryAreaIsUnderTheAppsNameAndAReleaseBuildWritesWarningsOnly)
{
    const QList<const QLoggingCategory *> categories = logCategories();
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(categories.isEmpty());
    QSet<QByteArray> names;
    for (const QLoggingCategory *category : categories) {
        const QByteArray name = category->categoryName();
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.startsWith("tavrimo.")) << "a rule for tavrimo.* reaches it";
        EXPECT_FALSE(names.contains(name)) << "one category an area";
        names.insert(name);
        EXPECT_TRUE(category->isWarningEnabled());
#ifdef NDEBUG
        EXPECT_FALSE(category->isInfoEnabled());
        EXPECT_FALSE(category->isDebugEnabled());
#endif
    }
}

TEST(LogCategories, ARuleTurnsOnOnlyTheAreaItNames)
{
    QLoggingCategory::setFilterRules(QStringLiteral("tavrimo.sync.debug=true"));
    EXPECT_TRUE(lcSync().isDebugEnabled());
    EXPECT_TRUE(lcSync().isWarningEnabled());
#ifdef NDEBUG
    EXPECT_FALSE(lcDb().isDebugEnabled()) << "only the named area";
#endif
    // Filter rules are global to the process, so they are cleared for the tests that follow.
    QLoggingCategory::setFilterRules({});
}

} // namespace
} // namespace tavrimo
