/*
 * Checks the modes list cubit without a view, against a fake navigation that records the started
 * quiz types. The entries are there right after construction, and starting one goes to the
 * navigation and leaves the state unchanged.
 */
#include "courses/screens/home/modes_list_cubit.h"
#include "home_fakes.h"

#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

// An entry without a title gives an empty string, so the list keeps its length and a gap shows in
// the comparison.
QStringList titles(const QVariantList &entries)
{
    QStringList list;
    for (const QVariant &entry : entries)
        list.append(entry.toMap().value(QStringLiteral("title")).toString());
    return list;
}

TEST(ModesListCubitTest, IsReadyAtOnceWithThreeExamsAndFiveTrainingModesInOrder)
{
    FakeHomeNavigation navigation;
    ModesListCubit cubit(navigation, CourseId{QStringLiteral("cardio")});
    EXPECT_EQ(cubit.kind(), "ready");
    EXPECT_EQ(titles(cubit.exams()), (QStringList{"Общий", "По пройденным", "Аккредитация"}));
    EXPECT_EQ(titles(cubit.modes()), (QStringList{"Ошибки", "Редкие", "Марафон", "Спринт", "Нон-стоп"}));
    EXPECT_EQ(cubit.modes().at(3).toMap().value("description"),
              "Установите таймер и решите столько тестов, сколько успеете");
}

TEST(ModesListCubitTest, EachEntryStartsItsQuizTypeAndTheListStaysAsItWas)
{
    FakeHomeNavigation navigation;
    ModesListCubit cubit(navigation, CourseId{QStringLiteral("cardio")});
    const ModesListState before = cubit.state();
    for (int i = 0; i < 3; ++i)
        cubit.startExam(i);
    for (int i = 0; i < 5; ++i)
        cubit.startMode(i);
    // One index past the three exams and one below zero: neither may start anything, so eight
    // starts remain.
    cubit.startExam(3);
    cubit.startMode(-1);
    EXPECT_EQ(
        navigation.started,
        (QList<QuizType>{QuizTypeExam{}, QuizTypeExamForPassedQuestionPacks{}, QuizTypeVelmoraExam{},
                         QuizTypeMistakes{}, QuizTypeRare{}, QuizTypeMarathon{}, QuizTypeSprint{}, QuizTypeNonStop{}}));
    EXPECT_EQ(cubit.state(), before);

    cubit.close();
    // After close() even a valid index is ignored, and the count stays at 8.
    cubit.startMode(0);
    EXPECT_EQ(navigation.started.size(), 8);
}

} // namespace
} // namespace tavrimo::testing
