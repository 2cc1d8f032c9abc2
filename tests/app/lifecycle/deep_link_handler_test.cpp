/*
 * Checks that DeepLinkHandler keeps a link until navigation is enabled, opens it once and lets
 * dispose() drop it; an opened page shows as "streakPage" in the log.
 */
#include "app/lifecycle/deep_link_handler.h"
#include "lifecycle_fakes.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace tavrimo {
namespace {

struct DeepLinkHandlerTest : ::testing::Test {
    CallLog log;
    VirtualTimerSource timers;
    FakeLifecycleServices streak{log, timers};
    DeepLinkHandler handler{streak};
};

TEST_F(DeepLinkHandlerTest, ALinkWaitsUntilNavigationIsEnabled)
{
    handler.handleLink(QStringLiteral("tavrimo://streak"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.isEmpty());
    handler.enableNavigation();
    EXPECT_EQ(log, (CallLog{"streakPage"}));
    // A second call finds nothing to open: the first one used the link up.
    handler.enableNavigation();
    EXPECT_EQ(log.size(), 1);
}

TEST_F(DeepLinkHandlerTest, OnlyTheStreakLinkOpensAScreen)
{
    handler.enableNavigation();
    for (const char *link : {"https://streak", "tavrimo://home", "tavrimo:streak", "::not a link", ""})
        handler.handleLink(QString::fromLatin1(link));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(DeepLinkHandlerTest, DisposeForgetsThePendingLink)
{
    handler.handleLink(QStringLiteral("tavrimo://streak"));
    handler.dispose();
    handler.enableNavigation();
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
} // namespace tavrimo
