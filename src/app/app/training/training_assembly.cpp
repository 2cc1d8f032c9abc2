/*
 * Builds the training tab and turns its navigation requests into pushes of named routes.
 * trainingTabPage creates three page holders and the tab's cubit, then passes them to the view as
 * properties. The holders built here carry a mobile and a large view file and a factory that makes
 * the cubit matching the layout. Those cubits navigate through the TrainingNavigation handed in,
 * which TrainingNavigationImpl carries out on the router.
 */
#include "app/training/training_assembly.h"

#include "app/routing/app_router.h"
#include "app/services/app_services.h"
#include "common/async/run_detached.h"
#include "screens/packs/learn_questions_input.h"
#include "screens/training/training_cubit.h"
#include "screens/training/training_ranges_cubit.h"
#include "screens/training/training_ranges_large_cubit.h"
#include "screens/training/training_sections_cubit.h"
#include "screens/training/training_sections_large_cubit.h"

namespace tavrimo {

namespace {

QUrl trainingView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/screens/training/") + QLatin1StringView(file));
}

// The pages opened from the tab give no result.
QCoro::Task<> pushPage(AppRouter &router, QString name, QVariant arguments)
{
    // The name and arguments were taken by value, so they live in the coroutine's frame while the
    // push is pending. The router is only referenced and must outlive it.
    auto pushing = router.push(std::move(name), std::move(arguments));
    co_await std::move(pushing);
}

} // namespace

TrainingNavigationImpl::TrainingNavigationImpl(AppRouter &router) : m_router(router) {}

void TrainingNavigationImpl::openSearch(CourseId courseId)
{
    // The override is a plain void function, so the push is started detached and the caller does
    // not wait for it.
    runDetached(pushPage(m_router, QStringLiteral("/search_questions"), QVariant::fromValue(courseId)),
                QStringLiteral("open question search"));
}

void TrainingNavigationImpl::openLearnQuestions(CourseId courseId, QuestionsPackId packId)
{
    // A route takes a single QVariant, so both ids travel in one LearnQuestionsInput; the page has
    // to read the argument back as that same type.
    runDetached(pushPage(m_router, QStringLiteral("/learn_questions"),
                         QVariant::fromValue(LearnQuestionsInput{std::move(courseId), std::move(packId)})),
                QStringLiteral("open questions pack"));
}

Page trainingTabPage(AppAssembly &assembly, TrainingNavigation &navigation, const CourseId &courseId, QObject *place,
                     TrainingTabPageDescription favorites)
{
    // The factories below are stored and run after this function returns. Copying a pointer keeps
    // them short and valid, whereas capturing the reference parameters by value would try to copy
    // the objects themselves.
    AppAssembly *services = &assembly;
    TrainingNavigation *nav = &navigation;
    auto *blocks = new TrainingTabPage(
        {trainingView("TrainingRangesPageMobile.qml"), trainingView("TrainingRangesPageLarge.qml"),
         [services, nav, courseId](bool large, QObject *holderPlace) -> QObject * {
             // The large layout's cubit also needs the favourites and mistakes repositories, which
             // the mobile one does without.
             if (large)
                 return new TrainingRangesLargeCubit(*nav, services->packsProgressRepository(),
                                                     services->questionsRepository(), services->favoritesRepository(),
                                                     services->mistakesRepository(), courseId, holderPlace);
             return new TrainingRangesCubit(*nav, services->packsProgressRepository(), services->questionsRepository(),
                                            courseId, holderPlace);
         }},
        place);
    auto *themes = new TrainingTabPage(
        {trainingView("TrainingSectionsPageMobile.qml"), trainingView("TrainingSectionsPageLarge.qml"),
         [services, nav, courseId](bool large, QObject *holderPlace) -> QObject * {
             // Here both layouts take the same repositories in the same order, and only the cubit
             // type differs.
             if (large)
                 return new TrainingSectionsLargeCubit(
                     *nav, services->questionsRepository(), services->favoritesRepository(),
                     services->packsProgressRepository(), services->coursesRepository(), courseId, holderPlace);
             return new TrainingSectionsCubit(*nav, services->questionsRepository(), services->favoritesRepository(),
                                              services->packsProgressRepository(), services->coursesRepository(),
                                              courseId, holderPlace);
         }},
        place);
    // Created even from an empty description, so the view's favorites property is never null.
    auto *favoritesPage = new TrainingTabPage(std::move(favorites), place);
    auto *cubit = new TrainingCubit(navigation, courseId, place);
    // The keys are the property names that TrainingPage.qml receives, so renaming one means
    // changing the view too.
    return Page{trainingView("TrainingPage.qml"),
                {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)},
                 {QStringLiteral("blocks"), QVariant::fromValue<QObject *>(blocks)},
                 {QStringLiteral("themes"), QVariant::fromValue<QObject *>(themes)},
                 {QStringLiteral("favorites"), QVariant::fromValue<QObject *>(favoritesPage)}}};
}

} // namespace tavrimo
