/*
 * Fills generated protobuf messages, turns them into bytes, parses these into a fresh message and
 * requires the two to be equal. Each test builds messages of one area and passes them to
 * expectRoundTrip(). The values lean towards the edges: negative and wide numbers, non-ASCII text,
 * and zeros or empty strings that were set on purpose. Writing and reading share the same
 * generated code, so a passing test shows that nothing is lost, not that the bytes match what a
 * server sends.
 */
#include "data/proto/api_account.pb.h"
#include "data/proto/api_progress.pb.h"
#include "data/proto/api_streak.pb.h"
#include "data/proto/clinical_case_content.pb.h"
#include "data/proto/practice_content.pb.h"
#include "data/proto/saved_quiz.pb.h"
#include "data/proto/user_progress_delta.pb.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

namespace {

namespace api = tavrimo::proto::api;
namespace progress = tavrimo::proto::progress;
namespace tasks = tavrimo::proto::tasks;
namespace saved = tavrimo::proto::saved;
namespace practice = tavrimo::proto::practice;

// Works for any generated message, as it needs only the common protobuf calls. A failed parse
// leaves this function but not the calling test, which goes on to its next message.
template <typename Message>
void expectRoundTrip(const Message &filled)
{
    const std::string bytes = filled.SerializeAsString();
    Message decoded;
    ASSERT_TRUE(decoded.ParseFromString(bytes));
    // Compares field by field. For fields that track presence, a value set to its default differs
    // from one never set, so a lost zero is noticed. The decoded message is printed on failure.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(decoded, filled)) << decoded.DebugString();
}

TEST(MessageRoundTripTest, AccountAndDevice)
{
    api::LoginEventOut login;
    login.set_token("t");
    // A negative id shows that the sign survives the encoding.
    login.set_userid(-5);
    login.set_response(api::LoginEventOut::maximumDevicesCountReached);
    // Cyrillic letters take two bytes each in UTF-8, so a length counted in letters would cut the
    // address short.
    login.set_email("врач@пример.рф");
    login.set_maximumdevicescount(3);
    expectRoundTrip(login);

    api::RestorePassword::ConfirmEmailEventOut confirmed;
    confirmed.set_response(api::RestorePassword::ConfirmEmailEventOut::newPasswordRequired);
    confirmed.set_token("reset");
    expectRoundTrip(confirmed);

    api::DeviceInfoSyncRequest device;
    device.set_deviceuid("uid");
    device.set_platform(api::IOS);
    device.set_pushtoken("push");
    device.set_pushtokenprovider(api::HUAWEI_APP_GALLERY);
    device.set_timezone("Asia/Yekaterinburg");
    device.set_currentcourseid("course");
    expectRoundTrip(device);
}

TEST(MessageRoundTripTest, StreakRemindersAndExamHistory)
{
    api::FinishStreakDayEventOut finished;
    finished.set_result(api::FinishStreakDayEventOut::TIME_ERROR);
    // The pointer leads into finished, which keeps ownership. Filling it is enough; nothing has to
    // be put back.
    api::StreakState *state = finished.mutable_streakstate();
    state->set_currentstreak(3);
    state->set_freezesremaining(1);
    // Repeated values are compared in order, so swapping the two days would fail.
    state->add_weekdaystatuses(api::StreakState::DAY_FROZEN);
    state->add_weekdaystatuses(api::StreakState::EMPTY);
    state->set_streakstatus(api::StreakState::FROZEN);
    state->set_motivationemoji("🔥");
    finished.set_rewardtext("Награда");
    expectRoundTrip(finished);

    api::SetStreakReminderScheduleResponse schedule;
    // The new entry belongs to schedule, so it can be filled after being added.
    api::StreakReminderTime *time = schedule.add_times();
    time->set_time("08:00");
    time->set_enabled(true);
    schedule.set_response(api::SetStreakReminderScheduleResponse::tooManyReminders);
    expectRoundTrip(schedule);

    api::GetExamHistoryResponse history;
    history.mutable_successexamsinfo()->set_passedcount(2);
    history.mutable_averagescoreinfo()->set_averagescoretrend(api::GetExamHistoryResponse::LITTLE_DECREASING);
    // 2^40 is 1,099,511,627,776, far above the 4,294,967,295 that 32 bits can hold, so a narrower
    // type anywhere on the way would show.
    history.set_totalexamstime(1ULL << 40);
    api::PassedExam *exam = history.add_passedexams();
    exam->set_examtype(api::passedCategories);
    // Also too wide for 32 bits, and the trailing 123 would reveal a loss of the low digits.
    exam->set_passedat(1'765'000'000'123);
    exam->set_scorepercent(87);
    expectRoundTrip(history);
}

TEST(MessageRoundTripTest, ProgressSyncWithEveryDeltaKind)
{
    api::UserProgressSyncEventOut out;
    out.set_servertimems(1'765'000'000'000);
    out.set_progressepoch(9);
    // Each kind gets one entry with just a field or two set. That is enough to notice a list that
    // is dropped or lands in another kind's field.
    out.add_completedblocks()->set_is_section(true);
    out.add_favoritequestions()->set_is_learned(true);
    out.add_questionmistakes()->set_havemistake(true);
    out.add_questionrarity()->set_appearances_count(4);
    out.add_favoritemulticases()->set_multi_case_id("case-1");
    progress::MultiCaseProgressDelta *medal = out.add_multicaseprogress();
    medal->set_medal(progress::SILVER);
    medal->set_total_questions_count(6);
    // 2^33 is 8,589,934,592, whose low 32 bits are all zero, so a cut to 32 bits would give 0
    // rather than a number that looks plausible.
    out.add_practicestationprogress()->set_station_id(1LL << 33);
    out.add_practicequestionrarity()->set_course_id("c");
    expectRoundTrip(out);

    api::CleanupUserProgressEvent cleanup;
    cleanup.add_blockstoremove()->set_issection(true);
    cleanup.add_multicasestoremove()->set_multicaseid("case-1");
    // The lists of things to remove are separate fields, and one entry in each shows that they
    // don't mix.
    cleanup.add_practicequestionstoremove()->set_questionid(77);
    expectRoundTrip(cleanup);
}

TEST(MessageRoundTripTest, ClinicalCaseContent)
{
    tasks::TasksInfo info;
    info.set_tasks_version(12);
    tasks::TaskProto *task = info.add_tasks();
    task->set_id("a1");
    // Text in this message is Cyrillic in some fields and Latin in others; both must come back
    // byte for byte.
    task->set_diagnosis("Пневмония");
    task->mutable_condition()->set_historyoflife("history");
    tasks::CustomConditionProto *extra = task->mutable_condition()->add_additional_conditions();
    extra->set_title("ЭКГ");
    extra->set_text("ритм синусовый");
    tasks::TestProto *test = task->add_tests();
    test->add_incorrect_answers("нет");
    // The answer and its explanation form one nested message, so they stay together however many
    // answers a test has.
    tasks::CorrectAnswerProto *answer = test->add_correct_answer();
    answer->set_answer("да");
    answer->set_explanation("потому что");
    // To the message this is ordinary text and must come back unchanged.
    test->set_result("--empty");
    test->set_newtype(tasks::TestProto::HEALING);
    tasks::TaskTopicProto *topic = info.add_topics();
    // Set to empty on purpose: this field tracks presence, so the copy must also have it set and
    // not merely read as empty.
    topic->set_subname("");
    // The topic refers to the task by its id alone. Protobuf doesn't check such links, so keeping
    // them consistent is up to whoever fills the message.
    topic->add_task_ids("a1");
    expectRoundTrip(info);
}

TEST(MessageRoundTripTest, SavedQuizAndPracticeQuiz)
{
    saved::Quiz quiz;
    quiz.set_course_id("c1");
    quiz.mutable_quiz_type()->mutable_correction_work()->set_is_after_streak_exam(true);
    // 0 is a real answer id here and has to stay apart from a question without an answer.
    quiz.add_quiz_questions()->set_answer_id(0);
    quiz.set_quiz_duration(2500);
    // A negative timer must come back as -1, neither dropped nor turned into a large positive
    // number.
    quiz.set_quiz_timer(-1);
    expectRoundTrip(quiz);

    saved::PracticeQuiz practiceQuiz;
    practiceQuiz.set_current_index(1);
    practiceQuiz.add_question_ids(5);
    // The same id 5 stands in two lists of different messages, and each list keeps its own copy.
    practiceQuiz.mutable_practice_quiz_type()->mutable_correction_work()->add_failed_question_ids(5);
    saved::PracticeQuestionLayout *layout = practiceQuiz.add_question_layouts();
    layout->add_left_item_ids(2);
    layout->add_right_item_ids(1);
    saved::PracticeQuestionProgress *pairs = practiceQuiz.add_progresses();
    pairs->set_result(saved::PROGRESS_RESULT_CORRECT);
    // Only the left side is set, which leaves a pair that is not matched yet; the right id must
    // not appear as 0 after parsing.
    pairs->mutable_match_pairs()->add_selected_pairs()->set_left_id(2);
    // A second progress entry of another kind: entries of one list may differ in kind, and the
    // selected id 0 still counts as a selection.
    practiceQuiz.add_progresses()->mutable_single_choice()->set_selected_answer_id(0);
    expectRoundTrip(practiceQuiz);
}

TEST(MessageRoundTripTest, PracticeContent)
{
    practice::PracticeData data;
    // The surrounding spaces have to survive, as nothing on the way may trim the text.
    data.set_hash(" h1 ");
    data.mutable_osce_document()->set_url("https://example.ru/osce.pdf");
    // Taking the mutable group makes this entry a group, even before any of its fields is set.
    practice::PracticeStationGroup *group = data.add_entries()->mutable_group();
    group->set_note("Группа");
    practice::PracticeStation *station = group->add_substations();
    station->set_id(3);
    station->mutable_materials()->add_official()->set_video_url("https://example.ru/v.mp4");
    // Each call in the chain creates the nested message it returns, so the question ends up inside
    // the station without further steps.
    practice::PracticeQuestion *question = station->mutable_materials()->add_tavrimo()->mutable_test()->add_questions();
    question->set_id(9);
    practice::MatchPairsQuestion *pairs = question->mutable_match_pairs();
    pairs->add_left_items()->set_text("лево");
    pairs->add_right_items()->set_text("право");
    // The items above were given text but no ids, so 1 and 2 point at nothing here; the message
    // carries the pair all the same.
    practice::CorrectMatchPair *pair = pairs->add_correct_pairs();
    pair->set_left_id(1);
    pair->set_right_id(2);
    expectRoundTrip(data);
}

} // namespace
