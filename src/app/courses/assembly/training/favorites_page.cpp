/*
 * Builds the description of the favourites page in the Tests tab: two QML views and a factory that
 * makes the state holder for the chosen layout. The factory runs later than this method, so it
 * keeps references to the assembly's services and question navigation, and the assembly has to
 * outlive the page.
 */
#include "courses/assembly/training/training_assembly.h"

#include "courses/screens/favorites/favorites_cubit.h"
#include "domain/repositories/questions_repository.h"
#include "domain/user_progress/change_question_favorite_use_case.h"

namespace tavrimo {

namespace {

QUrl favoritesView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/favorites/") + QLatin1StringView(file));
}

} // namespace

TrainingTabPageDescription TrainingAssembly::favoritesPage(const CourseId &courseId)
{
    // The course id is captured by value, because the caller's reference may be gone when the
    // factory runs.
    return {favoritesView("FavoritesPageMobile.qml"), favoritesView("FavoritesPageLarge.qml"),
            [&stores = m_dependencies.services, &navigation = m_questionNavigation,
             courseId](bool large, QObject *place) -> QObject * {
                // Built anew on each call of the factory. The mapped stream drops the course id,
                // so the cubit learns that a load finished but not for which course.
                FavoritesServices services{
                    {stores.questions, stores.favorites, stores.mistakes},
                    std::make_shared<ChangeQuestionFavoriteUseCase>(stores.favorites),
                    navigation,
                    stores.questions.cacheLoadedEvents().map([](const CourseId &) { return std::monostate{}; })};
                if (large)
                    return new FavoritesLargeCubit(courseId, std::move(services), place);
                return new FavoritesCubit(courseId, std::move(services), place);
            }};
}

} // namespace tavrimo
