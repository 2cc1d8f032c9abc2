/*
 * Checks the holder behind a section's course list: which courses it offers, how the search
 * narrows them, when it announces a change and what happens if the installed courses cannot be
 * read. The fakes must be prepared before the cubit is constructed, because the installed courses
 * are read from then on and the tests look at the result at once, without awaiting anything.
 */
#include "courses/screens/catalogue/courses_list_cubit.h"
#include "courses_fakes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

class CoursesListCubitTest : public ::testing::Test {
protected:
    FakeCoursesRepository repository;
    FakeCoursesNavigation navigation;
};

TEST_F(CoursesListCubitTest, OffersTheSectionsCoursesThatAreNotInstalled)
{
    repository.downloaded = {course("s", "Хирургия")};
    CoursesListCubit cubit(
        Section("Врачи", "", {course("t", "Терапия"), course("s", "Хирургия"), course("c", "Кардиология")}), repository,
        navigation);
    EXPECT_EQ(cubit.title(), "Врачи");
    EXPECT_EQ(cubit.courseNames(), (QStringList{"Терапия", "Кардиология"}));

    // Indexes refer to the offered list, not to the section's own. With the installed course left
    // out, 1 is "c" and 2 lies past the end, so the second tap is ignored.
    cubit.onCourseTapped(1);
    cubit.onCourseTapped(2);
    EXPECT_EQ(navigation.calls, QStringList{"download c"});
}

TEST_F(CoursesListCubitTest, SearchFiltersByNameAndClosingRestoresTheList)
{
    CoursesListCubit cubit(Section("Врачи", "", {course("t", "Терапия"), course("s", "Хирургия")}), repository,
                           navigation);
    cubit.onOpenSearchTapped();
    EXPECT_TRUE(cubit.searchOpen());
    cubit.onSearchTextChanged("ХИР");
    EXPECT_EQ(cubit.courseNames(), QStringList{"Хирургия"});
    // Clearing the text brings back the full list but leaves the search open; only the reset to
    // the default state further down closes it.
    cubit.onSearchTextChanged("");
    EXPECT_EQ(cubit.courseNames(), (QStringList{"Терапия", "Хирургия"}));
    EXPECT_TRUE(cubit.searchOpen());
    // The section's own title is not searched, so it matches no course.
    cubit.onSearchTextChanged("Врачи");
    EXPECT_EQ(cubit.kind(), "emptySearch");
    EXPECT_TRUE(cubit.searchOpen());
    cubit.emitDefaultDataState();
    EXPECT_EQ(cubit.courseNames(), (QStringList{"Терапия", "Хирургия"}));
    EXPECT_FALSE(cubit.searchOpen());
}

TEST_F(CoursesListCubitTest, TheNamesAreAnnouncedOnlyWhenTheyChange)
{
    CoursesListCubit cubit(Section("Врачи", "", {course("t", "Терапия"), course("s", "Хирургия")}), repository,
                           navigation);
    // Attached after construction, so announcements made while the list was first filled are not
    // counted.
    QSignalSpy names(&cubit, &CoursesListCubit::courseNamesChanged);
    cubit.onOpenSearchTapped();
    cubit.onSearchTextChanged("");
    EXPECT_EQ(names.count(), 0) << "opening the search keeps the list";
    cubit.onSearchTextChanged("ХИР");
    EXPECT_EQ(names.count(), 1);
    // Differs from the previous text only in case and selects the same course, so nothing new is
    // announced.
    cubit.onSearchTextChanged("Хир");
    EXPECT_EQ(names.count(), 1);
}

TEST_F(CoursesListCubitTest, AFailedReadLeavesThePageLoadingAndTheSearchInert)
{
    repository.failsToRead = true;
    CoursesListCubit cubit(Section("Врачи", "", {course("t", "Терапия")}), repository, navigation);
    EXPECT_EQ(cubit.kind(), "loading");
    cubit.onOpenSearchTapped();
    // This letter would match the section's only course, so staying in "loading" shows that the
    // search does nothing without a list.
    cubit.onSearchTextChanged("т");
    EXPECT_EQ(cubit.kind(), "loading");
}

} // namespace
} // namespace tavrimo::testing
