/*
 * Drives the theme cubit through its three inputs, the stored appearance, the platform's darkness
 * and the window's width, and checks the theme it comes to. Each input is a fake that a test
 * changes by hand and that tells its listeners, so a change runs through the cubit to its theme
 * and its stateChanged signal. Starting values are set on the fakes before start builds the cubit.
 * Appearance changes go through choose, which also turns the event loop.
 */
#include "common/reactive/value_subject.h"
#include "components/theme/app_theme_cubit.h"
#include "components/theme/platform_brightness.h"
#include "components/theme/window_metrics.h"
#include "domain/repositories/user_settings_repository.h"
#include "support/await.h"
#include "support/case_name.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tavrimo {
namespace {

class FakeUserSettings : public UserSettingsRepository {
public:
    // Like the real store: "system" when nothing is stored.
    ValueSubject<AppAppearance> stored{AppAppearance::system};

    Stream<AppAppearance> appearance() const override { return stored.stream(); }
    QCoro::Task<> saveAppearance(AppAppearance appearance) override
    {
        stored.add(appearance);
        co_return;
    }
    // The rest of the interface gives fixed answers, and its setters keep nothing.
    bool isProgressSyncEnabled() const override { return false; }
    QCoro::Task<> setProgressSyncEnabled(bool) override { co_return; }
    bool isSyncOfferDialogShown() const override { return false; }
    QCoro::Task<> setSyncOfferDialogShown() override { co_return; }
    std::optional<QDateTime> lastUpdateCheckTime() const override { return std::nullopt; }
    QCoro::Task<> setLastUpdateCheckTime(QDateTime) override { co_return; }
    bool isUserDataMigrated() const override { return false; }
    QCoro::Task<> setUserDataMigrated() override { co_return; }
    bool isMultiCasesDataMigrated() const override { return false; }
    QCoro::Task<> setMultiCasesDataMigrated() override { co_return; }
};

class FakeBrightness : public PlatformBrightness {
public:
    bool dark = false;
    bool isDark() const override { return dark; }
    // Signals on each call, even when the value stays the same, so a test can send a notification
    // that the cubit has to ignore.
    void set(bool isDark)
    {
        // Stored before the signal, because a listener called during the emit reads isDark back.
        dark = isDark;
        emit changed();
    }
};

class FakeWindowMetrics : public WindowMetrics {
public:
    // Empty means that there is no window to measure, the case the width test names noWindow.
    std::optional<double> width;
    std::optional<double> logicalWidth() const override { return width; }
    void resize(std::optional<double> logical)
    {
        width = logical;
        emit changed();
    }
};

class AppThemeCubitTest : public ::testing::Test {
protected:
    AppThemeCubit &start()
    {
        cubit = std::make_unique<AppThemeCubit>(settings, brightness, metrics);
        return *cubit;
    }

    // Appearance values reach listeners on the UI thread's next turn.
    void choose(AppAppearance appearance)
    {
        testing_support::await(settings.saveAppearance(appearance));
        QCoreApplication::processEvents();
    }

    FakeUserSettings settings;
    FakeBrightness brightness;
    FakeWindowMetrics metrics;
    // Declared last, so it is destroyed first, while the fakes it was built from still exist.
    std::unique_ptr<AppThemeCubit> cubit;
};

TEST_F(AppThemeCubitTest, WithNothingStoredFollowsThePlatform)
{
    // Set straight on the field: the cubit does not exist yet, so there is nobody to signal.
    brightness.dark = true;
    AppThemeCubit &theme = start();
    EXPECT_TRUE(theme.theme().isDark);
    EXPECT_EQ(theme.theme().colors, AppColors::dark());

    brightness.set(false);
    EXPECT_FALSE(theme.theme().isDark);
    EXPECT_EQ(theme.theme().colors, AppColors::light());
}

TEST_F(AppThemeCubitTest, ChosenDarknessIgnoresThePlatform)
{
    brightness.dark = true;
    AppThemeCubit &theme = start();

    choose(AppAppearance::light);
    EXPECT_FALSE(theme.theme().isDark);
    brightness.set(true);
    EXPECT_FALSE(theme.theme().isDark);

    choose(AppAppearance::dark);
    EXPECT_TRUE(theme.theme().isDark);
    brightness.set(false);
    EXPECT_TRUE(theme.theme().isDark);
}

TEST_F(AppThemeCubitTest, ChoosingSystemAppliesThePlatformAtOnceAndFollowsIt)
{
    AppThemeCubit &theme = start();
    choose(AppAppearance::light);
    // Ignored for now, but the platform stays dark, so going back to system must pick that up with
    // no further signal from the platform.
    brightness.set(true);
    ASSERT_FALSE(theme.theme().isDark);

    choose(AppAppearance::system);
    EXPECT_TRUE(theme.theme().isDark);
    brightness.set(false);
    EXPECT_FALSE(theme.theme().isDark);
}

struct WidthRow {
    std::optional<double> width;
    bool large;
};

class AppThemeCubitWidthTest : public AppThemeCubitTest, public ::testing::WithParamInterface<WidthRow> {};

TEST_P(AppThemeCubitWidthTest, TextStylesFollowTheWindowWidth)
{
    // Set before start, so this checks the theme as first built and not a reaction to a resize.
    metrics.width = GetParam().width;
    const AppTheme &theme = start().theme();
    EXPECT_EQ(theme.isLarge, GetParam().large);
    EXPECT_EQ(theme.textStyles, GetParam().large ? AppTextStyles::large() : AppTextStyles::small());
    EXPECT_EQ(theme.newTextStyles, GetParam().large ? NewTextStyles::desktop() : NewTextStyles::mobile());
}

INSTANTIATE_TEST_SUITE_P(Widths, AppThemeCubitWidthTest,
                         ::testing::Values(WidthRow{std::nullopt, false}, WidthRow{400, false}, WidthRow{799.5, false},
                                           WidthRow{800, true}, WidthRow{1200, true}),
                         [](const auto &info) {
                             return info.param.width
                                 ? testing_support::caseName("width" + std::to_string(*info.param.width))
                                 : "noWindow";
                         });

TEST_F(AppThemeCubitTest, ResizingEmitsOnlyWhenCrossing800)
{
    metrics.width = 700;
    AppThemeCubit &theme = start();
    // Made after start, so only changes caused by the resizes count.
    QSignalSpy changes(&theme, &StateHolderBase::stateChanged);

    metrics.resize(790);
    EXPECT_EQ(changes.count(), 0);
    metrics.resize(800);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(theme.theme().newTextStyles, NewTextStyles::desktop());
    metrics.resize(1400);
    EXPECT_EQ(changes.count(), 1);
    // The second flip, downwards this time: 700 and 790 are small, 800 and 1400 large, 600 small
    // again.
    metrics.resize(600);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(theme.theme().textStyles, AppTextStyles::small());
}

TEST_F(AppThemeCubitTest, AfterCloseNothingChangesTheTheme)
{
    AppThemeCubit &theme = start();
    // A copy, so that no later change of the cubit's state can reach it.
    const AppTheme before = theme.theme();
    theme.close();

    // From the starting state, light and with no width, each of these three steps would by itself
    // change the theme if the cubit still listened.
    brightness.set(true);
    choose(AppAppearance::dark);
    metrics.resize(1200);
    EXPECT_EQ(theme.theme(), before);
}

} // namespace
} // namespace tavrimo
