/*
 * Assembles the tests tab for the home shell by placing the favourites page inside the training
 * tab. favoritesPage describes that page as two view files and a cubit factory; createTestsPage
 * passes the description to trainingTabPage and repacks the resulting Page as a HomeTab. The
 * factory refers to the application assembly and the navigation by reference, so both must outlive
 * the tab.
 */
#include "app/home/home_assembly.h"

#include "app/training/training_assembly.h"
#include "app/services/app_services.h"
#include "domain/repositories/questions_repository.h"
#include "domain/user_progress/change_question_favorite_use_case.h"
#include "screens/favorites/favorites_cubit.h"

namespace tavrimo {

namespace {

QUrl favoritesView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/screens/favorites/") + QLatin1StringView(file));
}

// The favourites page of the tab: its lists follow every finished load of the course's questions.
TrainingTabPageDescription favoritesPage(AppAssembly &app, QuestionScreensNavigation &navigation,
                                         const CourseId &courseId)
{
    // The course id is copied into the factory because the caller's reference may be gone by the
    // time a cubit is made.
    return {
        favoritesView("FavoritesPageMobile.qml"), favoritesView("FavoritesPageLarge.qml"),
        [&app, &navigation, courseId](bool large, QObject *place) -> QObject * {
            // Built anew on every call, since the bundle is moved into the cubit. The load event
            // is reduced to a bare signal, so the cubit learns that a load finished but not for
            // which course.
            FavoritesServices services{
                {app.questionsRepository(), app.favoritesRepository(), app.mistakesRepository()},
                std::make_shared<ChangeQuestionFavoriteUseCase>(app.favoritesRepository()),
                navigation,
                app.questionsRepository().cacheLoadedEvents().map([](const CourseId &) { return std::monostate{}; })};
            if (large)
                return new FavoritesLargeCubit(courseId, std::move(services), place);
            return new FavoritesCubit(courseId, std::move(services), place);
        }};
}

} // namespace

// The "Тесты" tab.
HomeTab HomeAssembly::createTestsPage(CourseId courseId, QObject *owner)
{
    Page page = trainingTabPage(m_dependencies.app, m_dependencies.trainingNavigation, courseId, owner,
                                favoritesPage(m_dependencies.app, m_dependencies.questionNavigation, courseId));
    return HomeTab{std::move(page.view), std::move(page.properties)};
}

} // namespace tavrimo
