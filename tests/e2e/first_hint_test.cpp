#include "e2e_fixture.h"

#include "components/navigation/navigator.h"
#include "support/view_probes.h"

#include <QQuickWindow>

namespace e2e {
namespace {

using namespace tavrimo;

// A new user installs the largest course (200 blocks, only the rows in view made) and closes the first hint with
// "Убрать подсказки" by mouse: the Тесты tab under it stays at its top, and no block card is framed until the
// keyboard moves there.
TEST_F(EndToEndTest, TheFirstHintOfTheLargestCourseLeavesItsBlocksAtTheTopWithNoCardFramed)
{
    AppSession::Options newUser = options();
    newUser.hintsShown = true;
    AppSession session(newUser);
    session.start();
    session.waitForPage(QStringLiteral("SectionsListPage"));
    session.click(QStringLiteral("Высшее медицинское образование"));
    session.waitForPage(QStringLiteral("CoursesListPage"));
    session.click(QStringLiteral("Терапия (полный банк)"));
    // The hint comes over the course's home page as soon as it opens.
    session.waitForPage(QStringLiteral("TooltipDialog"));
    settleForPicture(session);
    session.click(QStringLiteral("Убрать подсказки"));
    Route &home = session.waitForPage(QStringLiteral("HomePageView"));
    settleForPicture(session);
    session.shoot(QStringLiteral("first_hint_closed"));

    QQuickItem *grid = testing_support::anyItem(session.pageItem(home), QStringLiteral("blockGrid"));
    ASSERT_TRUE(grid);
    QQuickItem *scroll = testing_support::scrollViewAround(grid);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->property("contentY").toReal(), scroll->property("originY").toReal());
    const QQuickItem *focused = session.window().activeFocusItem();
    EXPECT_FALSE(focused && grid->isAncestorOf(focused)) << "a block card is framed";
    EXPECT_TRUE(session.qmlWarnings().isEmpty()) << session.qmlWarnings().join(u'\n').toStdString();
}

} // namespace
} // namespace e2e
