/*
 * Takes a running session through what a user does: picking a course, opening a block or a mode,
 * answering a quiz and going back home. Most steps fetch the cubit behind a page through the
 * session, call it directly and wait for the state the next step relies on; `pickCourseByMouse`
 * clicks in the window instead. A step that cannot go on throws std::runtime_error. For a quiz,
 * `waitForQuizPager` hands over the pager, and `answerAll` walks it question by question, checking
 * it against the quiz state in the repository.
 */
#include "user_steps.h"

#include "app/services/app_services.h"
#include "app/startup/my_app.h"
#include "components/navigation/navigator.h"
#include "courses/screens/catalogue/course_downloading_cubit.h"
#include "courses/screens/catalogue/courses_list_cubit.h"
#include "courses/screens/catalogue/sections_list_cubit.h"
#include "courses/screens/home/home_page.h"
#include "courses/screens/home/home_page_bloc.h"
#include "courses/screens/home/modes_list_cubit.h"
#include "courses/screens/packs/learn_questions_cubit.h"
#include "courses/screens/training/training_ranges_large_cubit.h"
#include "quiz/assembly/quiz_engine_assembly.h"
#include "quiz/screens/quiz/quiz_page_holders.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QPointer>
#include <QQmlEngine>
#include <stdexcept>

namespace e2e {

namespace {

// The position of the first item titled `title` in the catalogue's groups, as {group, item}.
std::pair<int, int> catalogueItem(const tavrimo::SectionsListCubit &cubit, const QString &title)
{
    // Both numbers count from zero and the item is counted within its group: a title that is
    // second in the first group gives {0, 1}. With a repeated title the earliest one wins.
    const QVariantList groups = cubit.groups();
    for (int group = 0; group < groups.size(); ++group) {
        const QVariantList items = groups[group].toMap().value(QStringLiteral("items")).toList();
        for (int item = 0; item < items.size(); ++item) {
            if (items[item].toMap().value(QStringLiteral("title")).toString() == title)
                return {group, item};
        }
    }
    throw std::runtime_error("The catalogue has no " + title.toStdString());
}

tavrimo::SectionsListCubit &waitForCatalogue(AppSession &session)
{
    auto &catalogue =
        session.holderOn<tavrimo::SectionsListCubit>(session.waitForPage(QStringLiteral("SectionsListPage")));
    // The page can be up before its list is loaded, and `catalogueItem` would throw on groups that
    // are still empty.
    waitUntil([&] { return catalogue.kind() == QLatin1String("data"); }, QStringLiteral("the catalogue"));
    return catalogue;
}

tavrimo::CoursesListCubit &waitForCourses(AppSession &session, const QString &course)
{
    auto &courses = session.holderOn<tavrimo::CoursesListCubit>(session.waitForPage(QStringLiteral("CoursesListPage")));
    // Waiting for this very name, not just for a filled list, is what lets `pickCourse` use
    // `indexOf` without checking for -1.
    waitUntil([&] { return courses.courseNames().contains(course); }, QStringLiteral("the section's courses"));
    return courses;
}

// The index must not be negative, so call this only with a pager that has come through
// `waitForQuizPager`.
const tavrimo::QuestionViewState &questionInView(const tavrimo::QuestionsPagerCubit &pager)
{
    return pager.state().questions.at(pager.currentIndex());
}

} // namespace

void pickCourse(AppSession &session, const QString &section, const QString &course)
{
    tavrimo::SectionsListCubit &catalogue = waitForCatalogue(session);
    const auto [group, item] = catalogueItem(catalogue, section);
    catalogue.onItemTapped(group, item);
    tavrimo::CoursesListCubit &courses = waitForCourses(session, course);
    courses.onCourseTapped(int(courses.courseNames().indexOf(course)));
    waitForCourseHome(session);
}

void pickCourseByMouse(AppSession &session, const QString &section, const QString &course)
{
    // Only the wait matters here: the title has to be loaded before it can be clicked.
    waitForCatalogue(session);
    session.click(section);
    waitForCourses(session, course);
    session.click(course);
    waitForCourseHome(session);
}

void waitForCourseHome(AppSession &session)
{
    // The download page may already have made way for the home page when a wait first looks.
    QPointer<tavrimo::CourseDownloadingCubit> download;
    waitUntil(
        [&] {
            // A route can be on top before its page item exists; such a round counts as not there
            // yet.
            tavrimo::Route *top = session.navigator().top();
            if (!top || !session.pageItem(*top))
                return false;
            // Looked up again as long as the pointer is null, since the download page may come up
            // later than the first look. Once found, the cubit is remembered, and the QPointer
            // turns null by itself when the page is destroyed.
            if (!download)
                download = top->findChild<tavrimo::CourseDownloadingCubit *>(QString(), Qt::FindDirectChildrenOnly);
            // Throws with the download's own text, which says more than a wait that runs out.
            if (download && download->failed())
                throw std::runtime_error("The download failed: " + download->failureText().toStdString());
            return top->name() == QLatin1String("/home");
        },
        QStringLiteral("the course's home page"));
}

tavrimo::LearnQuestionsCubit &openBlock(AppSession &session, int firstQuestion)
{
    tavrimo::Route &home = session.waitForPage(QStringLiteral("HomePageView"));
    session.holderOn<tavrimo::HomePage>(home).bloc()->selectTab(tavrimo::HomePages::tests);
    // The window is wide, so the blocks view is the large one.
    auto &blocks =
        session.waitForHolderInPage<tavrimo::TrainingRangesLargeCubit>(home, QStringLiteral("the blocks view"));
    // Stays -1 until a shown cell starts at the wanted question. The click takes the cell's own
    // "index" value, not its place among the shown cells: for question 101, a cell with start 101
    // and index 1 leads to `onRangeClick(1)`.
    int index = -1;
    waitUntil(
        [&] {
            for (const QVariant &cell : blocks.shownCells()->items()) {
                if (cell.toMap().value(QStringLiteral("start")).toInt() == firstQuestion)
                    index = cell.toMap().value(QStringLiteral("index")).toInt();
            }
            return index >= 0;
        },
        QStringLiteral("the block's card"));
    blocks.onRangeClick(index);

    auto &block =
        session.holderOn<tavrimo::LearnQuestionsCubit>(session.waitForPage(QStringLiteral("LearnQuestionsPage")));
    // Callers read counts from this page or start training on it right away, so it is handed over
    // only once its questions are loaded.
    waitUntil([&] { return block.questionsCount() > 0; }, QStringLiteral("the block page's questions"));
    return block;
}

// Returns without waiting for the quiz page; follow it with `waitForQuizPager` before answering.
void trainBlock(AppSession &session, int firstQuestion)
{
    openBlock(session, firstQuestion).openTrainingQuiz();
}

namespace {

// On the home page's Режимы tab: taps the entry titled `title` of the section `entries` lists, as `start` does.
void startFromModesTab(AppSession &session, const QString &title,
                       QVariantList (tavrimo::ModesListCubit::*entries)() const,
                       void (tavrimo::ModesListCubit::*start)(int))
{
    tavrimo::Route &home = session.waitForPage(QStringLiteral("HomePageView"));
    session.holderOn<tavrimo::HomePage>(home).bloc()->selectTab(tavrimo::HomePages::modes);
    auto &modes = session.waitForHolderInPage<tavrimo::ModesListCubit>(home, QStringLiteral("the modes list"));
    // Read once, with no wait for later entries. The position found here is passed to `start`, so
    // `entries` and `start` must belong to the same section, or another entry would be started.
    const QVariantList shown = (modes.*entries)();
    for (int index = 0; index < shown.size(); ++index) {
        if (shown[index].toMap().value(QStringLiteral("title")).toString() == title) {
            (modes.*start)(index);
            return;
        }
    }
    throw std::runtime_error("The modes tab has no " + title.toStdString());
}

} // namespace

void startMode(AppSession &session, const QString &title)
{
    startFromModesTab(session, title, &tavrimo::ModesListCubit::modes, &tavrimo::ModesListCubit::startMode);
}

void startExam(AppSession &session, const QString &title)
{
    startFromModesTab(session, title, &tavrimo::ModesListCubit::exams, &tavrimo::ModesListCubit::startExam);
}

// Waits until the window stands still enough to be captured: routes settled, theme colours at rest
// and no loading indicator shown.
void settleForPicture(AppSession &session)
{
    QQuickItem *page = session.pageItem(*session.navigator().top());
    if (!page || !page->window())
        throw std::runtime_error("The page on top is not shown");
    QQuickWindow &window = *page->window();
    QQmlEngine *engine = qmlEngine(page);
    // The theme is a singleton of the page's QML engine, so it has to come from that engine. A
    // null here, from a missing engine or type, ends in the exception below.
    const auto *theme = engine
        ? engine->singletonInstance<tavrimo::ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"))
        : nullptr;
    if (!theme)
        throw std::runtime_error("The page has no theme");
    const bool settled = testing_support::settleRoutes(window, session.navigator(), [&] {
        return testing_support::coloursSettled(*theme) && !testing_support::loadingShown(window);
    });
    if (!settled)
        throw std::runtime_error("The window never settled");
}

void goBack(AppSession &session)
{
    if (!session.navigator().maybePop())
        throw std::runtime_error("The page on top cannot go back");
}

tavrimo::QuestionsPagerCubit &waitForQuizPager(AppSession &session)
{
    tavrimo::Route &page = session.waitForPage(QStringLiteral("QuizPage"));
    tavrimo::QuestionsPagerCubit *pager = session.holderOn<tavrimo::QuizPageHolders>(page).pager();
    // The pager exists before it has a question in view and has a negative index until then, which
    // would break the lookups by `currentIndex()`.
    waitUntil([pager] { return pager->currentIndex() >= 0; }, QStringLiteral("the quiz's first question"));
    return *pager;
}

bool quizRuns(AppSession &session)
{
    const tavrimo::QuizState state = session.app().quizEngine().quizStateRepository().currentState();
    return std::holds_alternative<tavrimo::QuizStateInProgress>(state);
}

void leaveToHome(AppSession &session)
{
    tavrimo::Navigator &navigator = session.navigator();
    // The first round runs even when home is already alone, so the quiz state becomes idle in any
    // case. A page that opens while the routes settle makes the stack 2 deep again and brings
    // another round, up to three in all.
    for (int round = 0; round < 3 && (round == 0 || navigator.stack().size() > 1); ++round) {
        navigator.popUntil([](const tavrimo::Route &route) { return route.name() == QLatin1String("/home"); });
        session.app().quizEngine().quizStateRepository().saveState(tavrimo::QuizStateIdle{});
        if (!testing_support::settleRoutes(session.window(), navigator))
            throw std::runtime_error("The window never settled on the home page");
    }
    if (navigator.stack().size() != 1 || navigator.top()->name() != QLatin1String("/home"))
        throw std::runtime_error(navigator.top()->name().toStdString() + " stays open over the home page");
}

// Returns a copy, so the caller's quiz does not change as answers come in; fetch it again to see
// the current question.
tavrimo::QuizStateInProgress runningQuiz(AppSession &session)
{
    const tavrimo::QuizState state = session.app().quizEngine().quizStateRepository().currentState();
    const auto *running = std::get_if<tavrimo::QuizStateInProgress>(&state);
    if (!running)
        throw std::runtime_error("No quiz is running");
    return *running;
}

// Gives the id of the first answer whose correctness equals `right`: with answers wrong, right,
// wrong, true picks the second and false the first.
int answerOf(const tavrimo::QuizStateInProgress &quiz, const tavrimo::QuestionId &question, bool right)
{
    const qsizetype index = quiz.indexOf(question);
    if (index < 0)
        throw std::runtime_error("The question is not in the quiz");
    for (const tavrimo::Answer &answer : quiz.examQuestions.at(index).question.answers()) {
        if (answer.isCorrect() == right)
            return answer.id();
    }
    throw std::runtime_error("The question has no such answer");
}

void answerQuestionInView(tavrimo::QuestionsPagerCubit &pager, int answerId)
{
    // Kept before answering, because the wait must look at the question that was answered even if
    // the pager moves on.
    const int page = pager.currentIndex();
    pager.answerQuestion(page, answerId);
    // The last answer ends the quiz, and its page with the pager goes soon after.
    const QPointer<tavrimo::QuestionsPagerCubit> shown = &pager;
    // A pager that is gone counts as answered, so after the quiz's last question the caller's
    // reference may no longer be valid.
    waitUntil([&] { return !shown || shown->state().questions.at(page).isAnswered(); },
              QStringLiteral("the chosen answer"));
}

void goToNextQuestion(tavrimo::QuestionsPagerCubit &pager)
{
    const int page = pager.currentIndex();
    pager.goToActualQuestion();
    // Exactly one page further and unanswered: from index 4 only an open question at index 5 ends
    // the wait. Not for use on the last question.
    waitUntil([&] { return pager.currentIndex() == page + 1 && !questionInView(pager).isAnswered(); },
              QStringLiteral("the next question"));
}

// `wrongPositions` count from zero, so {1, 6, 13} answers the 2nd, 7th and 14th questions wrongly.
// Returns the ids of those questions; positions beyond the quiz's end have no effect.
QSet<tavrimo::QuestionId> answerAll(AppSession &session, tavrimo::QuestionsPagerCubit &pager,
                                    const QSet<int> &wrongPositions)
{
    QSet<tavrimo::QuestionId> wrong;
    // Taken before the loop, since the last answer ends the quiz and `runningQuiz` would throw
    // after it.
    const qsizetype total = runningQuiz(session).examQuestions.size();
    for (int position = 0; position < total; ++position) {
        // Fetched anew for each question because `currentQuestionId` moves on with the quiz. Pager
        // and repository must agree on the question, or an answer would go to the wrong one.
        const tavrimo::QuizStateInProgress quiz = runningQuiz(session);
        const tavrimo::QuestionId question = quiz.examQuestions.at(position).question.id();
        if (pager.currentIndex() != position || quiz.currentQuestionId != question)
            throw std::runtime_error("Question " + std::to_string(position + 1) + " is not the one in view");
        const bool right = !wrongPositions.contains(position);
        if (!right)
            wrong.insert(question);
        answerQuestionInView(pager, answerOf(quiz, question, right));
        // Skipped after the last question, where there is no next page and the pager may already
        // be destroyed.
        if (position + 1 < total)
            goToNextQuestion(pager);
    }
    return wrong;
}

QQuickItem *topmostStar(AppSession &session)
{
    QQuickItem *topmost = nullptr;
    // Stars can sit in different parents, so their heights are compared in scene coordinates, not
    // by their own `y`.
    const auto top = [](const QQuickItem *item) { return item->mapToScene(QPointF()).y(); };
    testing_support::shownItemWhere(session.routeView(*session.navigator().top()), [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("favoriteButton") && (!topmost || top(item) < top(topmost)))
            topmost = item;
        // Never accepts an item, so the search goes on through the rest while `topmost` keeps the
        // best so far: stars at 340 and 120 leave the one at 120.
        return false;
    });
    if (!topmost)
        throw std::runtime_error("The page on top shows no star");
    return topmost;
}

} // namespace e2e
