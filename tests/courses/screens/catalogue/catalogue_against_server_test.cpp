/*
 * Runs the catalogue's state holder over a real storage and web service against a fake content
 * server, so the path from the server's answer to the state a page reads is exercised as a whole.
 * The courses repository and the navigation stay fakes. Each test arranges the server's behaviour
 * or the network first, because the load happens while the catalogue is being opened, and then
 * reads the cubit's kind, its groups or the recorded navigation calls.
 */
#include "courses/screens/catalogue/sections_list_cubit.h"
#include "courses_fakes.h"
#include "data/content/sections_storage.h"
#include "fake_server/content_server_test.h"
#include "support/await.h"

#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

const QByteArray kCataloguePath = "/tavrimo/velmora-ios-v1/main_map.bin";

class CatalogueAgainstServerTest : public testing_support::ContentServerTest {
protected:
    std::unique_ptr<SectionsListCubit> openCatalogue()
    {
        // The loader captures the fixture, so the cubit must not outlive it. Awaiting the reload
        // here means a test receives a state that has already settled.
        auto cubit =
            std::make_unique<SectionsListCubit>([this] { return storage.getSections(); }, repository, navigation);
        testing_support::await(cubit->reloadPage());
        return cubit;
    }

    static QStringList sectionNames(const SectionsListCubit &cubit)
    {
        QStringList names;
        for (const QVariant &group : cubit.groups()) {
            for (const QVariant &item : group.toMap().value("items").toList())
                names.append(item.toMap().value("title").toString());
        }
        return names;
    }

    SectionsStorage storage{webService};
    FakeCoursesRepository repository;
    FakeCoursesNavigation navigation;
};

TEST_F(CatalogueAgainstServerTest, ANewUserSeesEverySectionAndSearchesTheCourses)
{
    const auto cubit = openCatalogue();
    EXPECT_EQ(sectionNames(*cubit),
              (QStringList{"Высшее медицинское образование", "Среднее медицинское образование", "Ординатура"}));
    cubit->onSearchBarButtonTapped();
    // Matching ignores case and looks at course titles; two courses carry this title, so it is
    // listed twice.
    cubit->onSearchingTextChanged("КАРДИО");
    EXPECT_EQ(sectionNames(*cubit), (QStringList{"Кардиология", "Кардиология"}));
    // Two section names contain this word, yet nothing is found, because section names are not
    // searched.
    cubit->onSearchingTextChanged("образование");
    EXPECT_EQ(cubit->kind(), "emptySearch");
}

TEST_F(CatalogueAgainstServerTest, AServerErrorShowsTheErrorUntilTheRetryFindsTheServerBack)
{
    server.setFault(kCataloguePath, testing_support::ServerFault{testing_support::ServerFault::Kind::ServerErrorPage});
    const auto cubit = openCatalogue();
    EXPECT_EQ(cubit->kind(), "error");
    EXPECT_TRUE(navigation.calls.isEmpty());

    server.clearFaults();
    testing_support::await(cubit->reloadPage());
    EXPECT_EQ(cubit->kind(), "data");
}

TEST_F(CatalogueAgainstServerTest, AMissingCatalogueAsksForANewVersionOfTheApplication)
{
    server.setFault(kCataloguePath, testing_support::ServerFault{testing_support::ServerFault::Kind::NotFound});
    const auto cubit = openCatalogue();
    EXPECT_EQ(cubit->kind(), "error");
    EXPECT_TRUE(navigation.calls.contains("needUpdate"));
}

TEST_F(CatalogueAgainstServerTest, OfflineIsAnErrorWithNothingRequested)
{
    const Network offline(settings, timers, offlineLookup());
    const WebService service(settings, offline, trustedRoots);
    const SectionsStorage offlineStorage(service);
    // The lambda holds the storage by reference, which works because the storage is declared
    // earlier and so is destroyed after the cubit.
    SectionsListCubit cubit([&offlineStorage] { return offlineStorage.getSections(); }, repository, navigation);
    testing_support::await(cubit.reloadPage());
    EXPECT_EQ(cubit.kind(), "error");
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
} // namespace tavrimo::testing
