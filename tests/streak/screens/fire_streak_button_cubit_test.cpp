/*
 * Pushes streak updates into the button's cubit and reads back its count, then opens the page with
 * and without a cached streak. A cached streak leads straight to the page; without one the cubit
 * asks the network, under the loading overlay, and the answer picks the page or the blocked
 * dialog. The overlay controller and navigator are the real ones, while repository, router and
 * network are fakes that the tests set and inspect.
 */
#include "app/routing/loading_overlay_controller.h"
#include "common/reactive/value_subject.h"
#include "components/navigation/navigator.h"
#include "domain/network_availability.h"
#include "streak/domain/streak_repository.h"
#include "streak/domain/streak_router.h"
#include "streak/screens/fire_streak_button_cubit.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

namespace tavrimo {
namespace {

class FakeStreakRepository : public StreakRepository {
public:
    Stream<StreakUpdate> streak() const override { return updates.stream(); }
    QCoro::Task<std::optional<Streak>> getCachedStreak() override
    {
        std::optional<Streak> value = cached;
        co_return value;
    }

    // No first update is given here, so the count of 0 at the start of a test is the cubit's own
    // default.
    ValueSubject<StreakUpdate> updates;
    std::optional<Streak> cached;
};

class RecordingStreakRouter : public StreakRouter {
public:
    QCoro::Task<> openStreakPage() override
    {
        calls << QStringLiteral("streak page");
        co_return;
    }
    QCoro::Task<> showEntranceBlockedDialog() override
    {
        calls << QStringLiteral("entrance blocked");
        co_return;
    }

    QStringList calls;
};

class FakeNetwork : public NetworkAvailability {
public:
    explicit FakeNetwork(LoadingOverlayController &overlay) : m_overlay(overlay) {}

    QCoro::Task<bool> hasInternet() override
    {
        ++checks;
        // Sampled inside the check because the overlay is down again by the time the test can
        // look.
        overlayShownDuringCheck = m_overlay.shown();
        const bool answer = online;
        co_return answer;
    }

    bool online = true;
    int checks = 0;
    bool overlayShownDuringCheck = false;

private:
    LoadingOverlayController &m_overlay;
};

class FireStreakButtonCubitTest : public ::testing::Test {
protected:
    FireStreakButtonCubitTest() { navigator.attachView(); }

    void publish(StreakRepository::StreakUpdate update)
    {
        repository.updates.add(std::move(update));
        // Gives queued events a turn, so an update that travels through the event loop has arrived
        // before the caller reads the count.
        QCoreApplication::processEvents();
    }

    // The order of these members matters: the overlay takes the navigator, the network takes the
    // overlay, and the cubit takes the rest. Being last, the cubit is also destroyed first, while
    // what it refers to still exists.
    Navigator navigator;
    LoadingOverlayController overlay{navigator};
    FakeStreakRepository repository;
    RecordingStreakRouter router;
    FakeNetwork network{overlay};
    FireStreakButtonCubit cubit{router, repository, network, [this](std::function<QCoro::Task<bool>()> check) {
                                    return overlay.wrap(std::move(check));
                                }};
};

using Update = StreakRepository::StreakUpdate;

TEST_F(FireStreakButtonCubitTest, CountFollowsTheStreakAndFallsBackToZero)
{
    EXPECT_EQ(cubit.count(), 0);
    publish(Update::success(Streak{5}));
    EXPECT_EQ(cubit.count(), 5);
    publish(Update::success(std::nullopt));
    EXPECT_EQ(cubit.count(), 0);
    // Raises the count to 3 first; it was already 0, so the fall caused by the failure would not
    // show otherwise.
    publish(Update::success(Streak{3}));
    publish(Update::failure(std::make_exception_ptr(std::runtime_error("down"))));
    EXPECT_EQ(cubit.count(), 0);
    // It keeps listening after an error.
    publish(Update::success(Streak{4}));
    EXPECT_EQ(cubit.count(), 4);
    EXPECT_EQ(cubit.kind(), QStringLiteral("ready"));
}

TEST_F(FireStreakButtonCubitTest, ClosingStopsListening)
{
    // Closed before the first update, so a 9 that still got through would replace the default 0.
    cubit.close();
    publish(Update::success(Streak{9}));
    EXPECT_EQ(cubit.count(), 0);
}

// One way of opening the page: what is cached and whether the network is up, then the expected
// number of network checks and the single router call.
struct OpenCase {
    const char *name;
    bool cached;
    bool online;
    int checks;
    const char *opened;
};

class FireStreakButtonOpenTest : public FireStreakButtonCubitTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(FireStreakButtonOpenTest, ChecksTheNetworkOnlyWithoutACachedStreak)
{
    if (GetParam().cached)
        repository.cached = Streak{2};
    network.online = GetParam().online;
    auto task = cubit.openStreakPageAsync();
    testing_support::await(std::move(task));
    EXPECT_EQ(network.checks, GetParam().checks);
    EXPECT_EQ(router.calls, QStringList{QString::fromLatin1(GetParam().opened)});
    // The flag stays false when no check runs, so the cached case expects false and both uncached
    // cases expect true.
    EXPECT_EQ(network.overlayShownDuringCheck, GetParam().checks > 0);
    EXPECT_FALSE(overlay.shown());
}

// The cached case is offline on purpose: it still opens the page with 0 checks, which shows the
// cache is enough. The names use underscores because gtest refuses spaces in parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, FireStreakButtonOpenTest,
                         ::testing::Values(OpenCase{"cached_offline", true, false, 0, "streak page"},
                                           OpenCase{"uncached_online", false, true, 1, "streak page"},
                                           OpenCase{"uncached_offline", false, false, 1, "entrance blocked"}),
                         [](const ::testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrimo
