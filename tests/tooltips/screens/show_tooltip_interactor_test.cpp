/*
 * Checks when a hint dialog is requested and which flags remain in the key-value box afterwards.
 * The tests run the interactor and its repository over an in-memory box, with routers that answer
 * at once instead of opening a dialog. Runs are awaited one after another, so the recorded list
 * gives both the number and the order of the dialogs.
 */
#include "support/await.h"
#include "support/in_memory_key_value_box.h"
#include "tooltips/screens/show_tooltip_interactor_impl.h"
#include "tooltips/screens/tooltip_router.h"
#include "tooltips/screens/tooltips_repository.h"

#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

using testing_support::await;

// Closes each dialog as the user does next: with a button, or by a tap outside it.
class ScriptedTooltipRouter final : public TooltipRouter {
public:
    QCoro::Task<std::optional<TooltipResult>> showTooltip(TavrimoTooltip tooltip) override
    {
        shown.append(tooltip);
        co_return answer;
    }

    QList<TavrimoTooltip> shown;
    // An empty optional stands for a dialog closed without a button.
    std::optional<TooltipResult> answer = TooltipResult::hidden;
};

class ShowTooltipInteractorTest : public ::testing::Test {
protected:
    // Declaration order matters: the box goes into the repository, and the router and repository
    // into the interactor, so each must be constructed first.
    InMemoryKeyValueBox box{QStringLiteral("tooltips")};
    TooltipsRepositoryImpl repository{box};
    ScriptedTooltipRouter router;
    ShowTooltipInteractorImpl interactor{router, repository};
};

TEST_F(ShowTooltipInteractorTest, AHintComesOnceHoweverItWasClosed)
{
    for (const std::optional<TooltipResult> answer :
         {std::optional(TooltipResult::hidden), std::optional<TooltipResult>()}) {
        router.answer = answer;
        router.shown.clear();
        // Each pass takes its own hint because the box is not cleared between them: the flag left
        // by the first pass would suppress the same hint in the second.
        const TavrimoTooltip tooltip = answer ? TavrimoTooltip::marathonQuiz : TavrimoTooltip::rareQuestions;
        await(interactor.run(tooltip));
        await(interactor.run(tooltip));
        EXPECT_EQ(router.shown, QList<TavrimoTooltip>{tooltip});
    }
    EXPECT_EQ(box.get(QStringLiteral("TavrimoTooltip.marathonQuiz")), true);
    EXPECT_EQ(box.get(QStringLiteral("TavrimoTooltip.rareQuestions")), true);
    // Closed outside its buttons: the others still come.
    EXPECT_FALSE(box.containsKey(QStringLiteral("AllTooltipsDisabled")));
    await(interactor.run(TavrimoTooltip::trainingQuiz));
    // The list was last cleared at the start of the second pass, so it holds rareQuestions and
    // trainingQuiz.
    EXPECT_EQ(router.shown.size(), 2);
}

TEST_F(ShowTooltipInteractorTest, SwitchingHintsOffStopsEveryLaterOneEvenNeverShownOnes)
{
    router.answer = TooltipResult::skipNextTooltips;
    await(interactor.run(TavrimoTooltip::learnQuestions));
    // Back to an ordinary answer, so that only the stored switch-off can hold back the hints
    // below.
    router.answer = TooltipResult::hidden;
    for (const TavrimoTooltip tooltip :
         {TavrimoTooltip::trainingQuiz, TavrimoTooltip::startupChangeCourse, TavrimoTooltip::regularExamQuiz,
          TavrimoTooltip::correctionWorkButton, TavrimoTooltip::learnQuestionsMistakes})
        await(interactor.run(tooltip));
    EXPECT_EQ(router.shown, QList<TavrimoTooltip>{TavrimoTooltip::learnQuestions});
    EXPECT_EQ(box.get(QStringLiteral("AllTooltipsDisabled")), true);
}

TEST_F(ShowTooltipInteractorTest, TheLearningPagesFavouritesAndMistakesHintsCountAsOne)
{
    for (const auto &[first, other] :
         {std::pair{TavrimoTooltip::learnQuestionsFavorites, TavrimoTooltip::learnQuestionsMistakes},
          std::pair{TavrimoTooltip::learnQuestionsMistakes, TavrimoTooltip::learnQuestionsFavorites}}) {
        // Without this, the flags from the first pair would suppress both hints of the second.
        await(box.clear());
        router.shown.clear();
        await(interactor.run(first));
        await(interactor.run(other));
        EXPECT_EQ(router.shown, QList<TavrimoTooltip>{first});
    }
}

// The flags are in the box before the dialog opens: a stop while it is open does not bring it back.
TEST_F(ShowTooltipInteractorTest, TheHintCountsAsShownBeforeItsDialogOpens)
{
    struct Observing final : TooltipRouter {
        QCoro::Task<std::optional<TooltipResult>> showTooltip(TavrimoTooltip tooltip) override
        {
            // Read while the router is being called: after run returns, the flag would look the
            // same whether it was written before or after the dialog.
            markedFirst = box->get(tooltipKey(tooltip)).toBool();
            co_return TooltipResult::hidden;
        }
        InMemoryKeyValueBox *box = nullptr;
        bool markedFirst = false;
    } observing;
    observing.box = &box;
    ShowTooltipInteractorImpl watched{observing, repository};
    await(watched.run(TavrimoTooltip::correctionWorkButton));
    EXPECT_TRUE(observing.markedFirst);
}

} // namespace
} // namespace tavrimo::testing
