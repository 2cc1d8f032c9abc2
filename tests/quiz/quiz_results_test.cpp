/*
 * Checks what the two pages after a quiz show and do. A state made by finishedQuiz goes straight
 * into buildQuizResults, whose parts are turned into short texts by the describe overloads and
 * compared with a table row. The cubit tests go a longer way: the finished state is saved in the
 * engine fixture's state store, the cubit is created, queued events are run, and only then is its
 * state read. The pages' navigation lands in a recording router, while a correction work started
 * from the details runs in the fixture's own engine.
 */
#include "fake_content.h"
#include "quiz_engine_fixture.h"

#include "domain/user_progress/change_question_favorite_use_case.h"
#include "quiz/domain/start_quiz_use_case.h"
#include "quiz/screens/results/detailed_results_cubit.h"
#include "quiz/screens/results/quiz_results_builder.h"
#include "quiz/screens/results/quiz_results_cubit.h"
#include "quiz/screens/results/quiz_results_router.h"
#include "support/await.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace quiz_testing;
using namespace std::chrono_literals;

namespace {

const CourseId course{QStringLiteral("therapy")};
// Its id shows up again in the expected button text, "markAsCompleted(7)".
const QuestionsPackId block{7, course, false};

// `correct` questions answered right, then `wrong` answered wrong, then `unanswered` without an answer.
QuizStateFinished finishedQuiz(QuizType type, int correct, int wrong, int unanswered = 0,
                               std::chrono::milliseconds duration = 0ms, QuizTimer timer = QuizTimerNoTimer{})
{
    QuizStateFinished finished;
    finished.quizType = std::move(type);
    const QList<Question> questions = makeQuestions(course, correct + wrong + unanswered);
    // The position alone decides the answer. With 2 correct, 1 wrong and 2 unanswered, positions 0
    // and 1 get answer 1, position 2 gets answer 2, and positions 3 and 4 keep an empty optional.
    for (int i = 0; i < questions.size(); ++i) {
        std::optional<int> answer;
        if (i < correct)
            answer = 1;
        else if (i < correct + wrong)
            answer = 2;
        finished.examQuestions.append(ExamQuestion{questions.at(i), answer});
        // Unanswered questions count as wrong too. An exam of 70 right, 20 wrong and 10 unanswered
        // therefore has 30 wrong ids, the number of mistakes its table row expects.
        if (i >= correct)
            finished.wrongQuestionIds.insert(questions.at(i).id());
    }
    finished.correctCount = correct;
    finished.questionsCount = correct + wrong + unanswered;
    // The percentage is cut, not rounded, and an empty quiz gets 0, so a sprint that ran out
    // before any answer is a valid input.
    finished.percent = percentOf(finished.correctCount, finished.questionsCount);
    finished.quizDuration = duration;
    finished.quizTimer = timer;
    return finished;
}

// Text makes a failed comparison readable and lets a table row hold its expectation as one string.
std::string describe(const ChartState &chart)
{
    if (const auto *waves = std::get_if<WavesChartState>(&chart))
        return "waves(" + std::to_string(waves->count) + ")";
    // std::get throws when the variant holds neither of the two kinds handled here, so a new kind
    // of chart fails the tests instead of passing under a wrong description.
    const auto &c = std::get<CircularChartState>(chart);
    // The colour is written as its enum number. Expected texts are therefore built through this
    // same function and not typed by hand, so that reordering the enum does not break them.
    return "circular(" + std::to_string(c.progressPercent) + "%, " + std::to_string(c.completedCount) + "/"
        + std::to_string(c.totalCount) + ", color " + std::to_string(static_cast<int>(c.color)) + ")";
}

std::string describe(const AdditionalInfo &info)
{
    if (const auto *list = std::get_if<AdditionalInfoStatisticList>(&info)) {
        std::string out = "statisticList(";
        // Each metric ends with a semicolon and they are joined in list order, so a missing, extra
        // or swapped metric changes the text.
        for (const StatisticMetric &metric : list->metrics)
            out += (metric.title() + u'=' + metric.value() + u';').toStdString();
        return out + ")";
    }
    // Only the wording is compared: two text types with the same wording would give the same
    // description.
    if (const auto *text = std::get_if<AdditionalInfoText>(&info))
        return "text(" + textOf(text->text).toStdString() + ")";
    if (const auto *blocks = std::get_if<AdditionalInfoBlocks>(&info))
        return "infoBlocks(" + std::to_string(blocks->mistakesCount)
            + (blocks->markMistakesGreen ? ", green, " : ", red, ") + std::to_string(blocks->totalDuration.count())
            + "s)";
    const auto &block = std::get<AdditionalInfoMistakesBlock>(info);
    return "mistakesBlock(" + std::to_string(block.mistakesCount) + (block.markMistakesGreen ? ", green, " : ", red, ")
        + textOf(block.text).toStdString() + ")";
}

std::string describe(const QuizResultsBottomButton &button)
{
    if (const auto *mark = std::get_if<QuizResultsBottomButtonMarkAsCompleted>(&button))
        return "markAsCompleted(" + std::to_string(mark->packId.id) + ")";
    // Whatever is not the marking button is described as showing the details, so a third kind of
    // button would need a branch of its own above.
    return "showDetails";
}

// One row of the table: the two arguments of buildQuizResults, then the four parts expected of its
// result. The chart, the additional information and the button are in the form that describe gives
// them.
struct Case {
    std::string name;
    QuizStateFinished finished;
    bool blockCompleted;
    const char *title;
    std::string chart;
    std::string additionalInfo;
    std::string button;
};

const char *const sprintTitle = "Результат спринта";

std::vector<Case> cases()
{
    const std::string details = "showDetails";
    // The arguments are the percentage, the completed count and the total. The rows fix the colour
    // limits from both sides: 69 is red, 70 and 80 are yellow, 90 and above are green.
    const auto red = [](int p, int c, int t) { return describe(CircularChartState{p, c, t, ChartColor::red}); };
    const auto yellow = [](int p, int c, int t) { return describe(CircularChartState{p, c, t, ChartColor::yellow}); };
    const auto green = [](int p, int c, int t) { return describe(CircularChartState{p, c, t, ChartColor::green}); };
    const auto text = [](AdditionalInfoTextType type) { return describe(AdditionalInfoText{type}); };
    // The flag says whether the number of mistakes is marked green, and it follows other limits
    // than the chart. Favourites at 90 have a green chart but a red mark, and the mark turns green
    // at 91. Training at 90 keeps a red mark, and at 100 it is green.
    const auto mistakes = [](int count, bool green, MistakesBlockText text) {
        return describe(AdditionalInfoMistakesBlock{count, green, text});
    };
    // The exam rows give the seconds left, while the page shows the time used out of 3600: 1500
    // left gives 2100 s, 0 left gives 3600 s and 3599 left gives 1 s.
    const auto timer = [](int seconds) { return QuizTimer(QuizTimerHasTimer{seconds}); };
    // Times and averages are cut to whole seconds: 79.999 s shows as 01:19, and over 10 answers as
    // 7 s. The non-stop's 3725 s shows hours, 01:02:05, and averages 372 s over 10 answers; the
    // marathon keeps counting minutes, 75:00, and 4500 s over 13 answers gives 346 s. With no
    // answers there is nothing to divide by, and a dash stands in for the average.
    return {
        {"sprint out of time before any answer", finishedQuiz(QuizTypeSprint{}, 0, 0, 0, 95s), false, sprintTitle,
         red(0, 0, 0), "statisticList(Время спринта=01:35;Среднее время ответа на вопрос=—;)", details},
        {"sprint of ten answers", finishedQuiz(QuizTypeSprint{}, 7, 3, 0, 79s + 999ms), false, sprintTitle,
         yellow(70, 7, 10), "statisticList(Время спринта=01:19;Среднее время ответа на вопрос=7 сек;)", details},
        {"non-stop over an hour", finishedQuiz(QuizTypeNonStop{}, 9, 1, 0, 3725s), false, "Результат Нон-стоп!",
         green(90, 9, 10), "statisticList(Время выполнения=01:02:05;Среднее время ответа на вопрос=372 сек;)", details},
        {"marathon", finishedQuiz(QuizTypeMarathon{}, 12, 1, 0, 75min), false, "Результат марафона",
         describe(WavesChartState{12}), "statisticList(Время марафона=75:00;Среднее время ответа на вопрос=346 сек;)",
         details},
        {"rare without mistakes", finishedQuiz(QuizTypeRare{}, 5, 0), false, "Результат", green(100, 5, 5),
         text(AdditionalInfoTextType::rareBestResult), details},
        {"rare with a mistake", finishedQuiz(QuizTypeRare{}, 4, 1), false, "Результат", yellow(80, 4, 5),
         text(AdditionalInfoTextType::rareRegularResult), details},
        {"correction work at 100", finishedQuiz(QuizTypeCorrectionWork({}, false), 3, 0), false, "Работа над ошибками",
         green(100, 3, 3), text(AdditionalInfoTextType::mistakesBestResult), details},
        {"correction work at 99", finishedQuiz(QuizTypeCorrectionWork({}, false), 99, 1), false, "Работа над ошибками",
         green(99, 99, 100), text(AdditionalInfoTextType::mistakesRegularResult), details},
        {"mistakes", finishedQuiz(QuizTypeMistakes{}, 6, 4), false, "Результат", red(60, 6, 10),
         text(AdditionalInfoTextType::generalMistakesResult), details},
        {"mistakes in a pack", finishedQuiz(QuizTypeMistakesInPack{block}, 10, 0), false, "Результат",
         green(100, 10, 10), text(AdditionalInfoTextType::generalMistakesResult), details},
        {"favourites and mistakes in a pack", finishedQuiz(QuizTypeFavoritesAndMistakesInPack{block}, 1, 1), false,
         "Результат", red(50, 1, 2), text(AdditionalInfoTextType::generalMistakesResult), details},
        {"favourites at 69", finishedQuiz(QuizTypeFavorites{}, 69, 31), false, "Ваш результат", red(69, 69, 100),
         mistakes(31, false, MistakesBlockText::favoritesBadResult), details},
        {"favourites at 70", finishedQuiz(QuizTypeFavorites{}, 7, 3), false, "Ваш результат", yellow(70, 7, 10),
         mistakes(3, false, MistakesBlockText::favoritesMediumResult), details},
        {"favourites at 90 stay red", finishedQuiz(QuizTypeFavorites{}, 9, 1), false, "Ваш результат", green(90, 9, 10),
         mistakes(1, false, MistakesBlockText::favoritesGoodResult), details},
        {"favourites at 91 turn green", finishedQuiz(QuizTypeFavorites{}, 91, 9), false, "Ваш результат",
         green(91, 91, 100), mistakes(9, true, MistakesBlockText::favoritesGoodResult), details},
        {"favourites 19 of 20 show one green mistake", finishedQuiz(QuizTypeFavoritesInPack{block}, 19, 1), false,
         "Ваш результат", green(95, 19, 20), mistakes(1, true, MistakesBlockText::favoritesGoodResult), details},
        {"training at 100", finishedQuiz(QuizTypeTraining{block}, 10, 0), false, "Результат", green(100, 10, 10),
         mistakes(0, true, MistakesBlockText::trainingBestResult), details},
        {"training 9 of 10", finishedQuiz(QuizTypeTraining{block}, 9, 1), false, "Результат", green(90, 9, 10),
         mistakes(1, false, MistakesBlockText::trainingMediumResult), details},
        {"training 7 of 10", finishedQuiz(QuizTypeTraining{block}, 7, 3), false, "Результат", yellow(70, 7, 10),
         mistakes(3, false, MistakesBlockText::trainingMediumResult), details},
        {"training 6 of 10", finishedQuiz(QuizTypeTraining{block}, 6, 4), false, "Результат", red(60, 6, 10),
         mistakes(4, false, MistakesBlockText::trainingBadResult), details},
        {"short exam passed on an open block", finishedQuiz(QuizTypeShortExam{block}, 7, 3), false, "Зачёт сдан!",
         yellow(70, 7, 10), mistakes(3, false, MistakesBlockText::shortExamGoodResult), "markAsCompleted(7)"},
        {"short exam passed on a completed block", finishedQuiz(QuizTypeShortExam{block}, 10, 0), true, "Зачёт сдан!",
         green(100, 10, 10), mistakes(0, true, MistakesBlockText::shortExamGoodResultAlreadyCompleted), details},
        {"short exam failed", finishedQuiz(QuizTypeShortExam{block}, 69, 31), false, "Зачёт не сдан!", red(69, 69, 100),
         mistakes(31, false, MistakesBlockText::shortExamBadResult), details},
        {"exam passed with 25 minutes left", finishedQuiz(QuizTypeExam{}, 70, 20, 10, 0ms, timer(1500)), false,
         "Экзамен сдан!", yellow(70, 70, 100), describe(AdditionalInfoBlocks{30, false, 2100s}), details},
        {"exam over completed packs failed",
         finishedQuiz(QuizTypeExamForPassedQuestionPacks{}, 69, 31, 0, 0ms, timer(0)), false, "Экзамен не сдан!",
         red(69, 69, 100), describe(AdditionalInfoBlocks{31, false, 3600s}), details},
        {"full mock exam without mistakes", finishedQuiz(QuizTypeVelmoraExam{}, 80, 0, 0, 0ms, timer(3599)), false,
         "Экзамен сдан!", green(100, 80, 80), describe(AdditionalInfoBlocks{0, true, 1s}), details},
    };
}

class QuizResultsTableTest : public ::testing::TestWithParam<Case> {};

TEST_P(QuizResultsTableTest, BuildsTheSummaryOfTheQuizType)
{
    const Case &c = GetParam();
    const QuizResultsStateData data = buildQuizResults(c.finished, c.blockCompleted);
    // The built title becomes a std::string, so the comparison with the row's C string goes by
    // content and not by pointer.
    EXPECT_EQ(data.title.toStdString(), c.title);
    EXPECT_EQ(describe(data.chart), c.chart);
    EXPECT_EQ(describe(data.additionalInfo), c.additionalInfo);
    EXPECT_EQ(describe(data.bottomButton), c.button);
}

// GoogleTest wants unique test-name suffixes of letters, digits and underscores, while the rows
// are named in free text; the last argument supplies the suffix.
INSTANTIATE_TEST_SUITE_P(PerQuizType, QuizResultsTableTest, ::testing::ValuesIn(cases()), testing_support::byName);

TEST(QuizResultsBuilderTest, TheStreakExamHasNoResultsPage)
{
    // Five right answers out of five rule out a poor result as the cause: the type itself is
    // refused. AStreakExamLeavesThePageEmpty checks that the cubit copes with such a quiz.
    EXPECT_THROW(buildQuizResults(finishedQuiz(QuizTypeStreakExam{}, 5, 0), false), NoResultsPageError);
}

TEST(QuizResultsBuilderTest, CellsNumberTheCountedQuestionsAndShowUnansweredOnesEmpty)
{
    const QuizResultsStateData data =
        buildQuizResults(finishedQuiz(QuizTypeExam{}, 2, 1, 2, 0ms, QuizTimerHasTimer{0}), false);
    // Cells are numbered from 1. Questions 4 and 5 have no answer and stay empty here, whereas the
    // detailed results colour such cells as incorrect.
    const QList<QuestionNumbersCellState> expected{{1, false, false, QuestionNumberStyle::correctAnswered},
                                                   {2, false, false, QuestionNumberStyle::correctAnswered},
                                                   {3, false, false, QuestionNumberStyle::incorrectAnswered},
                                                   {4, false, false, QuestionNumberStyle::empty},
                                                   {5, false, false, QuestionNumberStyle::empty}};
    EXPECT_TRUE(data.questionCells == expected);
}

// Notes the navigation of both result pages instead of opening anything. The tests compare the
// whole list, so a call too many or in the wrong order fails as well.
class RecordingResultsRouter final : public QuizResultsRouter {
public:
    QStringList calls;
    void showDetailedResults() override { calls << QStringLiteral("showDetailedResults"); }
    void back() override { calls << QStringLiteral("back"); }
};

// The state holder over the quiz engine: the finished state comes from the real state store.
class QuizResultsCubitTest : public ::testing::Test {
protected:
    // The course is set before a cubit is opened, because the pages need one. Tests of a missing
    // course put an empty value over it.
    QuizResultsCubitTest() { f.courseUserData.current.add(f.course); }

    // Opens the summary page on a finished quiz. The state is saved before the cubit exists, so
    // the cubit finds the quiz already finished; running the queued events afterwards lets updates
    // posted during its construction arrive before the caller reads it.
    std::unique_ptr<QuizResultsCubit> open(QuizStateFinished finished)
    {
        f.quizState.saveState(std::move(finished));
        auto cubit = std::make_unique<QuizResultsCubit>(f.courseUserData, f.packsProgress,
                                                        f.assembly.createGetQuizEndInteractor(), router);
        QCoreApplication::processEvents();
        return cubit;
    }

    static const QuizResultsStateData &data(const QuizResultsCubit &cubit)
    {
        // Throws while the page is still empty, so call it only once the cubit has built its
        // results.
        return std::get<QuizResultsStateData>(cubit.state());
    }

    QuizEngineFixture f{10};
    // Records the result pages only; the engine's own navigation, such as opening the quiz page,
    // is recorded by the fixture's router.
    std::shared_ptr<RecordingResultsRouter> router = std::make_shared<RecordingResultsRouter>();
    // Must stay below the fixture member, since members are initialised in order of declaration
    // and this one reads its course.
    const QuestionsPackId pack{7, f.course, false};
};

TEST_F(QuizResultsCubitTest, StaysEmptyUntilTheQuizIsFinished)
{
    // Built directly and not through open, which would save a finished quiz first.
    auto cubit = std::make_unique<QuizResultsCubit>(f.courseUserData, f.packsProgress,
                                                    f.assembly.createGetQuizEndInteractor(), router);
    EXPECT_EQ(cubit->kind(), QStringLiteral("empty"));
    EXPECT_EQ(cubit->title(), QString());
}

TEST_F(QuizResultsCubitTest, MarkingThePassedBlockTurnsTheButtonIntoDetails)
{
    auto cubit = open(finishedQuiz(QuizTypeShortExam{pack}, 7, 3));
    ASSERT_EQ(cubit->bottomButton(), QStringLiteral("markAsCompleted"));
    // Has to be a copy: data returns a reference into the cubit's state, which the marking is
    // about to change.
    const QuizResultsStateData before = data(*cubit);

    testing_support::await(cubit->markAsCompleted(pack));

    EXPECT_TRUE(f.packsProgress.completed.value()->contains(pack));
    EXPECT_EQ(cubit->bottomButton(), QStringLiteral("showDetails"));
    // Everything but the button is expected to stay as it was. Comparing the whole state also
    // catches a rebuild of the page, which would switch to the text for a block already completed.
    QuizResultsStateData expected = before;
    expected.bottomButton = QuizResultsBottomButtonShowDetails{};
    EXPECT_TRUE(data(*cubit) == expected) << "the description still says the block may be marked";
}

TEST_F(QuizResultsCubitTest, AFailedMarkingKeepsTheButton)
{
    auto cubit = open(finishedQuiz(QuizTypeShortExam{pack}, 7, 3));
    // Writes start to fail only after the page is open with its marking button. The error must
    // reach the caller, and the button must stay so that the marking can be tried again.
    f.packsProgress.failWrites = true;
    EXPECT_THROW(testing_support::await(cubit->markAsCompleted(pack)), std::runtime_error);
    EXPECT_EQ(cubit->bottomButton(), QStringLiteral("markAsCompleted"));
}

TEST_F(QuizResultsCubitTest, WithoutACourseNothingIsMarked)
{
    auto cubit = open(finishedQuiz(QuizTypeShortExam{pack}, 7, 3));
    // The course goes away after the page was built, and the queued events are run so that the
    // cubit can learn of it before the marking. The marking then ends without an error and without
    // writing.
    f.courseUserData.current.add(std::nullopt);
    QCoreApplication::processEvents();
    testing_support::await(cubit->markAsCompleted(pack));
    EXPECT_TRUE(f.packsProgress.completed.value()->isEmpty());
    EXPECT_EQ(cubit->bottomButton(), QStringLiteral("markAsCompleted"));
}

TEST_F(QuizResultsCubitTest, AShortExamOnACompletedBlockSaysSo)
{
    // Must come before open, as the page is expected to know of the completed block from the
    // start. 8 of 10 is a pass, so on an open block the button would offer the marking.
    f.packsProgress.completed.add({pack});
    auto cubit = open(finishedQuiz(QuizTypeShortExam{pack}, 8, 2));
    EXPECT_EQ(cubit->bottomButton(), QStringLiteral("showDetails"));
    EXPECT_EQ(cubit->additionalInfo().value(QStringLiteral("text")).toString(),
              QStringLiteral("Блок уже отмечен как пройденный"));
}

TEST_F(QuizResultsCubitTest, AStreakExamLeavesThePageEmpty)
{
    auto cubit = open(finishedQuiz(QuizTypeStreakExam{}, 5, 0));
    EXPECT_EQ(cubit->kind(), QStringLiteral("empty"));
}

TEST_F(QuizResultsCubitTest, ButtonsLeadToTheDetailsAndBack)
{
    auto cubit = open(finishedQuiz(QuizTypeTraining{pack}, 5, 5));
    cubit->showDetailedResults();
    cubit->closePage();
    EXPECT_EQ(router->calls, (QStringList{"showDetailedResults", "back"}));
}

// The detailed results over the quiz engine's fakes.
class DetailedResultsCubitTest : public QuizResultsCubitTest {
protected:
    // Opens the detailed page in the same order as open does. The start use case comes from the
    // fixture's assembly, so a correction work begun on the page is the quiz that the fixture then
    // reports as running, and favourites changed on the page are read back from the same fake.
    std::unique_ptr<DetailedResultsCubit> openDetails(QuizStateFinished finished)
    {
        f.quizState.saveState(std::move(finished));
        auto cubit = std::make_unique<DetailedResultsCubit>(DetailedResultsCubit::Services{
            f.courseUserData, f.favorites, f.assembly.createGetQuizEndInteractor(), f.assembly.createStartQuizUseCase(),
            std::make_shared<ChangeQuestionFavoriteUseCase>(f.favorites), f.tooltips, router});
        QCoreApplication::processEvents();
        return cubit;
    }

    static QList<int> positions(const QVariantList &questions)
    {
        QList<int> out;
        // Positions count from 0. A question map without the key would also read as 0, because an
        // invalid QVariant converts to 0.
        for (const QVariant &question : questions)
            out << question.toMap().value(QStringLiteral("position")).toInt();
        return out;
    }
};

TEST_F(DetailedResultsCubitTest, ListsTheMistakesWithUnansweredOnesAndOffersCorrectionWork)
{
    // Positions 0 and 1 are right, 2 is wrong, 3 and 4 are unanswered, so the list of mistakes
    // starts at 2.
    auto cubit = openDetails(finishedQuiz(QuizTypeVelmoraExam{}, 2, 1, 2, 0ms, QuizTimerHasTimer{0}));
    EXPECT_EQ(positions(cubit->all()), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(positions(cubit->mistakes()), (QList<int>{2, 3, 4}));
    // The second mistake is position 3, the first unanswered question. It has no chosen answer,
    // but the page still gives the text of the right one.
    const QVariantMap unanswered = cubit->mistakes().at(1).toMap();
    EXPECT_FALSE(unanswered.value(QStringLiteral("answered")).toBool());
    EXPECT_EQ(unanswered.value(QStringLiteral("rightAnswer")).toString(),
              f.courseQuestions.at(3).answers().at(0).text());
    QList<QuestionNumberStyle> styles;
    for (const QuestionNumbersCellState &cell : cubit->state().cells)
        styles << cell.style;
    EXPECT_EQ(
        styles,
        (QList<QuestionNumberStyle>{QuestionNumberStyle::correctAnswered, QuestionNumberStyle::correctAnswered,
                                    QuestionNumberStyle::incorrectAnswered, QuestionNumberStyle::incorrectAnswered,
                                    QuestionNumberStyle::incorrectAnswered}));
    EXPECT_TRUE(cubit->offersCorrectionWork());
    // The hint for the button appears together with the offer; the tests without an offer expect
    // no hint.
    EXPECT_EQ(f.tooltips->shown, QList<TavrimoTooltip>{TavrimoTooltip::correctionWorkButton});
}

TEST_F(DetailedResultsCubitTest, AMarathonListsItsMistakeButOffersNoCorrectionWork)
{
    auto cubit = openDetails(finishedQuiz(QuizTypeMarathon{}, 3, 1));
    EXPECT_EQ(positions(cubit->mistakes()), QList<int>{3});
    EXPECT_FALSE(cubit->offersCorrectionWork());
    EXPECT_TRUE(f.tooltips->shown.isEmpty());
}

TEST_F(DetailedResultsCubitTest, WithoutMistakesNothingIsOffered)
{
    auto cubit = openDetails(finishedQuiz(QuizTypeTraining{pack}, 4, 0));
    EXPECT_TRUE(cubit->mistakes().isEmpty());
    EXPECT_FALSE(cubit->offersCorrectionWork());
    EXPECT_TRUE(f.tooltips->shown.isEmpty());
}

TEST_F(DetailedResultsCubitTest, WithoutACourseThePageStaysEmpty)
{
    // Removed before the page opens, so the questions are never listed, unlike the marking test,
    // which removes the course from a page already built.
    f.courseUserData.current.add(std::nullopt);
    auto cubit = openDetails(finishedQuiz(QuizTypeTraining{pack}, 1, 1));
    EXPECT_TRUE(cubit->all().isEmpty());
    EXPECT_FALSE(cubit->offersCorrectionWork());
}

TEST_F(DetailedResultsCubitTest, TheStarTogglesTheFavouriteAndBothListsFollow)
{
    auto cubit = openDetails(finishedQuiz(QuizTypeTraining{pack}, 1, 2));
    // The argument is the position in the full list. Position 2 is the question with id 3, and as
    // position 0 was answered right, the same question stands at index 1 among the mistakes.
    cubit->toggleFavorite(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(*f.favorites.favoriteIds.value(), QSet<QuestionId>{f.qid(3)});
    EXPECT_TRUE(cubit->all().at(2).toMap().value(QStringLiteral("isFavorite")).toBool());
    EXPECT_TRUE(cubit->mistakes().at(1).toMap().value(QStringLiteral("isFavorite")).toBool());

    cubit->toggleFavorite(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.favorites.favoriteIds.value()->isEmpty());
    EXPECT_FALSE(cubit->all().at(2).toMap().value(QStringLiteral("isFavorite")).toBool());
    // The page was updated by both toggles, and an update must not bring the hint up again.
    EXPECT_EQ(f.tooltips->shown.size(), 1) << "the hint shows once per page";
}

struct CorrectionCase {
    std::string name;
    QuizType finishedType;
    bool afterStreakExam;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CorrectionWorkStartTest : public DetailedResultsCubitTest,
                                public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(CorrectionWorkStartTest, StartsOverTheWrongQuestionsCarryingTheStreakFlag)
{
    const CorrectionCase &c = GetParam();
    auto cubit = openDetails(finishedQuiz(c.finishedType, 2, 2, 0, 0ms, QuizTimerHasTimer{100}));
    testing_support::await(cubit->startCorrectionWork());
    const QuizStateInProgress running = f.running();
    // Has to be an ASSERT, because the std::get that follows throws on another kind of quiz.
    ASSERT_TRUE(is<QuizTypeCorrectionWork>(running.quizType));
    const auto &type = std::get<QuizTypeCorrectionWork>(running.quizType);
    // Two right answers come first, so the wrong questions are those with ids 3 and 4.
    EXPECT_EQ(type.failedQuestions(), (QSet<QuestionId>{f.qid(3), f.qid(4)}));
    EXPECT_EQ(type.isAfterStreakExam(), c.afterStreakExam);
    EXPECT_TRUE(f.router->calls.contains(QStringLiteral("openQuiz")));
}

// The flag starts with a streak exam and is handed on by a correction work that already carries
// it, so it survives repeated corrections. An exam and a plain correction work leave it false.
INSTANTIATE_TEST_SUITE_P(
    FinishedQuizzes, CorrectionWorkStartTest,
    ::testing::Values(CorrectionCase{"exam", QuizTypeExam{}, false},
                      CorrectionCase{"streak exam", QuizTypeStreakExam{}, true},
                      CorrectionCase{"correction after a streak exam", QuizTypeCorrectionWork({}, true), true},
                      CorrectionCase{"plain correction work", QuizTypeCorrectionWork({}, false), false}),
    testing_support::byName);

TEST_F(DetailedResultsCubitTest, ASecondActivationStartsNoHiddenCorrectionWork)
{
    auto cubit = openDetails(finishedQuiz(QuizTypeTraining{pack}, 2, 2));
    // Two activations with no event processing between them, as from a double click: the second
    // arrives before the events of the first have been run.
    cubit->onStartCorrectionWork();
    cubit->onStartCorrectionWork();
    QCoreApplication::processEvents();
    ASSERT_TRUE(is<QuizTypeCorrectionWork>(f.running().quizType));

    for (const ExamQuestion &question : f.running().examQuestions)
        f.answer(question.question.id().id, 1);
    // Moves the test clock on so that the ending after the last answer can run. A second
    // correction work waiting behind the first would now be running, and there would be no
    // finished state to read.
    f.advance(700ms);
    EXPECT_TRUE(is<QuizTypeCorrectionWork>(f.finished().quizType)) << "no second correction work follows it";
    EXPECT_EQ(f.router->calls.count(QStringLiteral("openQuiz")), 1);
}

TEST_F(DetailedResultsCubitTest, ClosingGoesBack)
{
    auto cubit = openDetails(finishedQuiz(QuizTypeTraining{pack}, 1, 1));
    cubit->onClosePage();
    EXPECT_EQ(router->calls, QStringList{"back"});
}

} // namespace
