/*
 * Checks how the sheets that ask for a number of questions parse typed text, limit it to a range,
 * offer shortcuts and report the confirmed number. The first tests call the free functions
 * directly. The fixture tests fill in-memory repositories, build a cubit on them, await load() and
 * then drive it with typed text, shortcuts and confirmations. A confirmed count reaches a callback
 * that appends to a shared list, so a refused confirmation shows as a missing entry.
 */
#include "fake_content.h"
#include "fake_progress.h"

#include "quiz/domain/get_short_exam_available_count_interactor.h"
#include "quiz/screens/sheets/choice_favorites_questions_count_cubit.h"
#include "quiz/screens/sheets/choice_mistakes_questions_count_cubit.h"
#include "quiz/screens/sheets/choice_short_exam_questions_count_cubit.h"
#include "quiz/screens/sheets/questions_count.h"
#include "support/await.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace quiz_testing {
namespace {

using testing_support::await;

// Parsing accepts plain digits and drops leading zeros, so "007" is 7. 2147483647 is the largest
// int, and one more gives no value instead of wrapping. Zero parses here; it is
// allowedQuestionsCount that turns it down.
TEST(QuestionsCountTest, ParsesDigitsOnlyWithinInt)
{
    const std::vector<std::pair<QString, std::optional<int>>> cases{
        {"", std::nullopt},
        {"0", 0},
        {"007", 7},
        {"25", 25},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5a", std::nullopt},
        {QStringLiteral("٥"), std::nullopt}, // a digit of another script
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseQuestionsCount(text), expected) << text.toStdString();
}

TEST(QuestionsCountTest, AllowsCountsFromOneWithinTheRange)
{
    // Zero is refused even when the range starts at 0, so the effective lower limit is the greater
    // of 1 and the range's minimum.
    EXPECT_EQ(allowedQuestionsCount("0", {0, 25}), std::nullopt);
    EXPECT_EQ(allowedQuestionsCount("1", {0, 25}), 1);
    EXPECT_EQ(allowedQuestionsCount("25", {1, 25}), 25);
    EXPECT_EQ(allowedQuestionsCount("26", {1, 25}), std::nullopt);
    // Both ends of the range are inclusive: with {30, 100} the text "29" gives nothing and "30"
    // gives 30.
    EXPECT_EQ(allowedQuestionsCount("29", {30, 100}), std::nullopt);
    EXPECT_EQ(allowedQuestionsCount("30", {30, 100}), 30);
    EXPECT_EQ(allowedQuestionsCount("", {1, 25}), std::nullopt);
}

TEST(QuestionsCountTest, FavoriteShortcuts)
{
    struct Case {
        int favorites;
        int notLearned;
        QList<int> shortcuts;
    };
    // With something learned, the shortcuts are the not learned count, half the favorites rounded
    // down, and all of them: 25 and 8 give 8, 25 / 2 = 12 and 25. With nothing learned, 30 splits
    // into thirds, while 7 offers only itself. For 20 and 10 the half equals the not learned
    // count, and both stay in the list.
    const std::vector<Case> cases{
        {7, 7, {7}},          {0, 0, {0}},          {30, 30, {10, 20, 30}},
        {25, 8, {8, 12, 25}}, {25, 0, {0, 12, 25}}, {20, 10, {10, 10, 20}}, // a value may appear twice
    };
    for (const Case &c : cases)
        EXPECT_EQ(favoriteCountShortcuts(c.favorites, c.notLearned), c.shortcuts) << c.favorites << "/" << c.notLearned;
}

TEST(QuestionsCountTest, MistakeAndShortExamShortcuts)
{
    using S = ChoiceMistakesQuestionsCountShortcut;
    // A small set offers only the whole of itself.
    EXPECT_EQ(mistakeCountShortcuts(9), (QList<S>{{9, 100}}));
    // Quarters are rounded down: 41 gives 10.25, 20.5 and 30.75, so 10, 20 and 30, and the last
    // entry is the full 41.
    EXPECT_EQ(mistakeCountShortcuts(41), (QList<S>{{10, 25}, {20, 50}, {30, 75}, {41, 100}}));
    EXPECT_EQ(shortExamCountShortcuts({30, 100}), (QList<int>{30, 100}));
    // A minimum of 0 is left out of the shortcuts, since it could not be confirmed; only the
    // maximum remains.
    EXPECT_EQ(shortExamCountShortcuts({0, 3}), (QList<int>{3}));
    EXPECT_EQ(shortExamCountShortcuts({3, 10}), (QList<int>{3, 10}));
}

// Cubits are locals of a test body, so they are destroyed before the repositories and the list
// that the callback writes to.
class CountSheetsTest : public ::testing::Test {
protected:
    CountSheetsTest() { courseUserData.current.add(course); }

    // Both ends are included: ids(1, 25) holds 25 ids, and a range whose end is below its start
    // gives an empty set.
    QSet<QuestionId> ids(int from, int to) const
    {
        QSet<QuestionId> out;
        for (int id = from; id <= to; ++id)
            out.insert(QuestionId{id, course});
        return out;
    }

    QuestionsPackId pack(int id) const { return QuestionsPackId{id, course, false}; }

    // The pack id and its size are independent, so a test can have pack 7 with 100 questions.
    void addPack(int id, int size) { questions.addPack(pack(id), makeQuestions(course, size)); }

    const CourseId course{QStringLiteral("therapy")};
    FakeCourseUserDataRepository courseUserData;
    FakeFavoritesRepository favorites;
    FakeMistakesRepository mistakes;
    FakeQuestionsRepository questions;
    QList<int> closedWith;
    // Captures the fixture, so every cubit of a test reports into the same list, in the order of
    // confirmation.
    CloseWithCount close = [this](int count) { closedWith << count; };
};

TEST_F(CountSheetsTest, FavoritesCountsLearnedAndEnablesWithinTheFavorites)
{
    // 25 favorites with 17 learned leave 25 - 17 = 8, the first shortcut expected below.
    favorites.favoriteIds.add(ids(1, 25));
    favorites.learnedIds.add(ids(1, 17));
    ChoiceFavoritesQuestionsCountCubit cubit(courseUserData, favorites, close);
    // Until load() has finished there is no range to judge a count by, so the button starts
    // disabled.
    EXPECT_FALSE(cubit.isButtonEnabled());
    await(cubit.load());
    EXPECT_EQ(cubit.favoritesCount(), 25);
    EXPECT_EQ(cubit.notLearnedQuestionsCount(), 8);
    EXPECT_EQ(cubit.countShortcuts(), (QVariantList{8, 12, 25}));

    cubit.onCountChanged("26");
    EXPECT_FALSE(cubit.isButtonEnabled());
    // Confirming checks the text again by itself: 26 is above the 25 favorites and must not show
    // up in closedWith at the end.
    cubit.onConfirm("26");
    cubit.onCountChanged("007");
    EXPECT_TRUE(cubit.isButtonEnabled());
    cubit.onShortcutSelected(12);
    EXPECT_EQ(cubit.text(), "12");
    cubit.onOnlyNotLearnedQuestionsChanged(true);
    EXPECT_TRUE(cubit.isOnlyNotLearnedQuestions());
    // 12 is accepted with the switch on although only 8 questions are not learned, so the limit is
    // not the not learned count.
    cubit.onConfirm("12");
    EXPECT_EQ(closedWith, (QList<int>{12}));
}

TEST_F(CountSheetsTest, FavoritesAllLearnedOfferZeroWhichStaysDisabled)
{
    favorites.favoriteIds.add(ids(1, 25));
    favorites.learnedIds.add(ids(1, 25));
    ChoiceFavoritesQuestionsCountCubit cubit(courseUserData, favorites, close);
    await(cubit.load());
    EXPECT_EQ(cubit.countShortcuts(), (QVariantList{0, 12, 25}));
    // The shortcut for 0 is offered and fills the text, but a count of zero cannot be confirmed,
    // by the button or by a direct onConfirm.
    cubit.onShortcutSelected(0);
    EXPECT_EQ(cubit.text(), "0");
    EXPECT_FALSE(cubit.isButtonEnabled());
    cubit.onConfirm("0");
    EXPECT_TRUE(closedWith.isEmpty());
}

TEST_F(CountSheetsTest, TextTypedWhileLoadingIsJudgedOnceLoaded)
{
    mistakes.mistakeIds.add(ids(1, 41));
    ChoiceMistakesQuestionsCountCubit cubit(courseUserData, mistakes, close);
    // Typed before the limit is known: the text is kept and the button stays off. Loading then
    // finds 41 mistakes and judges the same text again, and 40 fits.
    cubit.onCountChanged("40");
    EXPECT_FALSE(cubit.isButtonEnabled());
    await(cubit.load());
    EXPECT_EQ(cubit.text(), "40");
    EXPECT_TRUE(cubit.isButtonEnabled());
    EXPECT_EQ(cubit.mistakesCount(), 41);
    EXPECT_EQ(cubit.countShortcuts().size(), 4);
    EXPECT_EQ(cubit.countShortcuts().last().toMap(), (QVariantMap{{"count", 41}, {"percent", 100}}));
}

TEST_F(CountSheetsTest, TheShortcutsAreAnnouncedOnlyWhenTheyChange)
{
    mistakes.mistakeIds.add(ids(1, 41));
    ChoiceMistakesQuestionsCountCubit cubit(courseUserData, mistakes, close);
    // The spies are attached before load(), otherwise the signals it emits would be missed.
    QSignalSpy states(&cubit, &StateHolderBase::stateChanged);
    QSignalSpy shortcuts(&cubit, &ChoiceMistakesQuestionsCountCubit::countShortcutsChanged);
    await(cubit.load());
    EXPECT_EQ(shortcuts.count(), 1);

    cubit.onCountChanged("4");
    cubit.onCountChanged("40");
    // One state change comes from loading and one from each of the two typed texts, while the
    // shortcuts change only on loading.
    EXPECT_EQ(states.count(), 3);
    EXPECT_EQ(shortcuts.count(), 1) << "typing a count keeps the shortcut tiles";
}

TEST_F(CountSheetsTest, MistakesBeyondIntNeverEnable)
{
    // Exactly 9 mistakes, so a wrapped number would land on the upper limit and wrongly pass.
    mistakes.mistakeIds.add(ids(1, 9));
    ChoiceMistakesQuestionsCountCubit cubit(courseUserData, mistakes, close);
    await(cubit.load());
    cubit.onCountChanged("4294967305"); // 9 after a 32-bit wrap
    EXPECT_FALSE(cubit.isButtonEnabled());
    cubit.onConfirm("4294967305");
    EXPECT_TRUE(closedWith.isEmpty());
}

TEST_F(CountSheetsTest, ShortExamRangesFollowThePackSize)
{
    struct Case {
        int size;
        int minValue;
        QVariantList shortcuts;
    };
    // The minimum is 30 percent of the pack: 100 gives 30 and 10 gives 3. For 3 questions that is
    // 0.9, where the minimum is 1 and the only shortcut is the whole pack.
    const std::vector<Case> cases{{100, 30, {30, 100}}, {3, 1, {3}}, {10, 3, {3, 10}}};
    for (const Case &c : cases) {
        // The size doubles as the pack id, so the cases do not overwrite each other in the shared
        // repository.
        addPack(c.size, c.size);
        auto interactor = std::make_shared<GetShortExamAvailableCountInteractor>(courseUserData, questions);
        ChoiceShortExamQuestionsCountCubit cubit(interactor, pack(c.size), close);
        await(cubit.load());
        EXPECT_EQ(cubit.minValue(), c.minValue) << c.size;
        EXPECT_EQ(cubit.maxValue(), c.size) << c.size;
        EXPECT_EQ(cubit.countShortcuts(), c.shortcuts) << c.size;
    }
    addPack(7, 100);
    ChoiceShortExamQuestionsCountCubit cubit(
        std::make_shared<GetShortExamAvailableCountInteractor>(courseUserData, questions), pack(7), close);
    await(cubit.load());
    cubit.onCountChanged("29");
    EXPECT_FALSE(cubit.isButtonEnabled());
    cubit.onConfirm("29");
    cubit.onCountChanged("30");
    EXPECT_TRUE(cubit.isButtonEnabled());
    // The leading zero does not matter: "030" is confirmed as 30. The earlier "29" is below the
    // minimum and leaves no entry.
    cubit.onConfirm("030");
    EXPECT_EQ(closedWith, (QList<int>{30}));
}

TEST_F(CountSheetsTest, LoadingFailsWithoutCourseOrPackAndLeavesTheSheetEmpty)
{
    GetShortExamAvailableCountInteractor interactor(courseUserData, questions);
    try {
        // The course is still set here and no pack was added, so the lookup of the pack is what
        // fails.
        await(interactor.call(pack(5)));
        ADD_FAILURE() << "an unknown pack was found";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(),
                     "can not found questions pack with id: `QuestionsPackId(id: 5, courseId: CourseId(therapy), "
                     "isSection: false)`");
    }

    // From here on there is no current course. Pack 5 is unknown too, yet the error expected below
    // is about the course, so the course is checked first.
    courseUserData.current.add(std::nullopt);
    ChoiceFavoritesQuestionsCountCubit favoritesCubit(courseUserData, favorites, close);
    ChoiceMistakesQuestionsCountCubit mistakesCubit(courseUserData, mistakes, close);
    ChoiceShortExamQuestionsCountCubit shortExamCubit(
        std::make_shared<GetShortExamAvailableCountInteractor>(courseUserData, questions), pack(5), close);
    // Wrapped in functions so that each load starts inside the try block of its own turn.
    const std::vector<std::function<QCoro::Task<>()>> loads{[&] { return favoritesCubit.load(); },
                                                            [&] { return mistakesCubit.load(); },
                                                            [&] { return shortExamCubit.load(); }};
    for (const auto &load : loads) {
        try {
            await(load());
            ADD_FAILURE() << "loaded without a course";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "current course id is null");
        }
    }
    // A failed load leaves no range behind, so even a count of 1 stays disabled.
    favoritesCubit.onCountChanged("1");
    shortExamCubit.onCountChanged("1");
    EXPECT_FALSE(favoritesCubit.isButtonEnabled());
    EXPECT_FALSE(shortExamCubit.isButtonEnabled());
    EXPECT_TRUE(favoritesCubit.countShortcuts().isEmpty());
}

} // namespace
} // namespace quiz_testing
