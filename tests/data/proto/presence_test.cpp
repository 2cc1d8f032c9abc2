/*
 * Pins down which missing fields merely read as a default and which can still be told apart from a
 * zero or empty value. Most tests build a message, send it through decoded() and then ask for
 * presence rather than for the value. Code that reads these messages has to make the same
 * distinction wherever zero or an empty string is a valid value.
 */
#include "data/proto/api_account.pb.h"
#include "data/proto/api_progress.pb.h"
#include "data/proto/api_streak.pb.h"
#include "data/proto/clinical_case_content.pb.h"
#include "data/proto/saved_quiz.pb.h"
#include "data/proto/user_progress_delta.pb.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

namespace api = tavrimo::proto::api;
namespace progress = tavrimo::proto::progress;
namespace tasks = tavrimo::proto::tasks;
namespace saved = tavrimo::proto::saved;

// Uses EXPECT because ASSERT can't be used in a function that returns a value. If parsing fails,
// the test is marked as failed and goes on with whatever was read.
template <typename Message>
Message decoded(const Message &written)
{
    Message message;
    EXPECT_TRUE(message.ParseFromString(written.SerializeAsString()));
    return message;
}

TEST(PresenceTest, EmptyRepliesReadAsTheirFirstOutcome)
{
    api::LoginEventOut login;
    // Zero bytes are a valid message, so an empty reply parses and reads as success with no token
    // and user 0.
    ASSERT_TRUE(login.ParseFromString(""));
    EXPECT_EQ(login.response(), api::LoginEventOut::success);
    EXPECT_TRUE(login.token().empty());
    EXPECT_EQ(login.userid(), 0);

    api::GetStreakStatusEventOut status;
    ASSERT_TRUE(status.ParseFromString(""));
    EXPECT_FALSE(status.has_streakstatusupdatedialog());
    // Reading an unset nested message gives its default instance, never a null, so only the has_
    // call tells that it was missing.
    EXPECT_EQ(status.streakstatusupdatedialog().type(), api::StreakStatusUpdateDialog::TYPE_UNSPECIFIED);

    progress::MultiCaseProgressDelta delta;
    ASSERT_TRUE(delta.ParseFromString(""));
    EXPECT_EQ(delta.medal(), progress::NONE);
}

TEST(PresenceTest, NumericAndTextCodesAreNotInterchangeable)
{
    api::VerifyEmailEvent numeric;
    numeric.set_code(123456);
    api::RestorePassword::ConfirmEmailEvent text;
    // Parsing succeeds although the code is lost. A number travels as a varint and text as
    // length-prefixed bytes, and protobuf sets a field that doesn't fit aside as unknown.
    ASSERT_TRUE(text.ParseFromString(numeric.SerializeAsString()));
    EXPECT_TRUE(text.code().empty());
}

TEST(PresenceTest, SnapshotPresenceIsKeptApartFromAnEmptySnapshot)
{
    api::CleanupUserProgressEventOut without;
    without.set_success(true);
    api::CleanupUserProgressEventOut withEmpty = without;
    // The call alone marks the snapshot as present, though nothing is put into it.
    withEmpty.mutable_progresssnapshot();

    EXPECT_FALSE(decoded(without).has_progresssnapshot());
    EXPECT_TRUE(decoded(withEmpty).has_progresssnapshot());
}

TEST(PresenceTest, SyncRequestWithoutChangesCarriesOnlyClockAndEpoch)
{
    api::UserProgressSyncEvent event;
    event.set_lastsyncatms(1);
    event.set_progressepoch(2);
    // 08 is field 1 as a varint and 01 its value; 10 is field 2 and 02 its value. Empty lists add
    // no bytes.
    EXPECT_EQ(QByteArray::fromStdString(event.SerializeAsString()).toHex(), QByteArray("08011002"));
}

TEST(PresenceTest, SavedQuizKeepsZeroApartFromAbsent)
{
    saved::Quiz quiz;
    saved::QuizQuestion *answered = quiz.add_quiz_questions();
    answered->set_question_id(1);
    answered->set_answer_id(0);
    // The second question gets no answer id at all, in contrast to the 0 above.
    quiz.add_quiz_questions()->set_question_id(2);
    quiz.set_quiz_timer(0);

    const saved::Quiz read = decoded(quiz);
    EXPECT_TRUE(read.quiz_questions(0).has_answer_id());
    EXPECT_FALSE(read.quiz_questions(1).has_answer_id());
    EXPECT_FALSE(read.has_quiz_duration());
    EXPECT_FALSE(read.quiz_type().has_exam());
    // The quiz type was never set, yet it can be read, and its case says that no kind was chosen.
    EXPECT_EQ(read.quiz_type().type_case(), saved::QuizType::TYPE_NOT_SET);

    quiz.set_quiz_duration(0);
    EXPECT_TRUE(decoded(quiz).has_quiz_duration());
}

TEST(PresenceTest, PracticeProgressKeepsUnfilledPositionsAndUnmatchedItems)
{
    saved::PracticeQuestionProgress ordering;
    saved::OrderingProgress *positions = ordering.mutable_ordering();
    // Each slot is a message of its own, because a list of plain numbers can't hold a gap. The
    // empty first slot keeps 7 at index 1.
    positions->add_slot_entries();
    positions->add_slot_entries()->set_value(7);
    positions->add_slot_entries();
    // Copied by value: decoded() returns a temporary, and a reference into it would dangle after
    // this line.
    const saved::OrderingProgress readSlots = decoded(ordering).ordering();
    ASSERT_EQ(readSlots.slot_entries_size(), 3);
    EXPECT_FALSE(readSlots.slot_entries(0).has_value());
    EXPECT_EQ(readSlots.slot_entries(1).value(), 7);
    EXPECT_FALSE(readSlots.slot_entries(2).has_value());

    saved::PracticeQuestionProgress pairs;
    pairs.mutable_match_pairs()->add_selected_pairs()->set_left_id(1);
    // The second call returns the same nested message, so this adds another pair instead of
    // starting over.
    pairs.mutable_match_pairs()->add_selected_pairs()->set_left_id(2);
    const saved::MatchPairsProgress readPairs = decoded(pairs).match_pairs();
    ASSERT_EQ(readPairs.selected_pairs_size(), 2);
    EXPECT_FALSE(readPairs.selected_pairs(0).has_right_id());
    EXPECT_FALSE(readPairs.selected_pairs(1).has_right_id());

    saved::PracticeQuestionProgress single;
    // Chooses the kind without selecting an answer, which differs from a progress with no kind at
    // all.
    single.mutable_single_choice();
    EXPECT_FALSE(decoded(single).single_choice().has_selected_answer_id());
    EXPECT_EQ(saved::PracticeQuestionProgress().kind_case(), saved::PracticeQuestionProgress::KIND_NOT_SET);
}

TEST(PresenceTest, TopicSubnameEmptyIsPresentMissingIsAbsent)
{
    tasks::TaskTopicProto topic;
    EXPECT_FALSE(decoded(topic).has_subname());
    topic.set_subname("");
    EXPECT_TRUE(decoded(topic).has_subname());
}

} // namespace
