/*
 * Exercises the state holders behind the quiz page by running a real quiz engine on fakes with a
 * hand-driven clock. A test starts a quiz of some type, then acts either on a holder or on the
 * engine underneath, and checks the result on the other side: a holder call must change the
 * running quiz, and an engine change must show in the holder. The holders share one engine through
 * the fixture, so a step taken by one use case is visible to the rest. A quiz is started before a
 * single holder is asked for, since its type and questions decide what the holder shows. The few
 * plain tests check pure mapping and formatting functions and need no engine.
 */
#include "quiz_engine_fixture.h"

#include "app/routing/zoom_image_opener.h"
#include "components/navigation/navigator.h"
#include "quiz/assembly/quiz_screen_page.h"
#include "quiz/domain/go_to_actual_question_use_case.h"
#include "quiz/domain/select_current_question_interactor.h"
#include "quiz/screens/quiz/non_stop_quiz_cubit.h"
#include "quiz/screens/quiz/question_numbers_cubit.h"
#include "quiz/screens/quiz/question_view_state.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"
#include "quiz/screens/quiz/quiz_cubit.h"
#include "quiz/screens/quiz/quiz_page_holders.h"
#include "quiz/screens/quiz/real_exam_quiz_cubit.h"
#include "quiz/screens/quiz/text_timer_cubit.h"
#include "quiz/screens/quiz/time_texts.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quiz_testing;
using namespace std::chrono_literals;

namespace {

// A cell as the views read it: the model's value of the role of that name.
QVariant cellRole(const QuestionNumbersModel &cells, int row, const QByteArray &role)
{
    // Looks the role number up backwards from its name. QHash::key gives 0 for a name it does not
    // hold, which is Qt::DisplayRole, so a misspelt role reads a different role instead of failing
    // here.
    return cells.data(cells.index(row), cells.roleNames().key(role));
}

// The quiz page's holders over the whole engine on fakes and virtual time.
class QuizScreenHoldersTest : public ::testing::Test {
protected:
    QuizEngineFixture f{200};
    QObject page;
    Navigator navigator;
    QList<RouteSettings> pushed;
    // Stays the last member: its initializer calls services(), which uses f and navigator and
    // captures this, so those must already be constructed. It runs before any test body, hence
    // before a quiz has started.
    QuizPageHolders *holders = createQuizPageHolders(services(), &page);

    QuizScreenServices services()
    {
        // The route factory stands in for real routing: it records the settings in pushed, where a
        // test can inspect them, and returns a route with a placeholder page.
        return {f.assembly, f.services(), zoomImageOpener(navigator, [this](const RouteSettings &settings) {
                    pushed.append(settings);
                    return std::make_unique<Route>(Route::Kind::Push, settings, [](Route &) {
                        return Page{QUrl(QStringLiteral("qrc:/none.qml")), {}};
                    });
                })};
    }

    // Positions follow the order of the running quiz's own question list, counted from 0, so a
    // quiz must be in progress.
    QuestionId questionAt(int position) const { return f.running().examQuestions.at(position).question.id(); }
    // Goes through a use case made by the assembly, not through a holder, to imitate a change that
    // comes from elsewhere.
    void select(int position) { f.assembly.createSelectCurrentQuestionInteractor()->call(questionAt(position)); }
    // Selecting comes first because answerCurrent takes no position and works on whichever
    // question is current. The answered question is still the current one afterwards.
    void answerAt(int position, bool correctly)
    {
        select(position);
        f.answerCurrent(correctly);
    }
};

struct LookCase {
    const char *name;
    QuizType type;
    // A null-terminated UTF-16 literal, turned into a QString only when compared.
    const char16_t *title;
    QuizUIType uiType;
};

TEST(QuizViewStateTest, EveryQuizTypeHasItsTitleAndLayout)
{
    // The pack types get the same pack, as only the type should decide the title and layout.
    const QuestionsPackId pack{1, CourseId{QStringLiteral("c")}, false};
    const LookCase cases[] = {
        {"sprint", QuizTypeSprint{}, u"Спринт", QuizUIType::infinityQuiz},
        {"nonStop", QuizTypeNonStop{}, u"Нон-стоп", QuizUIType::nonStopQuiz},
        {"mistakes", QuizTypeMistakes{}, u"Ошибки", QuizUIType::regular},
        {"mistakesInPack", QuizTypeMistakesInPack{pack}, u"Ошибки", QuizUIType::regular},
        {"rare", QuizTypeRare{}, u"Редкие", QuizUIType::regular},
        {"marathon", QuizTypeMarathon{}, u"Марафон", QuizUIType::infinityQuiz},
        {"correctionWork", QuizTypeCorrectionWork({}, false), u"Работа над ошибками", QuizUIType::regular},
        {"favoritesAndMistakesInPack", QuizTypeFavoritesAndMistakesInPack{pack}, u"Избранное и ошибки",
         QuizUIType::regular},
        {"favoritesInPack", QuizTypeFavoritesInPack{pack}, u"Избранное", QuizUIType::regular},
        {"favorites", QuizTypeFavorites{}, u"Избранное", QuizUIType::regular},
        {"training", QuizTypeTraining{pack}, u"Тренировка", QuizUIType::regular},
        {"streakExam", QuizTypeStreakExam{}, u"Ударный режим", QuizUIType::regular},
        {"shortExam", QuizTypeShortExam{pack}, u"Зачет", QuizUIType::regular},
        {"examForPassedPacks", QuizTypeExamForPassedQuestionPacks{}, u"Экзамен", QuizUIType::exam},
        {"exam", QuizTypeExam{}, u"Экзамен", QuizUIType::exam},
        {"velmoraExam", QuizTypeVelmoraExam{}, u"Экзамен", QuizUIType::realExam},
    };
    // One loop covers the table; EXPECT does not stop at a failure, so the streamed name tells
    // which type is wrong.
    for (const LookCase &look : cases) {
        const QuizViewState state = firstQuizViewState(look.type, QuestionId{});
        EXPECT_EQ(state.title, QString::fromUtf16(look.title)) << look.name;
        EXPECT_EQ(state.uiType, look.uiType) << look.name;
        // The first state has no subtitle even for types that carry a pack. The training test
        // below sees one only in the running holder.
        EXPECT_FALSE(state.subtitle) << look.name;
    }
}

TEST(QuestionsMapperTest, RevealsRightAndWrongOnlyWhenAsked)
{
    const CourseId course{QStringLiteral("c")};
    const Question question(QuestionId{7, course}, 12, QStringLiteral("Вопрос"),
                            {Answer(1, QStringLiteral("а"), false), Answer(2, QStringLiteral("б"), true),
                             Answer(3, QStringLiteral("в"), false)},
                            std::nullopt);
    // Flattens the answers into one string each, such as "correct/off" for a disabled right
    // answer, so a single list comparison checks style, enabled state and order together.
    const auto styles = [](const QuestionViewState &state) {
        QStringList out;
        for (const AnswerViewState &answer : state.answers)
            out << toString(answer.style) + (answer.isEnabled ? QString() : QStringLiteral("/off"));
        return out;
    };
    const auto tap = QuestionTooltip::tapToNextQuestion;

    // Without a chosen answer nothing is revealed and each answer can still be picked, although
    // revealing is on.
    EXPECT_EQ(styles(QuestionsMapper::map({question, std::nullopt}, true, true, false, tap)),
              (QStringList{"empty", "empty", "empty"}));
    // Answer 2 is the right one, so choosing it marks it correct and locks all three.
    EXPECT_EQ(styles(QuestionsMapper::map({question, 2}, true, true, false, tap)),
              (QStringList{"empty/off", "correct/off", "empty/off"}));
    // Choosing 3 marks it incorrect, while the right answer 2 gets its own style, "reclaimed",
    // which differs from "correct" because the user did not pick it.
    EXPECT_EQ(styles(QuestionsMapper::map({question, 3}, true, true, false, tap)),
              (QStringList{"empty/off", "reclaimed/off", "incorrect/off"}));
    // With revealing off, the chosen answer 3 is merely "unknown", the right one is not given
    // away, and all answers stay enabled.
    EXPECT_EQ(styles(QuestionsMapper::map({question, 3}, false, false, true, tap)),
              (QStringList{"empty", "empty", "unknown"}));
    // An answer id the question does not have counts as wrong.
    EXPECT_EQ(styles(QuestionsMapper::map({question, 9}, true, true, false, tap)),
              (QStringList{"empty/off", "reclaimed/off", "empty/off"}));

    EXPECT_EQ(QuestionsMapper::map({question, 2}, true, true, false, tap).tooltip, tap);
    EXPECT_FALSE(QuestionsMapper::map({question, std::nullopt}, true, true, false, tap).tooltip) << "not answered";
    // Differs from the first tooltip check only in the second argument, so that flag alone removes
    // the hint here.
    EXPECT_FALSE(QuestionsMapper::map({question, 2}, false, true, false, tap).tooltip) << "not the first";
}

TEST(TimeTextsTest, CountdownAndElapsedTime)
{
    EXPECT_EQ(countdownText(3600), "60:00");
    EXPECT_EQ(countdownText(59), "00:59");
    // Minutes do not roll over into hours: 6000 seconds is 100 minutes and widens the field to
    // three digits.
    EXPECT_EQ(countdownText(6000), "100:00");
    // Fractions of a second are cut off, not rounded: the extra 999 ms still gives 05.
    EXPECT_EQ(elapsedText(1h + 2min + 5s + 999ms), "01:02:05");
    // Two digits are a minimum for the hours, and they do not wrap into days.
    EXPECT_EQ(elapsedText(100h), "100:00:00");
}

TEST_F(QuizScreenHoldersTest, TheHeaderShowsThePackOfATrainingAndFollowsTheFavouriteMark)
{
    const QuestionsPackId block{1, f.course, false};
    f.questions.addPack(block, f.courseQuestions.mid(0, 10));
    f.start(QuizTypeTraining{block});
    QuizCubit *quiz = holders->quiz();
    EXPECT_EQ(quiz->title(), "Тренировка");
    // The range is not taken from the number of questions in the pack, which holds only ten here.
    EXPECT_EQ(quiz->subtitle(), "Блок: 1 - 100");
    EXPECT_EQ(quiz->uiType(), "regular");
    EXPECT_FALSE(quiz->isFavorite());

    quiz->toggleFavorite();
    EXPECT_TRUE(quiz->isFavorite());
    // The toggle must reach the favourites source itself, not just the holder's own flag.
    EXPECT_TRUE(f.favorites.favoriteIds.value()->contains(f.running().currentQuestionId));
    // A change made elsewhere shows at once.
    f.favorites.favoriteIds.add({});
    EXPECT_FALSE(quiz->isFavorite());
    // Moving to a favourite question fills the star.
    f.favorites.favoriteIds.add({questionAt(1)});
    f.answerCurrent(true);
    select(1);
    EXPECT_TRUE(quiz->isFavorite());
    EXPECT_EQ(quiz->title(), "Тренировка") << "fixed for the life of the page";
}

TEST_F(QuizScreenHoldersTest, WithoutACourseTheHeaderStaysEmpty)
{
    f.start(QuizTypeRare{});
    // The course is removed after the start but before the quiz holder is first asked for, so the
    // holder has no course to build a header from.
    f.courseUserData.current.add(std::nullopt);
    EXPECT_EQ(holders->quiz()->title(), "");
    EXPECT_EQ(holders->quiz()->uiType(), "");
    holders->quiz()->toggleFavorite();
    // Accepts both a source without a value and one with an empty set; only a stored favourite
    // fails.
    EXPECT_FALSE(f.favorites.favoriteIds.value().has_value() && !f.favorites.favoriteIds.value()->isEmpty())
        << "no question to mark";
}

TEST_F(QuizScreenHoldersTest, TheRegularPagerGrowsOnePageAtATimeAndWaitsForTheUser)
{
    f.start(QuizTypeRare{});
    QuestionsPagerCubit *pager = holders->pager();
    // These flags give the one-question-at-a-time pager: a single page at first and tapping
    // enabled. The tooltip travels as an int.
    pager->start(true, false, true, static_cast<int>(QuestionTooltip::tapToNextQuestion));
    EXPECT_EQ(pager->pages()->count(), 1);
    EXPECT_EQ(pager->currentIndex(), 0);
    EXPECT_TRUE(pager->isTapToNextEnabled());
    EXPECT_FALSE(pager->isNextOffered());

    // Takes a page position and an answer id, not an answer index. Answering page 0 adds page 1,
    // yet the index stays at 0 so the user can look at the result.
    pager->answerQuestion(0, 2);
    EXPECT_EQ(pager->pages()->count(), 2);
    EXPECT_EQ(pager->currentIndex(), 0) << "stays until the user moves on";
    EXPECT_TRUE(pager->isNextOffered());
    const QVariantMap first = pager->pages()->rows().at(0).value(QStringLiteral("question")).toMap();
    EXPECT_EQ(first.value(QStringLiteral("tooltip")).toString(),
              "Нажмите на экран, чтобы перейти к следующему вопросу");

    pager->goToActualQuestion();
    EXPECT_EQ(pager->currentIndex(), 1);
    EXPECT_FALSE(pager->isNextOffered());
    const QVariantMap second = pager->pages()->rows().at(1).value(QStringLiteral("question")).toMap();
    EXPECT_EQ(second.value(QStringLiteral("tooltip")).toString(), "") << "only the first question carries the hint";

    pager->selectQuestion(0);
    // Selecting a page moves the engine's current question too, not only the pager's index.
    EXPECT_EQ(f.running().currentQuestionId, questionAt(0));
}

TEST_F(QuizScreenHoldersTest, TheFullMockExamShowsEveryPageAndLetsAnswersChange)
{
    f.start(QuizTypeVelmoraExam{});
    QuestionsPagerCubit *pager = holders->pager();
    // The opposite flags: all pages exist from the start, and moving on by tap is off.
    pager->start(false, true, false, static_cast<int>(QuestionTooltip::swipeToNextQuestion));
    const int count = static_cast<int>(f.running().examQuestions.size());
    EXPECT_EQ(pager->pages()->count(), count);
    EXPECT_FALSE(pager->isTapToNextEnabled());

    pager->answerQuestion(0, 2);
    // The second answer replaces the first, so the engine must end up with answer id 1.
    pager->answerQuestion(0, 1);
    EXPECT_EQ(f.running().examQuestions.at(0).answerId, 1);
    const QVariantList answers = pager->pages()
                                     ->rows()
                                     .at(0)
                                     .value(QStringLiteral("question"))
                                     .toMap()
                                     .value(QStringLiteral("answers"))
                                     .toList();
    QStringList styles;
    for (const QVariant &answer : answers)
        styles << answer.toMap().value(QStringLiteral("style")).toString()
                + (answer.toMap().value(QStringLiteral("isEnabled")).toBool() ? "" : "/off");
    // The count matches whole strings, so "unknown/off" or "empty/off" would not be counted. The
    // two checks thus also prove that the answers stay enabled, and that the earlier choice has
    // lost its mark.
    EXPECT_EQ(styles.count("unknown"), 1);
    EXPECT_EQ(styles.count("empty"), answers.size() - 1);
}

TEST_F(QuizScreenHoldersTest, RegularNumbersReachUpToTheFirstUnansweredQuestion)
{
    f.start(QuizTypeRare{});
    QuestionNumbersCubit *numbers = holders->numbers();
    numbers->start(false, true);
    answerAt(0, true);
    answerAt(1, false);
    answerAt(2, true);
    QStringList looks;
    // Six cells cover each kind: three answered, the fourth open as the first unanswered one, and
    // two beyond it still locked.
    for (int i = 0; i < 6; ++i)
        looks << cellRole(*numbers->cells(), i, "style").toString()
                + (cellRole(*numbers->cells(), i, "isEnabled").toBool() ? "" : "/off");
    EXPECT_EQ(
        looks,
        (QStringList{"correctAnswered", "incorrectAnswered", "correctAnswered", "empty", "empty/off", "empty/off"}));
    // Answering does not move on by itself, so the mark is on the last answered question.
    EXPECT_EQ(numbers->currentIndex(), 2);

    numbers->selectQuestion(0);
    EXPECT_EQ(numbers->currentIndex(), 0);
    EXPECT_TRUE(cellRole(*numbers->cells(), 0, "isCurrent").toBool());
}

TEST_F(QuizScreenHoldersTest, NumbersTellTheViewsOnlyAboutTheCellsThatChanged)
{
    f.start(QuizTypeRare{});
    QuestionNumbersCubit *numbers = holders->numbers();
    numbers->start(false, true);
    const int count = numbers->cells()->count();
    // The spies are attached after start, so filling the model for the first time is not counted.
    QSignalSpy changed(numbers->cells(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(numbers->cells(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(numbers->cells(), &QAbstractItemModel::rowsInserted);
    // Unfolds each dataChanged range into its rows and clears the spy, so every check sees only
    // the signals since the previous one. Rows are not deduplicated: a cell reported twice would
    // fail the comparison.
    const auto changedRows = [&] {
        QList<int> rows;
        for (const QList<QVariant> &signal : changed) {
            for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row)
                rows << row;
        }
        changed.clear();
        return rows;
    };

    answerAt(0, true); // its colour, and the next number opens
    EXPECT_EQ(changedRows(), (QList<int>{0, 1}));
    select(1); // the current mark moves
    EXPECT_EQ(changedRows(), (QList<int>{0, 1}));
    // Question 1 is already current, so the selection inside answerAt adds no change: only its
    // colour and the opening of number 2 are reported.
    answerAt(1, false);
    EXPECT_EQ(changedRows(), (QList<int>{1, 2}));
    // The mark leaves row 1 and returns to row 0; both cells need a repaint.
    select(0);
    EXPECT_EQ(changedRows(), (QList<int>{0, 1}));
    EXPECT_EQ(reset.count() + inserted.count(), 0);
    EXPECT_EQ(numbers->cells()->count(), count);
}

TEST_F(QuizScreenHoldersTest, FullMockExamNumbersHideResultsAndCountWhatIsLeft)
{
    f.start(QuizTypeVelmoraExam{});
    QuestionNumbersCubit *numbers = holders->numbers();
    numbers->start(true, false);
    // Alternates right and wrong, five of each, so a cell that leaked its result would lower the
    // count of unknown ones.
    for (int i = 0; i < 10; ++i)
        answerAt(i, i % 2 == 0);
    const QuestionNumbersModel &cells = *numbers->cells();
    EXPECT_EQ(numbers->remainingCount(), cells.count() - 10);
    int unknown = 0;
    int enabled = 0;
    for (int i = 0; i < cells.count(); ++i) {
        unknown += cellRole(cells, i, "style") == "unknownResult";
        enabled += cellRole(cells, i, "isEnabled").toBool();
    }
    EXPECT_EQ(unknown, 10);
    // Unlike the regular numbers, the unanswered cells are open as well, so the user may jump to
    // any question.
    EXPECT_EQ(enabled, cells.count());
}

TEST_F(QuizScreenHoldersTest, FullMockExamButtonsFollowThePosition)
{
    f.start(QuizTypeVelmoraExam{});
    RealExamQuizCubit *buttons = holders->realExam();
    const int last = static_cast<int>(f.running().examQuestions.size()) - 1;
    EXPECT_EQ(buttons->kind(), "onlyNext");
    // Stepping back from the first question must do nothing rather than leave the range.
    buttons->prevQuestion();
    EXPECT_EQ(f.running().currentQuestionId, questionAt(0)) << "no previous question";

    buttons->nextQuestion();
    EXPECT_EQ(buttons->kind(), "nextAndPrev");
    EXPECT_EQ(f.running().currentQuestionId, questionAt(1));
    // Jumps close to the end so that one step of the button itself reaches the last question and
    // switches the kind.
    select(last - 1);
    buttons->nextQuestion();
    EXPECT_EQ(f.running().currentQuestionId, questionAt(last));
    EXPECT_EQ(buttons->kind(), "prevAndFinish");
    buttons->prevQuestion();
    EXPECT_EQ(f.running().currentQuestionId, questionAt(last - 1));

    // Makes the fake router answer no, so the exam must go on after the question has been asked.
    f.router->confirmFinish = false;
    buttons->finishExam();
    EXPECT_TRUE(f.router->calls.last().startsWith("confirmQuizFinish")) << f.router->calls.last().toStdString();
    EXPECT_TRUE(std::holds_alternative<QuizStateInProgress>(f.current()));
}

TEST_F(QuizScreenHoldersTest, ASingleQuestionExamOffersNoNavigation)
{
    // A separate engine is needed because the fixture's own has many questions. The only question
    // is first and last at once, so neither direction nor finishing is offered.
    QuizEngineFixture one(1);
    one.start(QuizTypeVelmoraExam{});
    // Declared after the engine, so it is destroyed before the objects it was built from.
    RealExamQuizCubit buttons(one.assembly.createGetQuizProgressInteractor(),
                              one.assembly.createSelectCurrentQuestionInteractor(),
                              one.assembly.createFinishExamUseCase());
    EXPECT_EQ(buttons.kind(), "empty");
}

struct TimerCase {
    const char *name;
    QuizType type;
    const char16_t *first;
    const char16_t *oneSecondLater;
};

TEST_F(QuizScreenHoldersTest, TheTimerLabelsTheCountdownByQuizType)
{
    const TimerCase cases[] = {
        {"exam", QuizTypeExam{}, u"До окончания экзамена 60:00", u"До окончания экзамена 59:59"},
        {"marathon", QuizTypeMarathon{}, u"Дайте верный ответ за 00:30", u"Дайте верный ответ за 00:29"},
        {"sprint", QuizTypeSprint{}, u"До окончания спринта 20:00", u"До окончания спринта 19:59"},
        {"rare", QuizTypeRare{}, u"", u""},
        {"nonStop", QuizTypeNonStop{}, u"", u""},
    };
    for (const TimerCase &timerCase : cases) {
        // A fresh engine for each case keeps the clock and the running quiz of one type from
        // affecting the next.
        QuizEngineFixture engine(200);
        // Has to be set before the start. It is set for all cases, but only the sprint's text
        // shows it, as 20:00.
        engine.router->sprintTime = 20min;
        engine.start(timerCase.type);
        TextTimerCubit timer(engine.quizState);
        timer.start();
        EXPECT_EQ(timer.text(), QString::fromUtf16(timerCase.first)) << timerCase.name;
        // Moves the virtual clock, so the second label is exact and the test does not really wait.
        // Types without a countdown must stay blank after it too.
        engine.advance(1s);
        EXPECT_EQ(timer.text(), QString::fromUtf16(timerCase.oneSecondLater)) << timerCase.name;
        // The header label must be empty exactly when the text is, so the two cannot disagree
        // about whether there is a countdown.
        EXPECT_EQ(timer.headerLabel().isEmpty(), timer.text().isEmpty()) << timerCase.name;
    }
}

TEST_F(QuizScreenHoldersTest, NonStopShowsTheAnsweredShareAndTheElapsedTime)
{
    f.start(QuizTypeNonStop{});
    NonStopQuizCubit *nonStop = holders->nonStop();
    const int count = static_cast<int>(f.running().examQuestions.size());
    // Multiplies before dividing to keep the integer arithmetic exact: 200 questions would give 80
    // answers, and 80 / 200 is 0.4. A count not divisible by 5 would miss that share.
    for (int i = 0; i < count * 2 / 5; ++i) {
        f.answerCurrent(true);
        // Moves on to the next open question; otherwise the next round would answer the same one
        // again.
        f.assembly.createGoToActualQuestionUseCase()->call();
    }
    EXPECT_DOUBLE_EQ(nonStop->progress(), 0.4);
    // The loop above does not advance the clock, so this step is the whole elapsed time.
    f.advance(1h + 2min + 5s);
    EXPECT_EQ(nonStop->durationText(), "01:02:05");
}

TEST_F(QuizScreenHoldersTest, TheQuestionImageOpensFullScreen)
{
    f.start(QuizTypeRare{});
    holders->pager()->openImage(QStringLiteral("https://example.org/a.png"));
    // An ASSERT, because reading the first entry of an empty list below would be invalid.
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed.at(0).name, "/zoom_image");
    const QVariantMap arguments = pushed.at(0).arguments.toMap();
    EXPECT_EQ(arguments.value(QStringLiteral("imageProvider")).toUrl(),
              QUrl(QStringLiteral("https://example.org/a.png")));
    // The same address is passed twice, as a URL for the image and as a plain string for the tag.
    EXPECT_EQ(arguments.value(QStringLiteral("heroTag")).toString(), "https://example.org/a.png");
}

TEST_F(QuizScreenHoldersTest, TheBackActionAsksForTheExitConfirmationInsteadOfPopping)
{
    f.start(QuizTypeRare{});
    const auto blank = [](Route &) { return Page{QUrl(QStringLiteral("qrc:/none.qml")), {}}; };
    // A page below the quiz makes popping possible at all, so a refusal must come from the quiz
    // page.
    navigator.push(std::make_unique<Route>(Route::Kind::Push, RouteSettings{QStringLiteral("/home"), {}}, blank));
    const QuizPageFactory quizPage = quizScreenPage(services());
    navigator.push(std::make_unique<Route>(Route::Kind::Push, RouteSettings{quizPage.name, {}},
                                           [&quizPage](Route &route) { return quizPage.build({}, route); }));
    f.router->confirmExit = false;

    // The result is false because the page holds back the pop and asks the router instead; both
    // routes stay on the stack.
    EXPECT_FALSE(navigator.maybePop());
    EXPECT_EQ(navigator.stack().size(), 2u);
    EXPECT_EQ(f.router->calls.last(), "confirmQuizExit");
    EXPECT_TRUE(std::holds_alternative<QuizStateInProgress>(f.current())) << "answering no keeps the quiz";

    f.router->confirmExit = true;
    // Still false after a yes: leaving goes through the router's closeQuiz, not through this pop.
    EXPECT_FALSE(navigator.maybePop());
    // Only the last two calls are compared, as the earlier refusal has left its own entry. The
    // order matters: confirm first, then close.
    EXPECT_EQ(f.router->calls.mid(f.router->calls.size() - 2), (QStringList{"confirmQuizExit", "closeQuiz"}));
    EXPECT_TRUE(std::holds_alternative<QuizStateIdle>(f.current()));
}

} // namespace
