/*
 * Checks the translation between the app's sync structures and the protobuf messages in both
 * directions, with no server or database. toWire() spreads a mixed list of deltas over one
 * repeated field per kind, and fromWire() gathers such fields into a single list again. Within a
 * kind the order is kept, and the time and epoch travel beside the deltas.
 */
#include "data/progress_sync/progress_wire_mapping.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;

const CourseId kWireCourse{QStringLiteral("cardio")};

TEST(ProgressWireMappingTest, SortsARequestIntoTheFieldsOfItsKinds)
{
    // The two question mistakes are kept apart by other kinds on purpose: 9 and 10 must still end
    // up next to each other, at indexes 0 and 1.
    const ProgressSyncRequest request{
        1234,
        7,
        {QuestionMistakeDelta{{9, kWireCourse}, true, 4}, PracticeStationProgressDelta{{5, kWireCourse}, true},
         CompletedBlockDelta{{3'000'000, kWireCourse, true}, true, 87},
         QuestionMistakeDelta{{10, kWireCourse}, false, 0},
         MultiCaseProgressDelta{{QStringLiteral("case-12"), kWireCourse}, MultiCaseMedal::gold, 8, 10}}};

    const proto::api::UserProgressSyncEvent event = toWire(request);

    EXPECT_EQ(event.lastsyncatms(), 1234);
    EXPECT_EQ(event.progressepoch(), 7);
    ASSERT_EQ(event.questionmistakes_size(), 2);
    EXPECT_EQ(event.questionmistakes(0).question_id(), 9);
    EXPECT_EQ(event.questionmistakes(1).question_id(), 10);
    EXPECT_EQ(event.completedblocks(0).block_id(), 3'000'000);
    EXPECT_TRUE(event.completedblocks(0).is_section());
    EXPECT_EQ(event.practicestationprogress(0).station_id(), 5);
    EXPECT_EQ(event.multicaseprogress(0).medal(), proto::progress::GOLD);
    EXPECT_EQ(event.multicaseprogress(0).course_id(), "cardio");
    EXPECT_EQ(event.favoritequestions_size(), 0);
}

TEST(ProgressWireMappingTest, AnEmptyRequestStillCarriesItsTimeAndEpoch)
{
    // Comparing the bytes also catches a field that was written without need, which checks on
    // single getters would miss.
    const proto::api::UserProgressSyncEvent event = toWire({55, 3, {}});
    proto::api::UserProgressSyncEvent expected;
    expected.set_lastsyncatms(55);
    expected.set_progressepoch(3);
    EXPECT_EQ(event.SerializeAsString(), expected.SerializeAsString());
}

TEST(ProgressWireMappingTest, ReadsAReplyGroupedByKindInFieldOrder)
{
    proto::api::UserProgressSyncEventOut reply;
    reply.set_servertimems(9000);
    reply.set_progressepoch(2);
    // Rarity is added before the favourite but expected last, so the order of the result can't
    // come from the order of filling.
    auto *rarity = reply.add_practicequestionrarity();
    rarity->set_course_id("cardio");
    rarity->set_question_id(11);
    rarity->set_appearances_count(2);
    auto *favourite = reply.add_favoritequestions();
    favourite->set_course_id("cardio");
    favourite->set_question_id(7);
    favourite->set_is_favorite(true);
    // Both entries name the same case and must stay two deltas, because the mapping doesn't merge
    // by id. 2 reads as silver, while 9 matches no medal.
    for (int medal : {2, 9}) {
        auto *progress = reply.add_multicaseprogress();
        progress->set_course_id("cardio");
        progress->set_multi_case_id("case-1");
        progress->set_medal(proto::progress::MultiCaseMedal(medal));
    }

    const ProgressSyncResult result = fromWire(reply);

    EXPECT_EQ(result.serverTimeMs, 9000);
    EXPECT_EQ(result.progressEpoch, 2);
    const MultiCaseId caseId{QStringLiteral("case-1"), kWireCourse};
    // Compares the whole list, so an extra, missing or misplaced delta fails too.
    EXPECT_EQ(result.deltas,
              (ProgressDeltas{FavoriteQuestionDelta{{7, kWireCourse}, true, false},
                              MultiCaseProgressDelta{caseId, MultiCaseMedal::silver, 0, 0},
                              // An unknown medal number reads as none.
                              MultiCaseProgressDelta{caseId, MultiCaseMedal::none, 0, 0},
                              PracticeQuestionRarityDelta{{11, kWireCourse}, 2}}));
}

} // namespace
