#include "practice/model/practice_question_progress.h"
#include "practice/views/practice_question_widget_factory.h"
#include "practice/views/practice_quiz_view_state.h"
#include "practice_fixtures.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace tavrimo;
using namespace practice_testing;
using State = AnswerViewModelState;

PracticeQuizInProgressState quizOf(QList<PracticeQuizQuestionPtr> questions, PracticeProgressEntries progress,
                                   int currentIndex = 0)
{
    return {std::make_shared<PracticeQuizContent>(
                PracticeQuizContent{CourseId{QStringLiteral("c")}, PracticeQuizTypeStation{1}, std::move(questions)}),
            std::make_shared<PracticeQuizSessionState>(currentIndex, std::move(progress))};
}

std::shared_ptr<SingleChoiceQuestionProgress> single(std::optional<int> selected, bool submitted)
{
    auto progress = std::make_shared<SingleChoiceQuestionProgress>();
    progress->selectedAnswerId = selected;
    progress->isSubmitted = submitted;
    return progress;
}

std::shared_ptr<MultiChoiceQuestionProgress> multi(QList<int> selected, bool submitted)
{
    auto progress = std::make_shared<MultiChoiceQuestionProgress>();
    progress->selectedAnswerIds = std::move(selected);
    progress->isSubmitted = submitted;
    return progress;
}

QList<State> shownStates(const PracticeQuestionViewState &cell)
{
    QList<State> states;
    std::visit(
        [&](const auto &record) {
            if constexpr (requires { record.answers; }) {
                for (const PracticeChoiceAnswerState &answer : record.answers)
                    states.append(answer.state);
            }
        },
        cell);
    return states;
}

TEST(PracticeQuestionViewStates, ChoiceAnswersShowTheirVerdictOnlyOnceSubmitted)
{
    struct Case {
        const char *name;
        PracticeQuizQuestionPtr question;
        PracticeQuestionProgressPtr progress;
        QList<State> expected;
    };
    const QList<Case> cases{
        {"single, not submitted", singleChoice(1, 1), single(3, false), {State::idle, State::idle, State::idle}},
        {"single, wrong", singleChoice(1, 1), single(3, true), {State::corrected, State::idle, State::failed}},
        {"single, right", singleChoice(1, 2), single(2, true), {State::idle, State::success, State::idle}},
        {"multi, one right one wrong of two right",
         multiChoice(1, {1, 2}),
         multi({1, 3}, true),
         {State::success, State::corrected, State::failed, State::idle}},
        {"multi, not submitted", multiChoice(1, {1, 2}), multi({1, 3}, false), QList<State>(4, State::idle)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<PracticeQuestionViewState> cells =
            mapPracticeQuestionStates(quizOf({c.question}, {{1, c.progress}}));
        ASSERT_EQ(cells.size(), 1);
        EXPECT_EQ(shownStates(cells[0]), c.expected);
    }
}

TEST(PracticeQuestionViewStates, PagesKnowTheirPlaceAndAnIndexPastTheEndShowsTheLastPage)
{
    const auto quiz = quizOf({singleChoice(1), multiChoice(2)}, {{1, single(1, true)}, {2, multi({}, false)}}, 5);
    const PracticeQuizViewState view = mapPracticeQuizViewState(quiz);
    ASSERT_EQ(view.cells.size(), 2);
    EXPECT_EQ(pageOf(view.cells[0]).currentIndex, 0);
    EXPECT_FALSE(pageOf(view.cells[0]).isLastQuestion);
    EXPECT_TRUE(pageOf(view.cells[1]).isLastQuestion);
    EXPECT_EQ(view.currentPage, 1);
    EXPECT_FALSE(view.status->currentIndex.has_value());
    EXPECT_EQ(view.status->answered, (QList<PracticeQuizAnsweredQuestion>{{0, false}}));
    EXPECT_FALSE(std::get<MultiChoiceQuestionState>(view.cells[1]).canSubmit());
}

TEST(PracticeQuestionViewStates, AQuestionWithoutItsKindOfProgressFailsTheMapping)
{
    const auto quiz = quizOf({multiChoice(7)}, {{7, single(1, false)}});
    try {
        mapPracticeQuestionStates(quiz);
        FAIL() << "mapped";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "No MultiChoiceQuestionProgress for questionId=7");
    }
}

TEST(PracticeQuestionViewRegistry, AKindWithoutABuilderShowsNothingAndALaterBuilderReplaces)
{
    struct Marked final : PracticeQuestionViewBuilder {
        std::type_index questionType() const override { return typeid(OrderingPracticeQuizQuestion); }
        PracticeQuestionView build(const PracticeQuestionViewState &) const override
        {
            return {QUrl(QStringLiteral("qrc:/marked.qml")), {}};
        }
        std::optional<PracticeQuestionAction> action(const QString &, const QVariantList &) const override
        {
            return OrderingTapAnswerAction{9};
        }
    };
    OrderingQuestionState ordering;
    ordering.question = practice_testing::ordering(3);

    const PracticeQuestionWidgetFactory standard(PracticeQuestionTypeUiRegistry::standard());
    EXPECT_TRUE(standard.build(ordering).view.isEmpty());
    EXPECT_FALSE(standard.action(ordering, QStringLiteral("answer"), {1}).has_value());

    const PracticeQuestionWidgetFactory replaced(
        PracticeQuestionTypeUiRegistry({std::make_shared<Marked>(), std::make_shared<Marked>()}));
    EXPECT_EQ(replaced.build(ordering).view, QUrl(QStringLiteral("qrc:/marked.qml")));

    SingleChoiceQuestionState choice;
    choice.question = singleChoice(1);
    EXPECT_FALSE(standard.build(choice).view.isEmpty());
    EXPECT_EQ(standard.action(choice, QStringLiteral("answer"), {2}), PracticeQuestionAction(ChoiceAnswerAction{2}));
    EXPECT_FALSE(standard.action(choice, QStringLiteral("unknown"), {2}).has_value());
}

} // namespace
