/*
 * Puts the question list and the two question searches behind routes, and carries out the
 * navigation these pages ask for. Each registered factory turns the route's argument into a cubit,
 * starts its load and returns the QML page at once, so the page is shown while data may still be
 * arriving. The cubits get the shared navigation, which pushes further routes, starts quizzes,
 * opens images and runs tooltips. Navigation and services are held by reference throughout and
 * must outlive the registered factories.
 */
#include "courses/assembly/training/question_pages.h"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "common/async/run_detached.h"
#include "courses/assembly/training/training_routes.h"
#include "courses/screens/packs/learn_questions_cubit.h"
#include "courses/screens/search/search_questions_cubit.h"
#include "courses/screens/search/search_questions_loader.h"
#include "domain/user_progress/change_question_favorite_use_case.h"
#include "quiz/domain/start_quiz_use_case.h"

#include <stdexcept>

namespace tavrimo {

namespace {

// Route arguments are checked by the route table, except the block page's own input.
template <typename T>
T argumentOf(const QVariant &arguments, const char *route)
{
    // The type must match exactly. Without this check value() would hand back a converted or
    // default-constructed T, and the page would open on the wrong input instead of reporting the
    // route.
    if (arguments.metaType() != QMetaType::fromType<T>())
        throw std::invalid_argument(std::string("Wrong argument for the route ") + route);
    return arguments.value<T>();
}

// Shared by both search routes, which differ only in the loader and in where the course id comes
// from. The loader's ownership passes to the cubit.
Page searchPage(const TrainingServices &services, QuestionScreensNavigation &navigation,
                std::unique_ptr<SearchQuestionsLoader> loader, CourseId courseId, Route &route)
{
    // Nothing here deletes the cubit; the route goes in as the last constructor argument, where
    // the holders take their parent.
    auto *cubit = new SearchQuestionsCubit(std::move(loader), std::move(courseId),
                                           {services.favorites, services.mistakes,
                                            std::make_shared<ChangeQuestionFavoriteUseCase>(services.favorites),
                                            services.timers, navigation},
                                           &route);
    // A QCoro task starts running when it is called, so the load has already reached its first
    // suspension when the page is returned.
    runDetached(cubit->load(), QStringLiteral("question search"));
    return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/search/SearchQuestionsPage.qml")),
                {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

} // namespace

QuestionScreensNavigationImpl::QuestionScreensNavigationImpl(AppRouter &router, StartQuizUseCaseFactory startQuiz,
                                                             OpenImage openImage,
                                                             std::shared_ptr<ShowTooltipInteractor> tooltips)
    : m_router(router),
      m_startQuiz(std::move(startQuiz)),
      m_openImage(std::move(openImage)),
      m_tooltips(std::move(tooltips))
{
}

QCoro::Task<> QuestionScreensNavigationImpl::startQuiz(QuizType type)
{
    // Each start gets its own use case from the factory. The local pointer lives in the coroutine
    // frame and keeps the use case alive until the awaited call has finished.
    const std::shared_ptr<StartQuizUseCase> useCase = m_startQuiz();
    auto starting = useCase->call(std::move(type));
    co_await std::move(starting);
}

void QuestionScreensNavigationImpl::openPackSearch(QuestionsPackId packId)
{
    // The lambda captures nothing on purpose: it is a temporary, and captures would die with it
    // while the coroutine is still suspended. Parameters are kept in the coroutine frame instead,
    // so the id is owned there, while the router is still only a reference.
    runDetached(
        [](AppRouter &router, QuestionsPackId id) -> QCoro::Task<> {
            // The variant holds a QuestionsPackId, the type the factory of this route reads back.
            auto pushing = router.push(training_routes::packSearchQuestions, QVariant::fromValue(id));
            co_await std::move(pushing);
        }(m_router, std::move(packId)),
        QStringLiteral("pack search"));
}

void QuestionScreensNavigationImpl::openImage(const QString &address)
{
    m_openImage(address);
}

QCoro::Task<> QuestionScreensNavigationImpl::showHint(LearnQuestionsHint hint)
{
    // The starting value also serves as the fallback: a hint other than the favourites or mistakes
    // one shows the general tooltip.
    TavrimoTooltip tooltip = TavrimoTooltip::learnQuestions;
    if (hint == LearnQuestionsHint::learnQuestionsFavorites)
        tooltip = TavrimoTooltip::learnQuestionsFavorites;
    else if (hint == LearnQuestionsHint::learnQuestionsMistakes)
        tooltip = TavrimoTooltip::learnQuestionsMistakes;
    // The interactor lives as long as the application.
    auto showing = m_tooltips->run(tooltip);
    // The caller resumes only after the interactor's task has completed.
    co_await std::move(showing);
}

// The three factories capture both references, not copies, so the objects passed in must stay in
// place for as long as a route can be opened.
void registerQuestionPages(PageFactoryRegistry &pages, QuestionScreensNavigation &navigation,
                           const TrainingServices &services)
{
    pages.registerPage(
        training_routes::learnQuestions, [&navigation, &services](const QVariant &arguments, Route &route) {
            // data() can serve as a C string here because the route name is a view over a string
            // literal, which ends in a null character.
            auto input = argumentOf<LearnQuestionsInput>(arguments, training_routes::learnQuestions.data());
            // The input is moved into the cubit, so it must not be read after this statement.
            auto *cubit = new LearnQuestionsCubit(
                std::move(input),
                {services.questions, services.favorites, services.mistakes, services.packsProgress,
                 std::make_shared<ChangeQuestionFavoriteUseCase>(services.favorites), navigation},
                &route);
            runDetached(cubit->load(), QStringLiteral("block page"));
            return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/packs/LearnQuestionsPage.qml")),
                        {{QStringLiteral("cubit"), holderProperty(cubit)}}};
        });
    pages.registerPage(
        training_routes::searchQuestions, [&navigation, &services](const QVariant &arguments, Route &route) {
            // Unlike argumentOf, value() gives a default-constructed id on a mismatch, so this
            // relies on the route's row declaring a course id argument.
            const auto courseId = arguments.value<CourseId>();
            return searchPage(services, navigation, std::make_unique<AllSearchQuestionsLoader>(services.questions),
                              courseId, route);
        });
    pages.registerPage(
        training_routes::packSearchQuestions, [&navigation, &services](const QVariant &arguments, Route &route) {
            // One argument serves two purposes: the whole pack id limits the loader, and its
            // courseId goes to the cubit.
            const auto packId = arguments.value<QuestionsPackId>();
            return searchPage(services, navigation,
                              std::make_unique<QuestionPackSearchQuestionsLoader>(packId, services.questions),
                              packId.courseId, route);
        });
}

} // namespace tavrimo
