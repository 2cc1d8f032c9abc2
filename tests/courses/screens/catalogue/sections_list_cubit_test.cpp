/*
 * Builds a SectionsListCubit from a scripted catalogue load, a fake repository of installed
 * courses and a recording navigation, then checks the groups it offers. The installed courses form
 * the first group and the sections follow, until a search regroups the matching courses by
 * section. A test sets up the repository and any load failure before calling make(), since the
 * cubit is read right after construction with the catalogue already loaded or failed. Taps are
 * given as group and item positions in what is shown at that moment, and their effect is read from
 * the navigation's list of calls.
 */
#include "courses/screens/catalogue/sections_list_cubit.h"
#include "courses_fakes.h"
#include "data/web/web_service_errors.h"
#include "support/await.h"

#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

// Three sections; "Терапия" is listed in two of them.
QList<Section> catalogue()
{
    // One course goes into two sections on purpose: once it is installed, the tests expect it
    // twice in the installed group.
    const Course therapy = course("therapy", "Терапия");
    return {Section("Врачи", "Высшее образование",
                    {therapy, course("surgery", "Хирургия"), course("cardio", "Кардиология")}),
            Section("Медсёстры", "Среднее образование", {course("nursing", "Сестринское дело"), therapy}),
            Section("Фармацевты", "Провизоры", {course("pharm", "Фармация")})};
}

// The fakes are fixture members while each cubit is a local of a test body, so the cubit is
// destroyed before anything its loader refers to.
class SectionsListCubitTest : public ::testing::Test {
protected:
    // The loader captures the fixture and reads `failure` on each call, not when it is created. A
    // test can therefore make the first load fail, clear the member and have reloadPage() succeed
    // on the same cubit. The sections are copied into the closure and stay the same for all loads
    // of that cubit.
    std::unique_ptr<SectionsListCubit> make(QList<Section> sections = catalogue())
    {
        return std::make_unique<SectionsListCubit>(
            [this, sections]() -> QCoro::Task<QList<Section>> {
                // Rethrown inside the coroutine, so the exception is stored in the task and
                // reaches whoever awaits it instead of leaving the call itself.
                if (failure)
                    std::rethrow_exception(failure);
                // Returns a copy, which leaves the captured list intact for a later reload.
                co_return QList<Section>(sections);
            },
            repository, navigation);
    }

    // The groups as "kind: names" lines, top to bottom.
    static QStringList shown(const SectionsListCubit &cubit)
    {
        QStringList lines;
        for (const QVariant &group : cubit.groups()) {
            const QVariantMap map = group.toMap();
            QStringList names;
            for (const QVariant &item : map.value("items").toList())
                names.append(item.toMap().value("title").toString() + "/" + item.toMap().value("accent").toString());
            // A group without items still gives a line, its title followed by a colon and a space.
            // The test of a stored course missing from the catalogue relies on that to tell an
            // empty group from an absent one.
            lines.append(map.value("title").toString() + ": " + names.join(", "));
        }
        return lines;
    }

    FakeCoursesRepository repository;
    FakeCoursesNavigation navigation;
    // Null lets the catalogue load; otherwise the next load fails with this exception.
    std::exception_ptr failure;
};

// Accents follow the position in the catalogue: 0 is yellow, 1 is blue, 2 is yellow again.
TEST_F(SectionsListCubitTest, WithoutInstalledCoursesOnlyTheSectionsAreOfferedWithAlternatingAccents)
{
    const auto cubit = make();
    EXPECT_EQ(cubit->kind(), "data");
    EXPECT_EQ(shown(*cubit), QStringList{"Все разделы: Врачи/yellow, Медсёстры/blue, Фармацевты/yellow"});
    EXPECT_FALSE(cubit->searchOpen());
}

// Therapy stands in two sections and so appears twice, pharm in one and appears once. "Врачи" and
// "Медсёстры" keep their other courses, while "Фармацевты" had nothing but pharm and disappears.
TEST_F(SectionsListCubitTest, InstalledCoursesComeFirstOncePerListingAndLeaveTheirSections)
{
    repository.downloaded = {course("therapy", "Терапия"), course("pharm", "Фармация")};
    const auto cubit = make();
    EXPECT_EQ(shown(*cubit),
              (QStringList{"Загруженные специальности: Терапия/green, Терапия/green, Фармация/green",
                           "Все разделы: Врачи/yellow, Медсёстры/blue"}));
}

// With the only section emptied, the sections group is left out altogether, not shown with no
// items.
TEST_F(SectionsListCubitTest, EverythingInstalledShowsOnlyTheInstalledGroup)
{
    repository.downloaded = {course("p", "Фармация")};
    const auto cubit = make({Section("Фармацевты", "", {course("p", "Фармация")})});
    EXPECT_EQ(shown(*cubit), QStringList{"Загруженные специальности: Фармация/green"});
}

// The id "gone" is in no section, so nothing of it can be listed, yet having a stored course is
// enough to bring up the installed group's title. Searching drops that empty group.
TEST_F(SectionsListCubitTest, AStoredCourseTheCatalogueDropsLeavesAnEmptyInstalledGroupButNeverInSearch)
{
    repository.downloaded = {course("gone", "Снятый курс")};
    const auto cubit = make();
    // Only the first line is compared, because the sections group is still shown below it.
    EXPECT_EQ(shown(*cubit).first(), "Загруженные специальности: ");
    cubit->onSearchBarButtonTapped();
    cubit->onSearchingTextChanged("фарм");
    EXPECT_EQ(shown(*cubit), QStringList{"Фармацевты: Фармация/blue"});
}

TEST_F(SectionsListCubitTest, SearchMatchesCourseNamesWhateverTheCaseAndNumbersMatchingSections)
{
    repository.downloaded = {course("therapy", "Терапия")};
    const auto cubit = make();
    cubit->onSearchBarButtonTapped();
    EXPECT_TRUE(cubit->searchOpen());

    // The upper-case query finds the name "Терапия", once for each of the two sections that list
    // it.
    cubit->onSearchingTextChanged("ТЕРАП");
    EXPECT_EQ(shown(*cubit), QStringList{"Загруженные специальности: Терапия/green, Терапия/green"});

    // "Медсёстры" is the only section matching: it is number 0 of the search, so blue.
    cubit->onSearchingTextChanged("сестр");
    EXPECT_EQ(shown(*cubit), QStringList{"Медсёстры: Сестринское дело/blue"});

    // Two sections match here, so "Врачи" is number 0 and blue, "Фармацевты" number 1 and yellow.
    // "Медсёстры" takes no number: its therapy is in the installed group and "Сестринское дело"
    // does not contain the query.
    cubit->onSearchingTextChanged("ия");
    EXPECT_EQ(shown(*cubit),
              (QStringList{"Загруженные специальности: Терапия/green, Терапия/green",
                           "Врачи: Хирургия/blue, Кардиология/blue", "Фармацевты: Фармация/yellow"}));
}

TEST_F(SectionsListCubitTest, ANameOfASectionOrADescriptionFindsNothingAndClosingRestoresTheList)
{
    const auto cubit = make();
    const QStringList full = shown(*cubit);
    cubit->onSearchBarButtonTapped();
    // A section name, a word from two descriptions, and a course name spoiled by a leading space:
    // the search looks at course names alone and does not trim the query.
    for (const char *query : {"Врачи", "образование", " Терапия"}) {
        cubit->onSearchingTextChanged(QString::fromUtf8(query));
        EXPECT_EQ(cubit->kind(), "emptySearch") << query;
        EXPECT_TRUE(cubit->searchOpen());
    }
    // An empty query brings back the full list without closing the search; closing is a separate
    // step.
    cubit->onSearchingTextChanged("");
    EXPECT_EQ(shown(*cubit), full);
    EXPECT_TRUE(cubit->searchOpen());

    // Closes from a search without results, so the list has to come back although nothing was
    // shown just before.
    cubit->onSearchingTextChanged("нет такого");
    cubit->onSearchBarClosed();
    EXPECT_EQ(shown(*cubit), full);
    EXPECT_FALSE(cubit->searchOpen());
}

// For each failure, checks the error state, its text and the navigation calls, then recovers on
// the same cubit through reloadPage(). Of the three errors, ResourceNotFoundException alone leads
// to the "needUpdate" call.
TEST_F(SectionsListCubitTest, AFailedLoadShowsTheErrorAndOnlyAMissingCatalogueAsksForAnUpdate)
{
    struct Case {
        const char *name;
        std::exception_ptr error;
        QStringList navigation;
        const char *text;
    };
    const Case cases[] = {
        {"offline", std::make_exception_ptr(NoInternetConnectionException()), {}, "нет доступа к интернету"},
        {"server", std::make_exception_ptr(ContentServerException(500)), {}, "сервер ответил ошибкой"},
        {"missing", std::make_exception_ptr(ResourceNotFoundException()), {"needUpdate"}, "Не удалось загрузить"},
    };
    for (const Case &c : cases) {
        // The navigation is shared by the cases and its calls pile up, so they are cleared before
        // the next cubit is made.
        navigation.calls.clear();
        // Has to be set before make(), as the error is expected right after construction.
        failure = c.error;
        const auto cubit = make();
        EXPECT_EQ(cubit->kind(), "error") << c.name;
        EXPECT_EQ(navigation.calls, c.navigation) << c.name;
        EXPECT_TRUE(cubit->errorText().contains(QString::fromUtf8(c.text))) << c.name;
        // The search button does nothing here.
        cubit->onSearchBarButtonTapped();
        EXPECT_EQ(cubit->kind(), "error") << c.name;

        // The cubit's loader reads this same member, so clearing it is all that the reload needs
        // to find the catalogue.
        failure = nullptr;
        testing_support::await(cubit->reloadPage());
        EXPECT_EQ(cubit->kind(), "data") << c.name;
    }
}

// The installed courses live on this computer: their failure is told as it is, not as a lost connection.
TEST_F(SectionsListCubitTest, AFailingDatabaseReadIsAnErrorThatNamesTheDatabase)
{
    // `failure` stays null, so the catalogue itself loads and the error can come only from reading
    // the installed courses.
    repository.failsToRead = true;
    const auto cubit = make();
    EXPECT_EQ(cubit->kind(), "error");
    EXPECT_TRUE(cubit->errorText().contains("Файл базы данных повреждён")) << cubit->errorText().toStdString();
    EXPECT_FALSE(cubit->errorText().contains("интернет")) << cubit->errorText().toStdString();
}

// An installed course whose questions cannot be read says so when tapped, and a retry lists the courses again.
TEST_F(SectionsListCubitTest, AnInstalledCourseThatCannotBeOpenedSaysWhy)
{
    // `cause` is the part of the error text that depends on the exception: a DatabaseError is
    // quoted with its own message, while the std::runtime_error gets a general wording instead of
    // "bad page".
    struct Case {
        const char *name;
        std::exception_ptr failure;
        const char *cause;
    };
    const std::vector<Case> cases{
        {"damaged database",
         std::make_exception_ptr(DatabaseError(QStringLiteral("Файл базы данных повреждён: страница 7 не читается"))),
         "Файл базы данных повреждён: страница 7 не читается"},
        {"other failure", std::make_exception_ptr(std::runtime_error("bad page")), "не удалось прочитать"},
    };
    repository.downloaded = {course("cardio", "Кардиология")};
    for (const Case &c : cases) {
        const auto cubit = make({Section("Врачи", "", {course("cardio", "Кардиология")})});
        navigation.openFailure = c.failure;
        // The section's only course is installed, so the installed group is the first one and (0,
        // 0) is that course.
        cubit->onItemTapped(0, 0);
        EXPECT_EQ(cubit->kind(), "error") << c.name;
        EXPECT_TRUE(cubit->errorText().startsWith("Не удалось открыть специальность «Кардиология».")) << c.name;
        EXPECT_TRUE(cubit->errorText().contains(QString::fromUtf8(c.cause))) << cubit->errorText().toStdString();
        // `openFailure` is still set, yet the reload succeeds: listing the courses does not open
        // them.
        testing_support::await(cubit->reloadPage());
        EXPECT_EQ(cubit->kind(), "data") << c.name;
    }
}

// A DamagedContentError leads to a question to the user instead of the error page. `then` holds
// the calls expected after the open and the question; a dismissed question, std::nullopt, adds
// none.
TEST_F(SectionsListCubitTest, ADamagedInstalledCourseIsOfferedToBeDownloadedAgainOrRemoved)
{
    struct Case {
        const char *name;
        std::optional<DamagedCourseChoice> choice;
        QStringList then;
    };
    const std::vector<Case> cases{
        {"download again", DamagedCourseChoice::downloadAgain, {"download cardio"}},
        {"remove", DamagedCourseChoice::remove, {"remove cardio"}},
        {"dismissed", std::nullopt, {}},
    };
    repository.downloaded = {course("cardio", "Кардиология")};
    navigation.openFailure =
        std::make_exception_ptr(DamagedContentError(QStringLiteral("Stored QuestionAnswerList is damaged")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        navigation.calls.clear();
        // Set before the tap, because the fake navigation answers the question with it during that
        // tap.
        navigation.damagedChoice = c.choice;
        const auto cubit = make({Section("Врачи", "", {course("cardio", "Кардиология")})});
        cubit->onItemTapped(0, 0);
        EXPECT_EQ(navigation.calls, QStringList({"open cardio", "damaged cardio"}) + c.then);
        // The catalogue stays as it was: a retry would only fail again.
        EXPECT_EQ(cubit->kind(), "data");
    }
}

TEST_F(SectionsListCubitTest, TapsOpenTheSectionWithItsCatalogueAccentTheDownloadOrTheInstalledCourse)
{
    repository.downloaded = {course("cardio", "Кардиология")};
    const auto cubit = make({Section("Врачи", "", {course("cardio", "Кардиология")}),
                             Section("Медсёстры", "", {course("nursing", "Сестринское дело")}),
                             Section("Фармацевты", "", {course("pharm", "Фармация")})});
    // "Врачи" is gone from the sections group, but the accent counts the whole catalogue.
    cubit->onItemTapped(1, 0);
    // The sections group now holds "Медсёстры" at 0 and "Фармацевты" at 1. They are the second and
    // third of the catalogue, hence "even" and "odd" in the expected calls.
    cubit->onItemTapped(1, 1);
    cubit->onItemTapped(0, 0);
    cubit->onSearchBarButtonTapped();
    // The search puts the section "Фармацевты" at group 0, so the same position (0, 0) that opened
    // the installed course now downloads pharm.
    cubit->onSearchingTextChanged("фарм");
    cubit->onItemTapped(0, 0);
    // Group 5 and item 9 do not exist. Such taps are ignored, which is why six taps leave four
    // calls.
    cubit->onItemTapped(5, 0);
    cubit->onItemTapped(0, 9);
    EXPECT_EQ(navigation.calls,
              (QStringList{"section Медсёстры even", "section Фармацевты odd", "open cardio", "download pharm"}));
}

} // namespace
} // namespace tavrimo::testing
