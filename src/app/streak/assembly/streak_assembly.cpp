/*
 * Builds the streak's pages and dialogs as pairs of a QML file and its initial properties.
 * registerRoutes() ties the route names to factories: the page factories call the create methods,
 * which make a cubit bound to the opened route, while the dialog factories only unpack the route's
 * arguments. streakButton() has no route name and is called directly with the route it belongs to.
 * The page factories and several callbacks capture `this`, so the assembly must outlive whatever
 * they are given to. The cubits share the repository, the streak router and today(), which takes
 * the day from the injected timer source.
 */
#include "streak/assembly/streak_assembly.h"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "common/async/run_detached.h"
#include "common/time/timer_source.h"
#include "domain/network_availability.h"
#include "quiz/domain/start_quiz_use_case.h"
#include "streak/assembly/streak_router_impl.h"
#include "streak/assembly/streak_routes.h"
#include "streak/screens/calendar_cubit.h"
#include "streak/screens/fire_streak_button_cubit.h"
#include "streak/screens/streak_cubit.h"
#include "streak/screens/streak_quiz_result_cubit.h"

namespace tavrimo {

namespace {

QUrl streakView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Streak/screens/") + QLatin1StringView(file));
}

// The use case lives as long as its start.
QCoro::Task<> startStreakExamWith(std::shared_ptr<StartQuizUseCase> useCase)
{
    auto starting = useCase->call(QuizTypeStreakExam{});
    co_await std::move(starting);
}

} // namespace

std::function<QCoro::Task<>()> streakExamStarter(StartQuizUseCaseFactory startQuiz)
{
    // The factory runs on each call, not once here. The lambda is no coroutine itself: the use
    // case travels as a parameter into the coroutine's own frame, so a running start does not
    // depend on this lambda staying alive.
    return [startQuiz = std::move(startQuiz)] { return startStreakExamWith(startQuiz()); };
}

// Member order matters: m_localStorage takes its box from m_dependencies, which must therefore be
// declared, and so initialised, first.
StreakAssembly::StreakAssembly(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_localStorage(m_dependencies.streakBox)
{
}

QDate StreakAssembly::today() const
{
    return m_dependencies.timers.now().date();
}

// The cubit gets the day as a function, not as a value, so a page left open over midnight sees the
// new date at its next call. The overlay is captured as a copied pointer, because the local
// variable is gone by the time a check is wrapped.
Page StreakAssembly::createStreakPage(Route &route)
{
    const Dependencies &d = m_dependencies;
    LoadingOverlayController *overlay = d.router.loadingOverlayController();
    auto *cubit = new StreakCubit(
        {.navigation = d.streakRouter,
         .repository = d.repository,
         .reports = d.reports,
         .dialogs = m_localStorage,
         .network = d.network,
         .withOverlay = [overlay](std::function<QCoro::Task<bool>()> check) { return overlay->wrap(std::move(check)); },
         .startStreakExam = d.startStreakExam,
         .today = [this] { return today(); }},
        &route);
    cubit->init();
    return Page{streakView("StreakPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

Page StreakAssembly::createDailyQuizSuccessScreen(Route &route)
{
    const Dependencies &d = m_dependencies;
    // The interactor is owned by the cubit once moved below. Its clock and its source of attempt
    // ids are passed in, so it reads neither the system time nor a global directly from here.
    auto interactor = std::make_unique<FinishStreakQuizInteractor>(
        FinishStreakQuizInteractor::Dependencies{.reports = d.reports,
                                                 .repository = d.repository,
                                                 .timers = d.timers,
                                                 .today = [this] { return today(); },
                                                 .newAttemptId = &newStreakAttemptId});
    // Qt counts weekdays from 1 for Monday to 7 for Sunday; minus 1 gives a zero-based index.
    // Thursday 2026-03-05 is 4 and becomes 3, a Sunday becomes 6. Unlike the interactor's date,
    // this index is fixed when the page is made.
    auto *cubit = new StreakQuizResultCubit(std::move(interactor), today().dayOfWeek() - 1,
                                            StreakRouterImpl::defaultPick(), &route);
    // Reporting starts with the page and is not awaited: the page must show while the server has
    // yet to answer.
    runDetached(cubit->finish(), QStringLiteral("reporting the finished streak day"));
    return Page{streakView("StreakQuizResultPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

Page StreakAssembly::createStreakCalendar(Route &route)
{
    auto *cubit = new CalendarCubit(
        m_dependencies.calendar, [this] { return today(); }, &route);
    // Not awaited either, so the page opens before the months are loaded.
    runDetached(cubit->init(), QStringLiteral("opening the streak calendar"));
    return Page{streakView("CalendarPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

Page StreakAssembly::streakButton(Route &route)
{
    LoadingOverlayController *overlay = m_dependencies.router.loadingOverlayController();
    auto *cubit = new FireStreakButtonCubit(
        m_dependencies.streakRouter, m_dependencies.repository, m_dependencies.network,
        [overlay](std::function<QCoro::Task<bool>()> check) { return overlay->wrap(std::move(check)); }, &route);
    // The signal reports changes both ways, so the flag is checked and only the start of a pop
    // closes the cubit. With the cubit as the connection's context, Qt drops the connection when
    // the cubit is destroyed.
    QObject::connect(&route, &Route::poppingChanged, cubit, [&route, cubit] {
        if (route.popping())
            cubit->close();
    });
    return fireStreakButtonPart(cubit);
}

void StreakAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    // Held as a QObject pointer so that QML can use it. The dialog factories below copy this
    // variant and do not need `this`.
    const QVariant router = QVariant::fromValue<QObject *>(&m_dependencies.router);
    pages.registerPage(streak_routes::streak,
                       [this](const QVariant &, Route &route) { return createStreakPage(route); });
    pages.registerPage(streak_routes::dayFinished,
                       [this](const QVariant &, Route &route) { return createDailyQuizSuccessScreen(route); });
    pages.registerPage(streak_routes::calendar,
                       [this](const QVariant &, Route &route) { return createStreakCalendar(route); });
    // The keys must match the map that StreakRouterImpl::showStreakStatusDialog() packs. Its
    // "text" reaches QML under the name "message"; a missing key would give an invalid variant,
    // not an error.
    pages.registerPage(streak_routes::statusDialog, [router](const QVariant &arguments, Route &) {
        const QVariantMap input = arguments.toMap();
        return Page{streakView("StreakStatusDialog.qml"),
                    {{QStringLiteral("router"), router},
                     {QStringLiteral("picture"), input.value(QStringLiteral("picture"))},
                     {QStringLiteral("title"), input.value(QStringLiteral("title"))},
                     {QStringLiteral("message"), input.value(QStringLiteral("text"))}}};
    });
    pages.registerPage(streak_routes::correctionWorkDialog, [router](const QVariant &arguments, Route &) {
        const QVariantMap content = arguments.toMap();
        return Page{streakView("StreakCorrectionWorkDialog.qml"),
                    {{QStringLiteral("router"), router},
                     {QStringLiteral("title"), content.value(QStringLiteral("title"))},
                     {QStringLiteral("message"), content.value(QStringLiteral("text"))}}};
    });
    pages.registerPage(streak_routes::entranceBlockedDialog, [router](const QVariant &, Route &) {
        return Page{streakView("EntranceBlockedDialog.qml"), {{QStringLiteral("router"), router}}};
    });
    // The argument is the bare message string here, not a map as in the two dialogs above that
    // take a title.
    pages.registerPage(streak_routes::disableAccessDialog, [router](const QVariant &arguments, Route &) {
        return Page{streakView("DisableStreakAccessDialog.qml"),
                    {{QStringLiteral("router"), router}, {QStringLiteral("message"), arguments.toString()}}};
    });
}

} // namespace tavrimo
