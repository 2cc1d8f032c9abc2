/*
 * Checks plain value rules of the quiz domain, with no engine or timers running. They cover when a
 * question counts as answered correctly, how time spent grows from an absent value, how quiz types
 * compare and hash, and how a percentage is cut. The tests are independent and share only a course
 * id and a two-answer question.
 */
#include "quiz/domain/quiz_state.h"

#include <gtest/gtest.h>

using namespace tavrimo;
using namespace std::chrono_literals;

namespace {

const CourseId kCourse{QStringLiteral("therapy")};

// Answer 1 is the right one and answer 2 the wrong one, so a test picks the outcome by id.
Question question(int id)
{
    return Question(QuestionId{id, kCourse}, id, QStringLiteral("Вопрос"),
                    {Answer(1, QStringLiteral("Да"), true), Answer(2, QStringLiteral("Нет"), false)}, std::nullopt);
}

TEST(QuizModel, AnExamQuestionIsCorrectOnlyWithTheCorrectAnswerChosen)
{
    const ExamQuestion unanswered{question(1), std::nullopt};
    EXPECT_FALSE(unanswered.isCorrect());
    EXPECT_TRUE(unanswered.copyWith(1).isCorrect());
    EXPECT_FALSE(unanswered.copyWith(2).isCorrect());
    EXPECT_FALSE(unanswered.copyWith(0).isCorrect()) << "no answer has id 0";
}

TEST(QuizModel, ElapsedTimeStartsFromNothingWhenAbsent)
{
    const QuizStateInProgress state{
        kCourse,     QuizTypeNonStop{}, {{question(1), std::nullopt}}, QuestionId{1, kCourse}, QuizTimerNoTimer{},
        std::nullopt};
    EXPECT_EQ(state.incrementQuizDuration(1500ms).quizDuration, QuizDuration(1500ms));
}

TEST(QuizModel, QuizTypesCompareByTheirFields)
{
    const QuestionId a{1, kCourse};
    const QuestionId b{2, kCourse};
    EXPECT_EQ(QuizType(QuizTypeCorrectionWork({a, b}, false)), QuizType(QuizTypeCorrectionWork({b, a}, false)));
    // Equal values must hash alike, or a hash container could hold the same quiz type twice.
    EXPECT_EQ(qHash(QuizType(QuizTypeCorrectionWork({a, b}, false))),
              qHash(QuizType(QuizTypeCorrectionWork({b, a}, false))));
    EXPECT_NE(QuizType(QuizTypeCorrectionWork({a}, false)), QuizType(QuizTypeCorrectionWork({a}, true)));
    EXPECT_EQ(QuizType(QuizTypeFavorites{std::nullopt, true}), QuizType(QuizTypeFavorites{std::nullopt, true}));
    EXPECT_NE(QuizType(QuizTypeFavorites{std::nullopt, true}), QuizType(QuizTypeFavorites{10, true}));
    EXPECT_NE(QuizType(QuizTypeTraining{{3, kCourse, false}}), QuizType(QuizTypeTraining{{3, kCourse, true}}));
    EXPECT_NE(QuizType(QuizTypeTraining{{3, kCourse, false}}), QuizType(QuizTypeShortExam{{3, kCourse, false}}));
}

TEST(QuizModel, PercentIsTruncatedAndExact)
{
    struct Case {
        int correct;
        int total;
        int percent;
    };
    // A zero total gives 0 instead of dividing by zero, and 10 of 80, which is 12.5, is cut to 12.
    // 29 and 57 of 100 catch floating-point arithmetic: 0.29 * 100 comes to just under 29 and
    // would be cut to 28.
    for (const Case &c : {Case{0, 0, 0}, Case{699, 1000, 69}, Case{10, 80, 12}, Case{29, 100, 29}, Case{57, 100, 57},
                          Case{80, 80, 100}}) {
        EXPECT_EQ(percentOf(c.correct, c.total), c.percent) << c.correct << " of " << c.total;
    }
}

TEST(QuizModel, ReasonsHaveTheirTextForm)
{
    EXPECT_EQ(toString(QuizStateFinishedReason::timeIsOver), QStringLiteral("QuizStateFinishedReason.timeIsOver"));
}

} // namespace
