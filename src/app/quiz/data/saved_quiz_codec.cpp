/*
 * Turns a quiz in progress into the bytes of one Quiz message and back. Encoding appends three
 * stretches to one string: the fields before the questions, the questions one at a time, then the
 * fields after them. Decoding parses the whole message and checks it while copying, throwing
 * SavedQuizError at the first rule it breaks. A returned SavedQuiz therefore has a known type, at
 * least one question, and a current question and unwritten answers that belong to its list.
 * Questions travel as ids with their chosen answers, without their contents.
 */
#include "quiz/data/saved_quiz_codec.h"

#include "common/overloaded.h"
#include "data/proto/saved_quiz.pb.h"

#include <QSet>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

namespace tavrimo {

namespace saved = tavrimo::proto::saved;

namespace {

void writePackId(saved::QuestionsPackId *out, const QuestionsPackId &packId)
{
    out->set_pack_id(packId.id);
    out->set_course_id(packId.courseId.id.toStdString());
    out->set_is_section(packId.isSection);
}

QuestionsPackId readPackId(const saved::QuestionsPackId &in)
{
    return {in.pack_id(), CourseId{QString::fromStdString(in.course_id())}, in.is_section()};
}

// Each quiz type has its own field in a oneof, and a mutable_ call selects it even when nothing is
// set inside, so types without data are stored as empty messages. There is no catch-all lambda: a
// new alternative needs one here and a matching case in readQuizType, or its saved quiz would not
// load.
void writeQuizType(saved::QuizType *out, const QuizType &type)
{
    std::visit(
        Overloaded{
            [out](const QuizTypeExam &) { out->mutable_exam(); },
            [out](const QuizTypeExamForPassedQuestionPacks &) { out->mutable_exam_passed_question_packs(); },
            [out](const QuizTypeVelmoraExam &) { out->mutable_velmora_exam(); },
            [out](const QuizTypeShortExam &t) { writePackId(out->mutable_short_exam()->mutable_pack_id(), t.packId); },
            [out](const QuizTypeTraining &t) { writePackId(out->mutable_training()->mutable_pack_id(), t.packId); },
            [out](const QuizTypeFavorites &) { out->mutable_favorites(); },
            [out](const QuizTypeFavoritesInPack &t) {
                writePackId(out->mutable_favorites_in_pack()->mutable_pack_id(), t.packId);
            },
            [out](const QuizTypeMistakesInPack &t) {
                writePackId(out->mutable_mistakes_in_pack()->mutable_pack_id(), t.packId);
            },
            [out](const QuizTypeFavoritesAndMistakesInPack &t) {
                writePackId(out->mutable_favorites_and_mistakes_in_pack()->mutable_pack_id(), t.packId);
            },
            [out](const QuizTypeCorrectionWork &t) {
                out->mutable_correction_work()->set_is_after_streak_exam(t.isAfterStreakExam());
            },
            [out](const QuizTypeMarathon &) { out->mutable_marathon(); },
            [out](const QuizTypeRare &) { out->mutable_rare(); },
            [out](const QuizTypeMistakes &) { out->mutable_mistakes(); },
            [out](const QuizTypeNonStop &) { out->mutable_non_stop(); },
            [out](const QuizTypeSprint &) { out->mutable_sprint(); },
            [out](const QuizTypeStreakExam &) { out->mutable_streak_exam(); },
        },
        type);
}

QuizType readQuizType(const saved::QuizType &in)
{
    using T = saved::QuizType;
    switch (in.type_case()) {
    case T::kExam:
        return QuizTypeExam{};
    case T::kExamPassedQuestionPacks:
        return QuizTypeExamForPassedQuestionPacks{};
    case T::kVelmoraExam:
        return QuizTypeVelmoraExam{};
    case T::kShortExam:
        return QuizTypeShortExam{readPackId(in.short_exam().pack_id())};
    case T::kTraining:
        return QuizTypeTraining{readPackId(in.training().pack_id())};
    case T::kFavorites:
        // The message holds no details for favourites, so this type comes back with these fixed
        // values whatever the running quiz had.
        return QuizTypeFavorites{std::nullopt, false};
    case T::kFavoritesInPack:
        return QuizTypeFavoritesInPack{readPackId(in.favorites_in_pack().pack_id())};
    case T::kMistakesInPack:
        return QuizTypeMistakesInPack{readPackId(in.mistakes_in_pack().pack_id())};
    case T::kFavoritesAndMistakesInPack:
        return QuizTypeFavoritesAndMistakesInPack{readPackId(in.favorites_and_mistakes_in_pack().pack_id())};
    case T::kCorrectionWork:
        // Only the streak flag is stored with the type. The id set comes back empty, and the
        // questions to correct are those in the quiz's own list.
        return QuizTypeCorrectionWork({}, in.correction_work().is_after_streak_exam());
    case T::kMarathon:
        return QuizTypeMarathon{};
    case T::kRare:
        return QuizTypeRare{};
    case T::kMistakes:
        return QuizTypeMistakes{};
    case T::kNonStop:
        return QuizTypeNonStop{};
    case T::kSprint:
        return QuizTypeSprint{};
    case T::kStreakExam:
        return QuizTypeStreakExam{};
    // Also reached when the bytes hold a type field this schema does not know, since protobuf then
    // leaves the oneof unset.
    case T::TYPE_NOT_SET:
        break;
    }
    throw SavedQuizError("Unknown quiz type");
}

} // namespace

QByteArray encodeSavedQuiz(const QuizStateInProgress &state)
{
    // Written on every change of a quiz over a whole course: the questions go out through one reused
    // message instead of a message each, between the fields before and after them, so the bytes are
    // those of the whole message serialized at once.
    saved::Quiz head;
    head.set_course_id(state.courseId.id.toStdString());
    writeQuizType(head.mutable_quiz_type(), state.quizType);
    saved::Quiz tail;
    tail.set_current_question_id(state.currentQuestionId.id);
    if (state.quizDuration)
        tail.set_quiz_duration(int(state.quizDuration->count()));
    const auto *timer = std::get_if<QuizTimerHasTimer>(&state.quizTimer);
    // -1 stands for no countdown, which keeps it apart from 0, a countdown with no seconds left.
    tail.set_quiz_timer(timer ? timer->seconds : -1);
    // decodeSavedQuiz refuses an entry without an answer id or with a question outside
    // examQuestions, so each item here has to be an answered question of this quiz.
    for (const ExamQuestion &answer : state.unwrittenAnswers) {
        saved::QuizQuestion *entry = tail.add_unwritten_answers();
        entry->set_question_id(answer.question.id().id);
        if (answer.answerId)
            entry->set_answer_id(*answer.answerId);
    }
    tail.set_quiz_id(state.quizId.toStdString());

    std::string bytes;
    {
        // The inner block must end before `bytes` is read: the streams reserve buffer space ahead
        // of the data, and only their destruction cuts the string to what was written.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream out(&stream);
        head.SerializeToCodedStream(&out);
        saved::QuizQuestion entry;
        for (const ExamQuestion &examQuestion : state.examQuestions) {
            entry.set_question_id(examQuestion.question.id().id);
            // The message is reused, so an old answer has to be cleared: after question 7 with
            // answer 2, an unanswered question 8 would otherwise be saved with answer 2 as well.
            if (examQuestion.answerId)
                entry.set_answer_id(*examQuestion.answerId);
            else
                entry.clear_answer_id();
            entry.ByteSizeLong(); // the length prefix is taken from the size this caches
            google::protobuf::internal::WireFormatLite::WriteMessage(saved::Quiz::kQuizQuestionsFieldNumber, entry,
                                                                     &out);
        }
        tail.SerializeToCodedStream(&out);
    }
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

SavedQuiz decodeSavedQuiz(const QByteArray &bytes)
{
    saved::Quiz quiz;
    // Zero bytes end in SavedQuizError too: even where they parse as an empty message,
    // readQuizType finds no type set.
    if (!quiz.ParseFromArray(bytes.constData(), int(bytes.size())))
        throw SavedQuizError("the saved quiz cannot be decoded");

    SavedQuiz result;
    result.courseId = CourseId{QString::fromStdString(quiz.course_id())};
    result.quizType = readQuizType(quiz.quiz_type());
    if (quiz.quiz_questions_size() == 0)
        throw SavedQuizError("the saved quiz has no questions");

    // Holds the question ids for the membership checks below, so the questions have to be read
    // before the unwritten answers and the current question.
    QSet<int> ids;
    result.questions.reserve(quiz.quiz_questions_size());
    for (const saved::QuizQuestion &in : quiz.quiz_questions()) {
        ids.insert(in.question_id());
        result.questions.append(
            {in.question_id(), in.has_answer_id() ? std::optional<int>(in.answer_id()) : std::nullopt});
    }
    for (const saved::QuizQuestion &in : quiz.unwritten_answers()) {
        if (!ids.contains(in.question_id()) || !in.has_answer_id())
            throw SavedQuizError("an unwritten answer of the saved quiz is not an answer to one of its questions");
        result.unwrittenAnswers.append({in.question_id(), in.answer_id()});
    }
    result.quizId = QString::fromStdString(quiz.quiz_id());
    result.currentQuestionId = quiz.current_question_id();
    if (!ids.contains(result.currentQuestionId))
        throw SavedQuizError("the current question of the saved quiz is not one of its questions");
    // Only -1 (no countdown) may be negative: anything else would run a countdown or a duration backwards.
    if (quiz.has_quiz_duration()) {
        if (quiz.quiz_duration() < 0)
            throw SavedQuizError("the saved quiz has a negative duration");
        result.quizDuration = QuizDuration(quiz.quiz_duration());
    }
    // For example, -1 gives no timer, 0 and 90 give a countdown with that many seconds left, and
    // -5 is refused.
    if (quiz.quiz_timer() == -1)
        result.quizTimer = QuizTimerNoTimer{};
    else if (quiz.quiz_timer() < 0)
        throw SavedQuizError("the saved quiz has a negative remaining time");
    else
        result.quizTimer = QuizTimerHasTimer{quiz.quiz_timer()};
    return result;
}

} // namespace tavrimo
