/*
 * Shows the onboarding pages in a window for each page layout and checks moving between them,
 * picture sizes, closing and colours. The fixture registers the real routes, and the tests move by
 * clicking dots or pressing arrow keys, then wait for an item of the target page before they
 * measure it.
 */
#include "account/assembly/account_routes.h"
#include "components/theme/app_colors.h"
#include "onboarding/assembly/on_boarding_assembly.h"
#include "support/case_name.h"
#include "support/page_views_fixture.h"

namespace tavrimo::testing {
namespace {

class OnBoardingViewsTest : public PageViewsFixture {
protected:
    OnBoardingViewsTest() { onBoarding.registerRoutes(pages); }

    // True for layouts lower than 802: a height of 801 leaves 721 and is compact, while 802 leaves
    // 722 and is not. The picture sizes expected below depend on it.
    bool compact() const { return GetParam().size.height() - 80 < 722; }

    OnBoardingAssembly onBoarding{router, pageOpener(router, account_routes::registration)};
};

TEST_P(OnBoardingViewsTest, ADotLeadsToItsPageAndLaterClosesTheOnboarding)
{
    ASSERT_TRUE(open(QStringLiteral("/on_boarding_page")));
    ASSERT_TRUE(settled([&] { return find("newAppPicture") != nullptr; }));
    EXPECT_EQ(find("newAppPicture")->width(), compact() ? 160 : 210);
    EXPECT_EQ(testing_support::cutTexts(view.get()).toStdString(), "");
    shoot("onboarding", "welcome");

    // The system back action does not leave it.
    EXPECT_FALSE(router.navigator()->stack().back()->popsOnBackAction());

    ASSERT_TRUE(click("pageDot_5"));
    ASSERT_TRUE(settled([&] { return find("skip_onboarding") != nullptr; }));
    EXPECT_EQ(find("avatarPicture")->width(), compact() ? 160 : 210);
    shoot("onboarding", "sign_up");

    // One page back from the last, so its dot must stop being the current one. The dot is checked
    // for null first, because the condition may run while it cannot be found.
    QTest::keyClick(&window, Qt::Key_Left);
    ASSERT_TRUE(settled([&] { return find("pageDot_5") && find("pageDot_5")->property("current") == false; }));
    EXPECT_EQ(find("featurePicture_new_modes")->height(), compact() ? 260 : 350);
    shoot("onboarding", "feature");

    // Returns to the last page, where the button for skipping is.
    QTest::keyClick(&window, Qt::Key_Right);
    ASSERT_TRUE(click("skip_onboarding"));
    ASSERT_TRUE(settledAt(1));
}

// The current page's dot and the sign-up button take the palette's first colour.
TEST_P(OnBoardingViewsTest, TheDotAndTheButtonAreInTheMainColour)
{
    const QColor main = GetParam().dark ? AppColors::dark().primary : AppColors::light().primary;
    ASSERT_TRUE(open(QStringLiteral("/on_boarding_page")));
    ASSERT_TRUE(settled([&] { return find("pageDot_0") != nullptr; }));
    EXPECT_TRUE(testing_support::drawsColour(window, find("pageDot_0"), main)) << "current dot";
    // The first dot was checked while its page was current; now the last one is, and its page also
    // holds the sign-up button.
    ASSERT_TRUE(click("pageDot_5"));
    ASSERT_TRUE(settled([&] { return find("signUp") != nullptr; }));
    EXPECT_TRUE(testing_support::drawsColour(window, find("pageDot_5"), main)) << "current dot";
    EXPECT_TRUE(testing_support::drawsColour(window, find("signUp"), main)) << "sign-up button";
}

INSTANTIATE_TEST_SUITE_P(Layouts, OnBoardingViewsTest, ::testing::ValuesIn(kPageLayouts), testing_support::byName);

} // namespace
} // namespace tavrimo::testing
