/*
 * Assembles the Tests tab and registers the question pages, wiring both to one set of services and
 * two navigation objects. The tab consists of three sub-pages and a cubit of its own, all created
 * under the same place. Each sub-page carries a mobile view, a large view and a factory that
 * builds the matching holder when asked. Those factories and the registered routes point into this
 * object, so it must neither move nor go away while they are in use.
 */
#include "courses/assembly/training/training_assembly.h"

#include "courses/screens/training/training_cubit.h"
#include "courses/screens/training/training_ranges_cubit.h"
#include "courses/screens/training/training_ranges_large_cubit.h"
#include "courses/screens/training/training_sections_cubit.h"
#include "courses/screens/training/training_sections_large_cubit.h"

namespace tavrimo {

namespace {

QUrl trainingView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/training/") + QLatin1StringView(file));
}

} // namespace

// Both navigation members are built from m_dependencies, not from the moved-from parameter. This
// works because m_dependencies is declared first in the class; reordering the members would make
// them read it before it is initialised.
TrainingAssembly::TrainingAssembly(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_navigation(m_dependencies.router),
      m_questionNavigation(m_dependencies.router, m_dependencies.startQuiz, m_dependencies.openImage,
                           m_dependencies.tooltips)
{
}

void TrainingAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    // The registered factories keep references to these two members.
    registerQuestionPages(pages, m_questionNavigation, m_dependencies.services);
}

Page TrainingAssembly::testsTab(const CourseId &courseId, QObject *place)
{
    // Plain pointers to members, so that the factories below can copy them instead of capturing
    // locals that end with this call.
    const TrainingServices *services = &m_dependencies.services;
    TrainingNavigation *nav = &m_navigation;
    // The flag given to the factory picks the holder that fits the view. The large holder also
    // takes the favourites and mistakes stores.
    auto *blocks = new TrainingTabPage(
        {trainingView("TrainingRangesPageMobile.qml"), trainingView("TrainingRangesPageLarge.qml"),
         [services, nav, courseId](bool large, QObject *holderPlace) -> QObject * {
             if (large)
                 return new TrainingRangesLargeCubit(*nav, services->packsProgress, services->questions,
                                                     services->favorites, services->mistakes, courseId, holderPlace);
             return new TrainingRangesCubit(*nav, services->packsProgress, services->questions, courseId, holderPlace);
         }},
        place);
    // Both layouts of this page take the same stores; only the holder class differs.
    auto *themes = new TrainingTabPage(
        {trainingView("TrainingSectionsPageMobile.qml"), trainingView("TrainingSectionsPageLarge.qml"),
         [services, nav, courseId](bool large, QObject *holderPlace) -> QObject * {
             if (large)
                 return new TrainingSectionsLargeCubit(*nav, services->questions, services->favorites,
                                                       services->packsProgress, services->courses, courseId,
                                                       holderPlace);
             return new TrainingSectionsCubit(*nav, services->questions, services->favorites, services->packsProgress,
                                              services->courses, courseId, holderPlace);
         }},
        place);
    auto *favorites = new TrainingTabPage(favoritesPage(courseId), place);
    auto *cubit = new TrainingCubit(m_navigation, courseId, place);
    // The keys are the property names under which the QML page receives the holders, so they must
    // change together with it. Naming QObject * explicitly stores the base pointer in the variant,
    // not the derived class's own pointer type.
    return Page{trainingView("TrainingPage.qml"),
                {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)},
                 {QStringLiteral("blocks"), QVariant::fromValue<QObject *>(blocks)},
                 {QStringLiteral("themes"), QVariant::fromValue<QObject *>(themes)},
                 {QStringLiteral("favorites"), QVariant::fromValue<QObject *>(favorites)}}};
}

} // namespace tavrimo
