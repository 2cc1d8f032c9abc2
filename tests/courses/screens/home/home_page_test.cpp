/*
 * Checks HomePage on top of a real HomePageBloc and the fake course flags. load() starts the bloc;
 * once the tabs are known, the page announces readiness, names the destinations and lets its ready
 * actions run. Tab contents come from builders that are called on request and whose results are
 * kept. Going through idle again by another load() counts as a new readiness.
 */
#include "courses/screens/home/home_page.h"
#include "home_fakes.h"
#include "support/fake_crash_reporter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

// `page` is declared last, so it goes before the `courses` and `builds` that its bloc and builders
// refer to.
class HomePageTest : public ::testing::Test {
protected:
    HomePageTest()
    {
        // Makes a builder that notes its name in `builds` and returns a view address and a fresh
        // holder owned by `owner`. A second build would show both as another entry and as a
        // different holder pointer.
        const auto builder = [this](const char *name) {
            return [this, name](QObject *owner) {
                builds.append(QString::fromLatin1(name));
                auto *holder = new QObject(owner);
                return HomeTab{QUrl(QStringLiteral("qrc:/") + QLatin1StringView(name)),
                               {{QStringLiteral("holder"), QVariant::fromValue(holder)}}};
            };
        };
        page = std::make_unique<HomePage>(CourseId{"c"},
                                          HomeTabBuilders{builder("tests"), builder("modes"), builder("practice"),
                                                          builder("tasks"), builder("profile")},
                                          new HomePageBloc(std::make_unique<LoadAvailablePagesInteractor>(courses)),
                                          nullptr);
        // The page becomes the bloc's parent and deletes it with itself.
        page->bloc()->setParent(page.get());
    }

    void setFlags(bool practice, bool multiCases)
    {
        courses.flags("c").practice.add(practice);
        courses.flags("c").multiCases.add(multiCases);
    }

    FlagsCoursesRepository courses;
    QStringList builds;
    std::unique_ptr<HomePage> page;
};

TEST_F(HomePageTest, AnnouncesReadinessOnlyWhenTheTabsBecomeKnown)
{
    QSignalSpy ready(page.get(), &HomePage::readyEntered);
    page->load();
    EXPECT_EQ(ready.count(), 0);

    setFlags(false, false);
    EXPECT_EQ(ready.count(), 1);
    // Neither another tab nor new flags announce readiness again, because the bloc stays ready
    // throughout.
    page->bloc()->selectTab(HomePages::profile);
    setFlags(true, true);
    EXPECT_EQ(ready.count(), 1);

    // Loading again passes through idle, so the page becomes ready once more.
    page->load();
    // The flags are already known, so the bloc goes from idle to ready within this one call.
    EXPECT_EQ(ready.count(), 2);
}

TEST_F(HomePageTest, NamesTheOfferedTabsForTheNavigation)
{
    QSignalSpy changes(page.get(), &HomePage::destinationsChanged);
    page->load();
    setFlags(false, true);
    QStringList labels;
    for (const QVariant &destination : page->destinations())
        labels.append(destination.toMap().value(QStringLiteral("label")).toString());
    EXPECT_EQ(labels, (QStringList{"Тесты", "Режимы", "Задачи", "Профиль"}));
    page->bloc()->selectTab(HomePages::tasks);
    // The list changed once, when the second flag arrived; selecting a tab does not alter it.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(HomePageTest, BuildsEachTabOnceForThePagesLife)
{
    // The page has not been loaded: building a tab does not depend on the flags.
    const QVariantMap first = page->tab(static_cast<int>(HomePages::modes));
    const QVariantMap again = page->tab(static_cast<int>(HomePages::modes));
    EXPECT_EQ(first.value("view").toUrl(), QUrl("qrc:/modes"));
    EXPECT_EQ(first, again);
    EXPECT_EQ(builds, QStringList{"modes"});
    // The five tabs are numbered 0 to 4; other numbers give an empty map.
    EXPECT_TRUE(page->tab(5).isEmpty());
    EXPECT_TRUE(page->tab(-1).isEmpty());
}

TEST_F(HomePageTest, ClosingStopsTheTabsWatching)
{
    page->load();
    page->close();
    EXPECT_EQ(courses.listeners(), 0);
    // Attached after closing, so any signal counted would come from the flags published next.
    QSignalSpy ready(page.get(), &HomePage::readyEntered);
    setFlags(false, false);
    EXPECT_EQ(ready.count(), 0);
}

// The view asks once per frame drawn while the GUI thread was behind; each readiness runs the actions once.
TEST_F(HomePageTest, RunsTheReadyActionsOnceEachTimeTheTabsBecomeReady)
{
    FakeCrashReporter crashReporter;
    int offers = 0;
    // The first action counts its runs; the other two do nothing.
    auto *trigger = new OnAppReadyTriggerCubit({[&offers]() -> QCoro::Task<> {
                                                    ++offers;
                                                    co_return;
                                                },
                                                []() -> QCoro::Task<> { co_return; }, [] {}},
                                               crashReporter);
    // Replaces the fixture's page, which has no trigger. The builders are left empty because no
    // tab is opened here.
    page =
        std::make_unique<HomePage>(CourseId{"c"}, HomeTabBuilders{},
                                   new HomePageBloc(std::make_unique<LoadAvailablePagesInteractor>(courses)), trigger);
    page->bloc()->setParent(page.get());
    trigger->setParent(page.get());

    page->runReadyActions();
    EXPECT_EQ(offers, 0) << "not ready yet";
    page->load();
    setFlags(false, false);
    // Fifty calls within one readiness must give a single run.
    for (int frame = 0; frame < 50; ++frame)
        page->runReadyActions();
    EXPECT_EQ(offers, 1);

    // With the flags known, this makes the page ready anew, so the first of the two calls below
    // runs the actions and the second does not.
    page->load();
    page->runReadyActions();
    page->runReadyActions();
    EXPECT_EQ(offers, 2);
}

} // namespace
} // namespace tavrimo::testing
