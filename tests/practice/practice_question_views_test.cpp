/*
 * Checks how a quiz in progress becomes view states, and how those states become QML properties
 * and gestures become actions. The first group builds a quiz with quizOf() and progress helpers
 * and runs the mapping functions on it. The second skips the mapping: it fills a question state by
 * hand and passes it to a widget factory, which picks a builder by the question's type. No QML is
 * loaded; the tests compare plain values, so property keys, gesture names and their argument order
 * are the contract being held.
 */
#include "practice/model/practice_question_progress.h"
#include "practice/screens/quiz/choice_question_view_builders.h"
#include "practice/screens/quiz/practice_question_widget_factory.h"
#include "practice/screens/quiz/practice_quiz_view_state.h"
#include "practice_fixtures.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace tavrimo;
using namespace practice_testing;
using State = AnswerViewModelState;

// Wraps the questions as station 1 of course "c". Progress entries are keyed by question id, not
// by position, and `currentIndex` is passed on unchecked so that a test can go past the end.
PracticeQuizInProgressState quizOf(QList<PracticeQuizQuestionPtr> questions, PracticeProgressEntries progress,
                                   int currentIndex = 0)
{
    return {std::make_shared<PracticeQuizContent>(
                PracticeQuizContent{CourseId{QStringLiteral("c")}, PracticeQuizTypeStation{1}, std::move(questions)}),
            std::make_shared<PracticeQuizSessionState>(currentIndex, std::move(progress))};
}

// nullopt means that nothing is selected yet.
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

// Collects the answer states of a choice cell in the order shown. A cell whose record has no
// `answers` gives an empty list, which then fails the comparison with the expected states.
QList<State> shownStates(const PracticeQuestionViewState &cell)
{
    QList<State> states;
    std::visit(
        [&](const auto &record) {
            // Decided at compile time for each alternative of the variant; a plain `if` would not
            // compile for records without the member.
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
    // After submitting, `success` is a right answer that was picked, `failed` a wrong one that was
    // picked and `corrected` a right one that was missed. With 1 and 2 right and 1 and 3 picked,
    // the four answers read success, corrected, failed, idle. Before submitting they stay idle
    // whatever is picked.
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
        // Stops the test here, as the next line reads the first cell.
        ASSERT_EQ(cells.size(), 1);
        EXPECT_EQ(shownStates(cells[0]), c.expected);
    }
}

TEST(PracticeQuestionViewStates, PagesKnowTheirPlaceAndAnIndexPastTheEndShowsTheLastPage)
{
    // Index 5 in a quiz of two: the page shown becomes the last one, 1, while the status carries
    // no current index at all. Only the first question is submitted, so it alone is listed as
    // answered, by its place 0 and not its id 1.
    const auto quiz = quizOf({singleChoice(1), multiChoice(2)}, {{1, single(1, true)}, {2, multi({}, false)}}, 5);
    const PracticeQuizViewState view = mapPracticeQuizViewState(quiz);
    ASSERT_EQ(view.cells.size(), 2);
    EXPECT_EQ(pageOf(view.cells[0]).currentIndex, 0);
    EXPECT_FALSE(pageOf(view.cells[0]).isLastQuestion);
    EXPECT_TRUE(pageOf(view.cells[1]).isLastQuestion);
    EXPECT_EQ(view.currentPage, 1);
    EXPECT_FALSE(view.status->currentIndex.has_value());
    EXPECT_EQ(view.status->answered, (QList<PracticeQuizAnsweredQuestion>{{0, false}}));
    // Nothing is selected in the second question, so there is nothing to submit.
    EXPECT_FALSE(std::get<MultiChoiceQuestionState>(view.cells[1]).canSubmit());
}

TEST(PracticeQuestionViewStates, AQuestionWithoutItsKindOfProgressFailsTheMapping)
{
    // The entry is found under id 7 but is of the single-choice kind, so the lookup must fail by
    // type and not by a missing key.
    const auto quiz = quizOf({multiChoice(7)}, {{7, single(1, false)}});
    try {
        mapPracticeQuestionStates(quiz);
        FAIL() << "mapped";
    } catch (const std::runtime_error &error) {
        // The wording is compared in full, including the expected progress type and the question
        // id.
        EXPECT_STREQ(error.what(), "No MultiChoiceQuestionProgress for questionId=7");
    }
}

TEST(PracticeQuestionViewRegistry, AKindWithoutABuilderShowsNothingAndALaterBuilderReplaces)
{
    // Claims the ordering type, which the standard registry also serves; its address is a marker
    // to compare and is not loaded.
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
    const PracticeQuestionWidgetFactory choiceOnly(
        PracticeQuestionTypeUiRegistry({std::make_shared<PracticeSingleChoiceQuestionViewBuilder>()}));
    // Without a builder for the type, the factory gives an empty address and no action instead of
    // failing.
    EXPECT_TRUE(choiceOnly.build(ordering).view.isEmpty());
    EXPECT_FALSE(choiceOnly.action(ordering, QStringLiteral("tap"), {1}).has_value());
    EXPECT_FALSE(standard.build(ordering).view.isEmpty());

    // Two builders of one type are accepted together, and the page then comes from Marked.
    const PracticeQuestionWidgetFactory replaced(
        PracticeQuestionTypeUiRegistry({std::make_shared<Marked>(), std::make_shared<Marked>()}));
    EXPECT_EQ(replaced.build(ordering).view, QUrl(QStringLiteral("qrc:/marked.qml")));

    SingleChoiceQuestionState choice;
    choice.question = singleChoice(1);
    EXPECT_FALSE(standard.build(choice).view.isEmpty());
    EXPECT_EQ(standard.action(choice, QStringLiteral("answer"), {2}), PracticeQuestionAction(ChoiceAnswerAction{2}));
    // A gesture the builder does not know gives no action, even with arguments that would suit
    // "answer".
    EXPECT_FALSE(standard.action(choice, QStringLiteral("unknown"), {2}).has_value());
}

TEST(PracticeQuestionViewRegistry, OrderingGesturesBecomeTheirEditsAndNothingElse)
{
    OrderingQuestionState ordering;
    ordering.question = practice_testing::ordering(3);
    const PracticeQuestionWidgetFactory factory(PracticeQuestionTypeUiRegistry::standard());
    struct Case {
        const char *gesture;
        QVariantList arguments;
        std::optional<PracticeQuestionAction> expected;
    };
    // The first three rows fix the argument order: "place" with 4 and 2 becomes
    // OrderingPlaceAnswerAction{4, 2}. The rest must give nothing: "place" lacks its second
    // argument, "reorder" has a text that is no number, and "answer" belongs to choice questions.
    const QList<Case> cases{
        {"tap", {4}, OrderingTapAnswerAction{4}},
        {"place", {4, 2}, OrderingPlaceAnswerAction{4, 2}},
        {"reorder", {0, 3}, OrderingReorderSlotsAction{0, 3}},
        {"place", {4}, std::nullopt},
        {"reorder", {0, QStringLiteral("вниз")}, std::nullopt},
        {"answer", {4}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gesture);
        EXPECT_EQ(factory.action(ordering, QString::fromLatin1(c.gesture), c.arguments), c.expected);
    }
}

TEST(PracticeQuestionViewRegistry, AnOrderingPageShowsItsSlotsBankAndTheRightOrderOnlyAfterAWrongAnswer)
{
    OrderingQuestionState state;
    // Four answers but a right order of three, whose last id 9 names none of them.
    state.question = practice_testing::ordering(5, {2, 1, 9});
    state.currentIndex = 3;
    // The middle slot is free. Answers 1 and 3 are placed, so the bank is left with 2 and 4; the
    // page number shown is the index 3 plus one.
    state.currentSlots = {1, std::nullopt, 3};
    const PracticeQuestionWidgetFactory factory(PracticeQuestionTypeUiRegistry::standard());

    // Reads one key from each row of a list property; a row without that key gives an empty
    // string.
    const auto texts = [](const QVariant &list, const char *key) {
        QStringList out;
        for (const QVariant &row : list.toList())
            out << row.toMap()[QString::fromLatin1(key)].toString();
        return out;
    };
    QVariantMap shown = factory.build(state).properties;
    EXPECT_EQ(shown["questionLine"], QStringLiteral("4. Порядок"));
    EXPECT_EQ(texts(shown["slots"], "text"), (QStringList{"Ответ 1", "", "Ответ 3"}));
    EXPECT_EQ(texts(shown["bank"], "text"), (QStringList{"Ответ 2", "Ответ 4"}));
    EXPECT_FALSE(shown["canSubmit"].toBool()) << "a slot is free";
    EXPECT_TRUE(shown["correctOrder"].toStringList().isEmpty());

    state.currentSlots = {1, 2, 3};
    EXPECT_TRUE(factory.build(state).properties["canSubmit"].toBool());

    state.isSubmitted = true;
    state.currentResult = false;
    // The verdicts are taken from the state and not worked out again: the third slot holds 3 where
    // 9 is right, yet its missing verdict is shown as "none".
    state.slotResults = {false, false, std::nullopt};
    shown = factory.build(state).properties;
    EXPECT_FALSE(shown["canSubmit"].toBool());
    EXPECT_EQ(texts(shown["slots"], "result"), (QStringList{"wrong", "wrong", "none"}));
    // An id of the right order that names no answer is shown as the id.
    EXPECT_EQ(shown["correctOrder"].toStringList(), (QStringList{"Ответ 2", "Ответ 1", "9"}));

    // With a right result there is nothing to correct, so the list is empty again although the
    // question is still submitted.
    state.currentResult = true;
    EXPECT_TRUE(factory.build(state).properties["correctOrder"].toStringList().isEmpty());
}

TEST(PracticeQuestionViewRegistry, MatchPairsGesturesBecomeTheirEditsAndTheWrongPairsShowOnlyOnceJudged)
{
    MatchPairsQuestionState state;
    // Left and right ids differ, so a mix-up of the two sides would show. The last pair points to
    // 99, which is not among the right items.
    state.question = std::make_shared<MatchPairsPracticeQuizQuestion>(
        4, QStringLiteral("Пары"), QList<PracticeQuizAnswer>{{1, "Л1"}, {2, "Л2"}, {3, "Л3"}},
        QList<PracticeQuizAnswer>{{11, "П1"}, {12, "П2"}, {13, "П3"}},
        QList<PracticeMatchPair>{{1, 11}, {2, 12}, {3, 99}});
    state.selectedRightByLeftId = {{1, 11}, {2, 13}, {3, std::nullopt}};
    state.matchedLeftIds = {1, 2};
    state.matchedRightIds = {11, 13};
    const PracticeQuestionWidgetFactory factory(PracticeQuestionTypeUiRegistry::standard());

    // The left id comes first, then the right one; "unpair" needs the left id alone.
    EXPECT_EQ(factory.action(state, QStringLiteral("pair"), {2, 12}),
              PracticeQuestionAction(MatchPairsPairSelectedAction{2, 12}));
    EXPECT_EQ(factory.action(state, QStringLiteral("unpair"), {2}),
              PracticeQuestionAction(MatchPairsPairRemovedAction{2}));
    EXPECT_FALSE(factory.action(state, QStringLiteral("pair"), {2}).has_value());
    EXPECT_FALSE(factory.action(state, QStringLiteral("tap"), {2}).has_value());

    QVariantMap shown = factory.build(state).properties;
    EXPECT_FALSE(shown["canSubmit"].toBool()) << "a left item is unpaired";
    // Row 1 is left item 2, paired with 13. An unpaired item has the partner -1, because QML gets
    // a plain number here.
    EXPECT_EQ(shown["leftItems"].toList()[1].toMap()["partner"], 13);
    EXPECT_EQ(shown["leftItems"].toList()[2].toMap()["partner"], -1);
    EXPECT_TRUE(shown["wrongPairs"].toList().isEmpty());

    // Gives the third left item a partner. The matched left ids are a separate field, so they are
    // updated by hand as well; canSubmit turns true with the matched right ids left as they were.
    state.selectedRightByLeftId[2].second = 12;
    state.matchedLeftIds.insert(3);
    EXPECT_TRUE(factory.build(state).properties["canSubmit"].toBool());

    state.isSubmitted = true;
    shown = factory.build(state).properties;
    EXPECT_FALSE(shown["canSubmit"].toBool());
    // The second pair was wrong; the third's right partner names no item, so it has nothing to show.
    const QVariantList wrong = shown["wrongPairs"].toList();
    // Chosen 11, 13, 12 against right 11, 12, 99: the first pair is correct, the second is listed
    // and the third is left out.
    ASSERT_EQ(wrong.size(), 1);
    EXPECT_EQ(wrong[0].toMap()["left"], QStringLiteral("Л2"));
    // The row names the right partner, П2, and not the chosen П3.
    EXPECT_EQ(wrong[0].toMap()["right"], QStringLiteral("П2"));

    MatchPairsQuestionState empty;
    empty.question = std::make_shared<MatchPairsPracticeQuizQuestion>(
        5, QStringLiteral("Пусто"), QList<PracticeQuizAnswer>{}, QList<PracticeQuizAnswer>{{1, "П"}},
        QList<PracticeMatchPair>{});
    // With no left items, "none is unpaired" would hold trivially, so canSubmit() has to refuse
    // the empty case.
    EXPECT_FALSE(empty.canSubmit()) << "no left items can never be submitted";
}

} // namespace
