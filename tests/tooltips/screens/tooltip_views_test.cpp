/*
 * Drives the hint dialog in a rendered window, from the request through its buttons to the flags
 * in the box. The fixture registers a blank page and the hint routes; a test opens that page, asks
 * for a hint and waits for the dialog's items before it reads or presses them.
 */
#include "common/async/run_detached.h"
#include "components/theme/app_colors.h"
#include "support/case_name.h"
#include "support/in_memory_key_value_box.h"
#include "support/page_views_fixture.h"
#include "tooltips/assembly/tooltips_assembly.h"

namespace tavrimo::testing {
namespace {

// The hint dialog over a page, through the application's own hint assembly.
class TooltipViewsTest : public PageViewsFixture {
protected:
    TooltipViewsTest()
    {
        pages.registerPage(QStringLiteral("/home"), [](const QVariant &, Route &) { return Page{}; });
        tooltips.registerRoutes(pages);
    }

    void ask(TavrimoTooltip tooltip)
    {
        // The run has its result only once the dialog is closed, so it is started without waiting,
        // which leaves the test free to press the buttons.
        runDetached(tooltips.showTooltip()->run(tooltip), QStringLiteral("hint under test"));
    }

    InMemoryKeyValueBox box{QStringLiteral("tooltips")};
    TooltipsAssembly tooltips{{.router = router, .tooltipsBox = box}};
};

TEST_P(TooltipViewsTest, AHintShowsOnceAndItsSecondButtonSwitchesAllOff)
{
    ASSERT_TRUE(open(QStringLiteral("/home")));
    ask(TavrimoTooltip::regularExamQuiz);
    ASSERT_TRUE(settled([&] { return find("tooltipText") != nullptr; }));
    EXPECT_TRUE(textOf("tooltipText").contains("Вам дается 80 вопросов и 60 минут"));
    EXPECT_EQ(testing_support::cutTexts(view.get()).toStdString(), "");
    shoot("tooltip", "exam");
    ASSERT_TRUE(click("understood"));
    ASSERT_TRUE(settledAt(2));

    // This hint was already shown, so it must open nothing; the text found below has to belong to
    // the marathon hint.
    ask(TavrimoTooltip::regularExamQuiz);
    ask(TavrimoTooltip::marathonQuiz);
    ASSERT_TRUE(settled([&] { return find("tooltipText") != nullptr; }));
    EXPECT_TRUE(textOf("tooltipText").startsWith("В режиме марафона"));
    ASSERT_TRUE(testing_support::tabTo(window, find("skipTooltips")));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(settledAt(2));
    EXPECT_EQ(box.get(QStringLiteral("AllTooltipsDisabled")), true);

    // Never shown before, so only the switch-off can keep this one away.
    ask(TavrimoTooltip::rareQuestions);
    ASSERT_TRUE(settledAt(2));
    EXPECT_FALSE(find("tooltipText"));
}

TEST_P(TooltipViewsTest, TheIconIsInTheMainColour)
{
    ASSERT_TRUE(open(QStringLiteral("/home")));
    ask(TavrimoTooltip::marathonQuiz);
    ASSERT_TRUE(settled([&] { return find("tooltipIcon") != nullptr; }));
    // The expected colour follows the layout's theme, dark or light.
    EXPECT_TRUE(testing_support::drawsColour(window, find("tooltipIcon"),
                                             GetParam().dark ? AppColors::dark().primary : AppColors::light().primary));
}

// Every test runs once per entry of kPageLayouts, each time with a new fixture and so an empty
// box.
INSTANTIATE_TEST_SUITE_P(Layouts, TooltipViewsTest, ::testing::ValuesIn(kPageLayouts), testing_support::byName);

} // namespace
} // namespace tavrimo::testing
