/*
 * Builds the practice section's interactors, cubits and pages and registers their routes. The
 * parts of a running quiz share one m_quizState: the interactors that start, ask, dispatch, finish
 * and restore all get it, and the result pages get what practiceQuizEnd takes from it.
 * registerRoutes calls the create methods inside page factories, so a page's objects are made when
 * its route opens and the cubits belong to that route. The factories capture this, so the assembly
 * must stay in place as long as the registry can call them.
 */
#include "practice/assembly/practice_assembly.h"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/shared_pages.h"
#include "components/navigation/route.h"
#include "practice/assembly/practice_route_names.h"
#include "practice/content/practice_data_repository.h"
#include "practice/screens/articles/practice_article_links.h"
#include "practice/screens/documents/practice_document_sharer_impl.h"
#include "practice/screens/documents/practice_document_viewer_cubit.h"
#include "practice/screens/quiz/practice_quiz_page.h"
#include "practice/screens/stations/practice_main_cubit.h"

namespace tavrimo {

namespace {

// file is relative to the module's resource folder: "screens/quiz/PracticeQuizScreen.qml" becomes
// "qrc:/Tavrimo/Practice/screens/quiz/PracticeQuizScreen.qml".
QUrl practiceView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Practice/") + QLatin1StringView(file));
}

// Any kind other than stationsList gets the station passport's title.
QString documentKindTitle(PracticeDocumentKind kind)
{
    return kind == PracticeDocumentKind::stationsList ? QStringLiteral("Перечень станций")
                                                      : QStringLiteral("Паспорт станции");
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// m_storage and m_router are built from m_d, so m_d has to stay declared before both.
PracticeAssembly::PracticeAssembly(Dependencies dependencies)
    : m_d(std::move(dependencies)),
      m_storage(m_d.cacheFolder, m_mapper, m_d.content),
      m_router(m_d.router, m_d.quizDialogs)
{
}

GetRarePracticeQuestionsInteractor PracticeAssembly::createGetRarePracticeQuestionsInteractor()
{
    return GetRarePracticeQuestionsInteractor(m_d.frequencies, m_d.content);
}

StartPracticeQuizInteractor PracticeAssembly::createStartPracticeQuizInteractor()
{
    // Designated initialisers must follow the order in which the struct declares its fields, so
    // reordering the struct means reordering this list.
    return StartPracticeQuizInteractor({.content = m_d.content,
                                        .shuffler = PracticeQuizQuestionShuffler(),
                                        .state = m_quizState,
                                        .rareQuestions = createGetRarePracticeQuestionsInteractor(),
                                        .courseUserData = m_d.courseUserData,
                                        .registry = PracticeQuestionTypeDomainRegistry::standard()});
}

AskPracticeQuestionInteractor PracticeAssembly::createAskPracticeQuestionInteractor()
{
    // Starting, asking and dispatching each take their registry from standard(), so a question
    // type has to be known there to work through the whole quiz.
    return AskPracticeQuestionInteractor(m_quizState, PracticeQuestionTypeDomainRegistry::standard(),
                                         PracticeQuizActionsProvider(m_d.frequencies));
}

DispatchPracticeQuestionActionInteractor PracticeAssembly::createDispatchPracticeQuestionActionInteractor()
{
    return DispatchPracticeQuestionActionInteractor(m_quizState, PracticeQuestionTypeDomainRegistry::standard());
}

// Quiz-wide actions need only the state; unlike question actions, they do not depend on the
// question's type.
DispatchPracticeQuizActionInteractor PracticeAssembly::createDispatchPracticeQuizActionInteractor()
{
    return DispatchPracticeQuizActionInteractor(m_quizState);
}

FinishPracticeQuizUseCase PracticeAssembly::createFinishPracticeQuizUseCase()
{
    return FinishPracticeQuizUseCase(m_quizState, m_router);
}

RestoreUnfinishedPracticeQuizInteractor PracticeAssembly::createRestoreUnfinishedPracticeQuizInteractor()
{
    return RestoreUnfinishedPracticeQuizInteractor(m_quizState, m_router);
}

OpenPracticeQuizUseCase PracticeAssembly::createOpenPracticeQuizUseCase()
{
    // Held by shared_ptr, so copies of the closure share one interactor. A coroutine lambda reads
    // its captures from the closure object, not from its own frame, so the closure must live until
    // the returned task has ended.
    auto start = std::make_shared<StartPracticeQuizInteractor>(createStartPracticeQuizInteractor());
    return OpenPracticeQuizUseCase(
        [start](PracticeQuizType type) -> QCoro::Task<bool> {
            auto starting = start->run(std::move(type));
            co_return co_await std::move(starting);
        },
        m_router);
}

PracticeQuestionWidgetFactory PracticeAssembly::createPracticeQuestionWidgetFactory()
{
    return PracticeQuestionWidgetFactory(PracticeQuestionTypeUiRegistry::standard());
}

std::unique_ptr<PracticeDocumentSharer> PracticeAssembly::createPracticeDocumentSharer()
{
    // With a cacheFolder of "/tmp/app" the sharer works in "/tmp/app/documents", apart from what
    // m_storage keeps in the folder itself.
    return std::make_unique<PracticeDocumentSharerImpl>(m_d.web, m_d.cacheFolder + QStringLiteral("/documents"),
                                                        m_d.fileRevealer);
}

PracticeQuizResultsCubit *PracticeAssembly::createPracticeQuizResultsCubit(QObject *parent)
{
    return new PracticeQuizResultsCubit(
        {practiceQuizEnd(m_quizState),
         PracticeQuizResultsMapper(m_d.stationProgress, PracticeQuizResultTextSelector(m_random)), m_d.stationProgress,
         m_router},
        parent);
}

PracticeDetailedResultsCubit *PracticeAssembly::createPracticeDetailedResultsCubit(QObject *parent)
{
    return new PracticeDetailedResultsCubit({practiceQuizEnd(m_quizState), createOpenPracticeQuizUseCase(), m_router},
                                            parent);
}

// Returns a function that downloads and shares one document under the loading overlay. Each call
// here makes one sharer, which all later calls of the returned function use.
PracticeDocumentDownload PracticeAssembly::createPracticeDocumentDownload()
{
    // Shared rather than unique because both closures below hold it: downloadAndShareDocument gets
    // a plain reference, so something has to keep the sharer alive.
    std::shared_ptr<PracticeDocumentSharer> sharer = createPracticeDocumentSharer();
    // Fetched once and kept as a bare pointer, so the controller must outlive the returned
    // function.
    LoadingOverlayController *overlay = m_d.router.loadingOverlayController();
    return [sharer, overlay](QString title, QString url, std::optional<QRectF> origin) {
        // The overlay supplies the stop request, which is passed on so that the download can be
        // stopped from there.
        return overlay->wrapStoppable([sharer, title, url, origin](const StopRequest *stop) {
            return downloadAndShareDocument(*sharer, title, url, origin, stop);
        });
    };
}

PracticeStationCubit *PracticeAssembly::createPracticeStationCubit(int stationId, QObject *parent)
{
    // articlesHost must be a bare host name, because the scheme is put in front of it here.
    return new PracticeStationCubit({m_d.content, m_d.courseUserData, createOpenPracticeQuizUseCase(), m_router,
                                     m_d.externalLinkOpener, createPracticeDocumentDownload(),
                                     QStringLiteral("https://") + m_d.articlesHost},
                                    stationId, parent);
}

// Unlike the registered pages, the tab gets no route: the caller's owner becomes the cubit's
// parent and decides how long it lives.
Page PracticeAssembly::practiceTab(const CourseId &courseId, QObject *owner)
{
    auto *cubit = new PracticeMainCubit({m_router, m_d.content, m_d.stationProgress, createOpenPracticeQuizUseCase(),
                                         createPracticeDocumentDownload(), courseId},
                                        owner);
    // The tab's cubit is started here, before the page is handed back.
    cubit->init();
    return Page{practiceView("screens/stations/PracticeMainPage.qml"),
                {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}}};
}

void PracticeAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    pages.registerPage(practice_routes::quiz, [this](const QVariant &arguments, Route &route) {
        // An argument that is not a map, or a map without this key, reads as false and opens the
        // ordinary quiz page.
        const bool withoutQuestions = arguments.toMap().value(practice_routes::quizWithoutQuestions).toBool();
        auto *cubit = new PracticeQuizCubit(
            {m_quizState, m_router, createAskPracticeQuestionInteractor(), createDispatchPracticeQuizActionInteractor(),
             createDispatchPracticeQuestionActionInteractor(), createFinishPracticeQuizUseCase()},
            &route);
        // Without questions the page has no quiz to follow, and leaves without asking: nothing would be lost.
        if (!withoutQuestions)
            cubit->init();
        // The route owns both the cubit and this page object, so the two go away together with it.
        auto *page = new PracticeQuizPage(cubit, createPracticeQuestionWidgetFactory(), withoutQuestions, &route);
        // Escape and the back key ask before leaving a quiz, as the cross does.
        route.setPopsOnBackAction(withoutQuestions);
        // With questions, the route refuses the back action and closePage decides what follows;
        // without them, the route pops by itself. The page is the connection's context, so the
        // connection ends when the page is deleted.
        QObject::connect(&route, &Route::backActionRefused, page, &PracticeQuizPage::closePage);
        return Page{practiceView("screens/quiz/PracticeQuizScreen.qml"),
                    {{QStringLiteral("page"), QVariant::fromValue(page)}}};
    });
    pages.registerPage(practice_routes::quizResult, [this](const QVariant &, Route &route) {
        PracticeQuizResultsCubit *cubit = createPracticeQuizResultsCubit(&route);
        return Page{practiceView("screens/results/PracticeQuizResultsPage.qml"),
                    {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}}};
    });
    pages.registerPage(practice_routes::station, [this](const QVariant &stationId, Route &route) {
        // toInt gives 0 for an argument that is not a number, so callers have to pass the
        // station's id as one.
        PracticeStationCubit *cubit = createPracticeStationCubit(stationId.toInt(), &route);
        return Page{practiceView("screens/stations/PracticeStationPage.qml"),
                    {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}}};
    });
    pages.registerPage(practice_routes::detailedQuizResults, [this](const QVariant &, Route &route) {
        PracticeDetailedResultsCubit *cubit = createPracticeDetailedResultsCubit(&route);
        return Page{practiceView("screens/review/PracticeDetailedResultsPage.qml"),
                    {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}}};
    });
    pages.registerPage(practice_routes::documentViewer, [this](const QVariant &arguments, Route &route) {
        const QVariantMap args = arguments.toMap();
        // The kind travels as the enum's integer value, and a missing key reads as 0. It only
        // picks the title the page shows; the cubit gets the document's own title from the
        // arguments.
        const auto kind = PracticeDocumentKind(args.value(QStringLiteral("kind")).toInt());
        auto *cubit = new PracticeDocumentViewerCubit(createPracticeDocumentSharer(),
                                                      args.value(QStringLiteral("url")).toString(),
                                                      args.value(QStringLiteral("title")).toString(), &route);
        return Page{practiceView("screens/documents/PracticeDocumentViewerPage.qml"),
                    {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)},
                     {QStringLiteral("title"), documentKindTitle(kind)}}};
    });
    pages.registerPage(practice_routes::articlesViewer, [this](const QVariant &arguments, Route &route) {
        const QVariantMap args = arguments.toMap();
        // The links object takes the host, the router and the external opener, and the route owns
        // it.
        auto *links = new PracticeArticleLinks(m_d.articlesHost, m_router, m_d.externalLinkOpener, &route);
        // Strict parsing turns a malformed address into an invalid QUrl instead of repairing it.
        return Page{practiceView("screens/articles/PracticeArticlesViewerPage.qml"),
                    {{QStringLiteral("title"), args.value(QStringLiteral("title")).toString()},
                     {QStringLiteral("url"), QUrl(args.value(QStringLiteral("url")).toString(), QUrl::StrictMode)},
                     {QStringLiteral("links"), QVariant::fromValue<QObject *>(links)},
                     {QStringLiteral("webEngineCanStart"), m_d.webEngineCanStart}}};
    });
    // These three dialogs need no cubit: each is registered as a view together with the router.
    registerRouterDialog(pages, practice_routes::externalLinkConfirmDialog,
                         practiceView("screens/dialogs/ExternalLinkConfirmDialog.qml"), m_d.router);
    registerRouterDialog(pages, practice_routes::officialDocumentHintDialog,
                         practiceView("screens/dialogs/OfficialDocumentHintDialog.qml"), m_d.router);
    registerRouterDialog(pages, practice_routes::preparationHintDialog,
                         practiceView("screens/dialogs/TavrimoPreparationHintDialog.qml"), m_d.router);
}

} // namespace tavrimo
