/*
 * Runs the appearance use case against mocked navigation and settings. Each case passes the
 * current appearance to `run`, lets the router mock answer with a choice or with nothing, and
 * checks that just a given answer is saved.
 */
#include "app/usecases/change_appearance_use_case.h"
#include "support/await.h"
#include "support/case_name.h"
#include "support/mock_core_router.h"
#include "support/ready_tasks.h"
#include "use_case_mocks.h"

#include <gtest/gtest.h>

using namespace testing_support;
using tavrimo::AppAppearance;
using testing::StrictMock;

namespace {

struct Choice {
    const char *name;
    AppAppearance current;
    std::optional<AppAppearance> chosen;
};

class ChangeAppearance : public ::testing::TestWithParam<Choice> {
protected:
    StrictMock<MockCoreRouter> router;
    StrictMock<MockUserSettingsRepository> settings;
    // Declared after the mocks it refers to, so it is built after them and destroyed before them.
    tavrimo::ChangeAppearanceUseCase useCase{router, settings};
};

// The strict settings mock fails the test on a write that was not chosen.
TEST_P(ChangeAppearance, OffersTheCurrentAppearanceAndStoresOnlyAChoice)
{
    const Choice choice = GetParam();
    EXPECT_CALL(router, selectAppAppearance(choice.current)).WillOnce([chosen = choice.chosen](auto) {
        return answered<std::optional<AppAppearance>>(chosen);
    });
    if (choice.chosen)
        EXPECT_CALL(settings, saveAppearance(*choice.chosen)).WillOnce([](auto) { return completed(); });

    await(useCase.run(choice.current));
}

// Light chosen while light is current still expects one save, so the use case has to store an
// unchanged choice too.
INSTANTIATE_TEST_SUITE_P(Choices, ChangeAppearance,
                         ::testing::Values(Choice{"dark chosen", AppAppearance::system, AppAppearance::dark},
                                           Choice{"same one chosen again", AppAppearance::light, AppAppearance::light},
                                           Choice{"dismissed", AppAppearance::dark, std::nullopt}),
                         byName);

} // namespace
