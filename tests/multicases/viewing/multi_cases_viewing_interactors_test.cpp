/*
 * Checks the reads of one installed course's multi-case lists: which cases a topic yields, what
 * its info holds, and whose updates a listener hears. The fixture installs the course, and each
 * test decides whether to call preloadCache first, because the topics are there without it while
 * the case lists stay empty until it has run.
 */
#include "data/repositories/courses_repository_fixture.h"
#include "multicases/viewing/multi_cases_viewing_interactors.h"

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kCourse{QStringLiteral("cardiology")};

// The reads of the case lists over an installed course with the standard cases: topic 1 lists the
// cases "1", "missing", "2" and "1" again; topic 2 only "2".
class MultiCasesViewingTest : public CoursesRepositoryTest {
protected:
    MultiCasesViewingTest() { install(kCourse.id); }

    std::vector<QString> caseIdsOfTopic(int topic)
    {
        std::vector<QString> ids;
        for (const MultiCaseInfo &multiCase : await(inTopic.run({topic, kCourse})))
            ids.push_back(multiCase.id.id);
        return ids;
    }

    ViewMultiCasesInTopicInteractor inTopic{multiCases};
    GetMultiCasesTopicInfoInteractor topicInfo{multiCases};
};

TEST_F(MultiCasesViewingTest, ATopicsCasesFollowTheCachedOrderOnceEach)
{
    await(multiCases.preloadCache(kCourse));
    // Topic 1 lists 1, missing, 2, 1: the entry "missing" is left out and the second 1 is not
    // repeated, so 1 and 2 remain.
    EXPECT_EQ(caseIdsOfTopic(1), (std::vector<QString>{"1", "2"}));
    EXPECT_EQ(caseIdsOfTopic(2), (std::vector<QString>{"2"}));
    EXPECT_EQ(await(topicInfo.run({2, kCourse})).name, QStringLiteral("Нарушения ритма"));
    EXPECT_THROW(await(inTopic.run({9, kCourse})), MultiCasesTopicNotFound);
    EXPECT_THROW(await(topicInfo.run({9, kCourse})), MultiCasesTopicNotFound);
}

TEST_F(MultiCasesViewingTest, ACourseThatIsNotCachedHasItsTopicsButNoCases)
{
    EXPECT_TRUE(caseIdsOfTopic(1).empty());
    EXPECT_EQ(await(topicInfo.run({1, kCourse})).subname, QStringLiteral("Острый коронарный синдром"));
}

TEST_F(MultiCasesViewingTest, UpdatesOfAnotherCourseDoNotReachThisOne)
{
    std::vector<CourseId> heard;
    // Subscribed before either preload, so the update of "nursing" would land in heard if run did
    // not keep to its own course.
    const Subscription listening =
        OnMultiCasesUpdateInteractor(multiCases).run(kCourse).subscribe([&](const CourseId &id) {
            heard.push_back(id);
        });
    await(multiCases.preloadCache(CourseId{QStringLiteral("nursing")}));
    EXPECT_TRUE(heard.empty());
    await(multiCases.preloadCache(kCourse));
    EXPECT_EQ(heard, std::vector<CourseId>{kCourse});
}

} // namespace
