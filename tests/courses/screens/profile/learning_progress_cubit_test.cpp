/*
 * Checks how the learning progress cubit turns the current course, its question packs, the
 * completed pack ids and the number of solved cases into "done/total" columns. Tests fill the
 * fakes, publish a course, build the cubit and then call settle(), since the packs are read
 * asynchronously. Once the packs are known, a new set of completed ids or a new solved count shows
 * in the columns without another settle().
 */
#include "courses/screens/profile/profile_learning_progress_cubit.h"
#include "profile_fakes.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

// The number range follows from the id: block 2 covers questions 201 to 300. The question list
// stays empty because the columns count packs, not questions.
RangeQuestionsPackPtr block(const QString &course, int id)
{
    return std::make_shared<RangeQuestionsPack>(id, CourseId{course}, id * 100 + 1, id * 100 + 100, QList<Question>());
}

SectionedQuestionsPackPtr theme(const QString &course, int id)
{
    return std::make_shared<SectionedQuestionsPack>(id, CourseId{course}, QStringLiteral("Тема"), QString(),
                                                    QList<Question>());
}

QuestionsPackId blockId(const QString &course, int id)
{
    return {id, CourseId{course}, false};
}

// Only the last field tells a theme from a block. Block 1 and theme 1 of one course share the
// number and the course, so a mark for one must not count for the other.
QuestionsPackId themeId(const QString &course, int id)
{
    return {id, CourseId{course}, true};
}

DetailedCourseInfo learningInfo(const QString &id, std::optional<int> cases)
{
    return {profileCourse(id, "Кардиология", "Врачи"), 300, cases};
}

// "title done/total" per column, "—" when the total is unknown.
QStringList columnsOf(const ProfileLearningProgressCubit &cubit)
{
    QStringList texts;
    for (const QVariant &value : cubit.columns()) {
        const QVariantMap column = value.toMap();
        texts.append(column.value("title").toString() + ' '
                     + (column.value("hasTotal").toBool()
                            ? column.value("done").toString() + '/' + column.value("total").toString()
                            : QStringLiteral("—")));
    }
    return texts;
}

// Runs a fixed number of rounds, since work resumed in one round may post more for the next. It
// does not wait for a condition, so it also returns while a read is still held back.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class LearningProgressCubitTest : public ::testing::Test {
protected:
    // The callback ignores the course id and captures the fixture, so the cubit must not outlive
    // the test that made it.
    std::unique_ptr<ProfileLearningProgressCubit> make()
    {
        return std::make_unique<ProfileLearningProgressCubit>(courses, questions, progress,
                                                              [this](const CourseId &) { return solved.stream(); });
    }

    ProfileCoursesFake courses;
    ProfileQuestionsFake questions;
    ProfilePacksProgressFake progress;
    ValueSubject<int> solved{0};
};

TEST_F(LearningProgressCubitTest, WithoutACourseOnlyTheBlocksColumnShowsADash)
{
    auto cubit = make();
    EXPECT_EQ(cubit->kind(), "loading");
    EXPECT_EQ(columnsOf(*cubit), QStringList{"Изучено блоков —"});
}

TEST_F(LearningProgressCubitTest, CountsOnlyPacksAndCasesTheCourseStillHas)
{
    questions.ranges = {block("c1", 1), block("c1", 2), block("c1", 3)};
    questions.sections = {theme("c1", 1), theme("c1", 2)};
    // Block 9 was dropped by a content update; its completed mark must not count.
    progress.completed.add({blockId("c1", 1), blockId("c1", 9), themeId("c1", 2)});
    // Seven solved cases against the five the course has: the column stops at 5/5.
    solved.add(7);
    courses.current.add(learningInfo("c1", 5));
    auto cubit = make();
    settle();
    EXPECT_EQ(columnsOf(*cubit), (QStringList{"Изучено блоков 1/3", "Изучено тем 1/2", "Решено задач 5/5"}));
    // add() replaces the whole set, so the mark of theme 2 is gone and the themes fall to 0/2
    // while the blocks rise to 3/3.
    progress.completed.add({blockId("c1", 1), blockId("c1", 2), blockId("c1", 3)});
    solved.add(2);
    EXPECT_EQ(columnsOf(*cubit), (QStringList{"Изучено блоков 3/3", "Изучено тем 0/2", "Решено задач 2/5"}));
}

TEST_F(LearningProgressCubitTest, ColumnsWithoutThemesOrStoredCasesAreLeftOut)
{
    struct Case {
        const char *name;
        QList<SectionedQuestionsPackPtr> sections;
        std::optional<int> cases;
        QStringList columns;
    };
    const Case cases[] = {
        {"no themes, no cases", {}, std::nullopt, {"Изучено блоков 0/1"}},
        {"no themes, cases", {}, 3, {"Изучено блоков 0/1", "Решено задач 0/3"}},
        {"cases available but none stored", {theme("c1", 1)}, 0, {"Изучено блоков 0/1", "Изучено тем 0/1"}},
    };
    // The fakes are shared by the cases, so each round sets the packs and the course anew and
    // builds a new cubit. In the last case a count of zero leaves the cases column out, just as a
    // missing count does.
    for (const Case &c : cases) {
        questions.ranges = {block("c1", 1)};
        questions.sections = c.sections;
        courses.current.add(learningInfo("c1", c.cases));
        auto cubit = make();
        settle();
        EXPECT_EQ(columnsOf(*cubit), c.columns) << c.name;
    }
}

TEST_F(LearningProgressCubitTest, ACalculationForAnEarlierCourseNeverOverwritesTheLaterOne)
{
    // Both pack reads are held, the one for "old" at index 0 and the one for "new" at index 1.
    // They are released in reverse order with different blocks, so a late result for "old" would
    // show as 0/1 in place of 0/2.
    questions.hold.ranges = true;
    courses.current.add(learningInfo("old", std::nullopt));
    auto cubit = make();
    courses.current.add(learningInfo("new", std::nullopt));
    ASSERT_EQ(questions.heldReads(), 2);
    questions.ranges = {block("new", 1), block("new", 2)};
    questions.release(1);
    settle();
    EXPECT_EQ(columnsOf(*cubit), QStringList{"Изучено блоков 0/2"});
    questions.ranges = {block("old", 1)};
    questions.release(0);
    settle();
    EXPECT_EQ(columnsOf(*cubit), QStringList{"Изучено блоков 0/2"});

    courses.current.add(std::nullopt);
    EXPECT_EQ(cubit->kind(), "loading");
}

TEST_F(LearningProgressCubitTest, PacksOfAnotherCourseStillInTheCacheAreNotCounted)
{
    // Both blocks have the number 1 and differ only in their course. Counting without a look at
    // the course would give 0/2.
    questions.ranges = {block("other", 1), block("c1", 1)};
    courses.current.add(learningInfo("c1", std::nullopt));
    auto cubit = make();
    settle();
    EXPECT_EQ(columnsOf(*cubit), QStringList{"Изучено блоков 0/1"});
}

} // namespace
} // namespace tavrimo::testing
